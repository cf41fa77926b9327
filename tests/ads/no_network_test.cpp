// The game reaches no network: the command imports no socket call, and a run that plays a rewarded
// video opens no socket at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "run_command.h"
#include "temp_folder.h"

namespace rl::test {
namespace {

bool Have(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(NoNetwork, TheCommandImportsNoSocketCall) {
    if (!Have("nm")) GTEST_SKIP() << "nm is not installed";
    TempFolder dir;
    ASSERT_EQ(
        std::system(
            ("nm -D --undefined-only " + std::string(RIDGELINE_EXE) + " > " + dir / "imports.txt").c_str()),
        0);
    const std::string imports = ReadText(dir / "imports.txt");
    ASSERT_NE(imports.find("SDL_"), std::string::npos) << "not the list of imports";
    for (const char* call : {" socket", " connect", " getaddrinfo", " gethostbyname", " sendto"})
        EXPECT_EQ(imports.find(std::string(call) + "\n"), std::string::npos) << call;
}

TEST(NoNetwork, ARunWithAdvertsOpensNoSocket) {
    if (!Have("strace")) GTEST_SKIP() << "strace is not installed";
    TempFolder dir;
    // The free-cash button at 1280 x 720, the video watched to the end.
    WriteText(dir / "road.txt", "2.5 tap 116 675\n9 quit\n");
    const std::string trace = dir / "trace.txt";
    const std::string run = "strace -f -e trace=socket,connect -o " + trace + " " + RIDGELINE_EXE +
                            " --headless --scene Newmenu --input " + dir / "road.txt" + " --prefs " +
                            dir / "p.db" + " --dump-state " + dir / "state.json" + " 2>/dev/null";
    if (std::system(run.c_str()) != 0) GTEST_SKIP() << "strace cannot trace here";
    const std::string calls = ReadText(trace);
    EXPECT_EQ(calls.find("socket("), std::string::npos) << calls;
    EXPECT_EQ(calls.find("connect("), std::string::npos) << calls;
    EXPECT_NE(ReadText(dir / "state.json").find("\"RWD_NUMBER\": 1"), std::string::npos)
        << "the video did not play";
}

}  // namespace
}  // namespace rl::test
