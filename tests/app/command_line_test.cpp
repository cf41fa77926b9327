// The `ridgeline` command as a player or a script starts it: options, scripted input, exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/input_script.h"
#include "app/options.h"
#include "dump_json.h"
#include "platform/input.h"
#include "platform/runtime.h"

using namespace rl;
using namespace rl::test;

namespace {

bool Parse(std::vector<const char*> args, Options& o, std::string& error) {
    args.insert(args.begin(), "ridgeline");
    return ParseOptions(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(Options, ReadsEveryOption) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--scene", "Level6", "--seed", "7", "--frames", "10", "--dt", "0.02",
                       "--size", "2048x1536", "--screenshot", "1.5:a.png", "--no-vsync"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "Level6");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.frames, 10);
    EXPECT_FLOAT_EQ(o.dt, 0.02f);
    EXPECT_EQ(o.width, 2048);
    EXPECT_EQ(o.height, 1536);
    ASSERT_EQ(o.screenshots.size(), 1u);
    EXPECT_EQ(o.screenshots[0].second, "a.png");
    EXPECT_FALSE(o.vsync);
}

TEST(Options, BadValuesSayWhatIsWrong) {
    struct Case {
        std::vector<const char*> args;
        const char* mentions;
    } cases[] = {
        {{"--frames", "-3"}, "--frames"},
        {{"--frames"}, "needs a value"},
        {{"--size", "1280"}, "WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "64 to"},
        {{"--dt", "0"}, "--dt"},
        {{"--seed", "abc"}, "--seed"},
        {{"--screenshot", "x.png"}, "SECONDS:PATH"},
        {{"--wat"}, "unknown option"},
    };
    for (auto& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

TEST(InputScript, MalformedLinesNameTheirLineNumber) {
    struct Case {
        const char* text;
        const char* expect;
    } cases[] = {
        {"0 tap 10 10\nx tap 1 2\n", "line 2"},
        {"# comment\n\n1.5 jump\n", "line 3: unknown verb 'jump'"},
        {"0 down 0 10\n", "line 1: 'down' takes"},
        {"0 down a 10 20\n", "finger id"},
        {"0 move 0 ten 20\n", "numbers of window pixels"},
        {"-1 quit\n", "line 1"},
        {"0 quit now\n", "'quit' takes"},
    };
    for (auto& c : cases) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, events, error)) << c.text;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
}

TEST(InputScript, ScriptedDragReachesTheGameAsTouchPhases) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(
        ParseInputScript("0 down 3 100 600  # press\n0.02 move 3 140 600\n0.06 up 3\n", events, error))
        << error;
    Runtime rt;
    Input& input = rt.Get<Input>();
    input.SetScreenSize(1280, 720);
    ScriptPlayer player(std::move(events));
    std::vector<TouchPhase> phases;
    std::vector<Vec2> positions;
    double now = 0;
    for (int f = 0; f < 6; ++f, now += 1 / 60.0) {
        player.Feed(now, input);
        rt.Step(1 / 60.f);
        for (const Touch& t : input.touches()) {
            phases.push_back(t.phase);
            positions.push_back(t.position);
        }
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                               TouchPhase::Stationary, TouchPhase::Ended}));
    EXPECT_EQ(positions.front(), Vec2(100, 120));  // y measured from the bottom edge
    EXPECT_EQ(positions[2], Vec2(140, 120));
    EXPECT_TRUE(player.finished());
}

TEST(InputScript, TapLiftsOnTheNextFrameAndKeysPressOnce) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(ParseInputScript("0 tap 10 20\n0 key back\n", events, error)) << error;
    Runtime rt;
    Input& input = rt.Get<Input>();
    ScriptPlayer player(std::move(events));
    player.Feed(0, input);
    rt.Step(1 / 60.f);
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_TRUE(input.backPressed());
    player.Feed(1 / 60.0, input);
    rt.Step(1 / 60.f);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(input.backPressed());
}

// ---- the executable ----

int RunCommand(const std::string& args, std::string* err = nullptr) {
    // ctest runs these cases as separate processes at once: each run gets its own file.
    static int runs = 0;
    const std::string errFile = testing::TempDir() + "/ridgeline_err_" + std::to_string(getpid()) + "_" +
                                std::to_string(runs++) + ".txt";
    const int status = std::system((std::string(RIDGELINE_EXE) + " " + args + " 2>" + errFile).c_str());
    if (err) {
        std::ifstream f(errFile);
        std::stringstream s;
        s << f.rdbuf();
        *err = s.str();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Executable, HeadlessRunDumpsTheState) {
    const std::string dir = testing::TempDir();
    const std::string out = dir + "/state.json";
    std::remove(out.c_str());
    ASSERT_EQ(
        RunCommand("--headless --scene Newmenu --frames 10 --prefs " + dir + "/p.db --dump-state " + out), 0);
    const Json dump = ReadDumpFile(out);
    EXPECT_EQ(dump.value("scene", ""), "Newmenu") << dump;
    EXPECT_EQ(dump.value("frame", -1), 10) << dump;
}

TEST(Executable, BadInputExitsWithTwoAndOneClearLine) {
    const std::string dir = testing::TempDir();
    {
        std::ofstream bad(dir + "/bad_script.txt");
        bad << "0 tap 1 2\n0.5 fly away\n";
    }
    struct Case {
        std::string args;
        const char* mentions;
    } cases[] = {
        {"--headless --scene Nowhere", "no scene 'Nowhere'"},
        {"--headless --input " + dir + "/missing.txt", "cannot read the input script"},
        {"--headless --input " + dir + "/bad_script.txt", "line 2"},
        {"--frames x", "--frames"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_EQ(RunCommand(c.args, &err), 2) << c.args;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    }
}

}  // namespace

namespace {

TEST(Executable, AGroundNotOpenYetLeadsBackToTheLevelScreens) {
    const std::string dir = testing::TempDir();
    {
        std::ofstream script(dir + "/back.txt");
        script << "0.5 tap 640 464\n";
    }
    const std::string out = dir + "/unbuilt.json";
    ASSERT_EQ(RunCommand("--headless --scene Level2 --seconds 2 --prefs " + dir + "/u.db --input " + dir +
                         "/back.txt --dump-state " + out),
              0);
    EXPECT_EQ(ReadDumpFile(out).value("scene", ""), "LevelSelection");
}

}  // namespace
