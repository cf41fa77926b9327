#pragma once
// Runs the `ridgeline` command as a player's shell would; returns its exit code (-1 when it died).
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "temp_folder.h"

namespace rl::test {

inline int RunRidgeline(const std::string& args, std::string* err = nullptr) {
    TempFolder scratch;
    const std::string errFile = scratch / "stderr.txt";
    const int status = std::system((std::string(RIDGELINE_EXE) + " " + args + " 2>" + errFile).c_str());
    if (err) *err = ReadText(errFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace rl::test
