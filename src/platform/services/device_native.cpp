#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/services/device_backend.h"

namespace rl::device_backend {

// The browser runs as a grandchild, so it is never left a zombie and the game never waits on it.
void OpenPage(const std::string& url) {
    const pid_t child = fork();
    if (child < 0) {
        Log::Warn("could not start the browser for {}", url);
        return;
    }
    if (child == 0) {
        if (fork() == 0) {
            char program[] = "xdg-open";
            std::string arg = url;
            char* argv[] = {program, arg.data(), nullptr};
            execvp(program, argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

bool ShareSheet(const std::string&, const std::string&) {
    return false;  // a desktop has no share sheet
}

// The locale messages are shown in, as POSIX picks it: LC_ALL over LC_MESSAGES over LANG.
std::vector<std::string> SystemLocales() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return {value};
    return {};
}

}  // namespace rl::device_backend
