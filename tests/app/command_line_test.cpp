// The `ridgeline` command as a player or a script starts it: options, scripted input, exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "app/input_script.h"
#include "app/options.h"
#include "dump_json.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "run_command.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/starting_cash.h"

using namespace rl;
using namespace rl::test;

namespace {

// Checks the command line in two layers. In-process tests hand argument lists and script text
// straight to the parsers, and step a Runtime by hand to see what ScriptPlayer feeds into Input.
// The Executable tests start the program through RunRidgeline and judge it by exit code, error
// text and the dumped JSON state. Each of those works in its own TempFolder, so a preference store
// is shared only by the runs inside one test. Parse puts a program name first because ParseOptions
// takes a main-style argument array.
bool Parse(std::vector<const char*> args, Options& o, std::string& error) {
    args.insert(args.begin(), "ridgeline");
    return ParseOptions(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(Options, ReadsEveryOption) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--scene", "Level6", "--seed", "7", "--frames", "10", "--dt", "0.02",
                       "--size", "2048x1536", "--screenshot", "1.5:a.png", "--no-vsync", "--safe-area",
                       "100,0,90,20", "--language", "pt-BR"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "Level6");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.frames, 10);
    EXPECT_FLOAT_EQ(o.dt, 0.02f);
    EXPECT_EQ(o.width, 2048);
    EXPECT_EQ(o.height, 1536);
    // The size is asserted, not merely expected, because the next line indexes the first entry.
    // The argument "1.5:a.png" becomes a pair whose second half is the path.
    ASSERT_EQ(o.screenshots.size(), 1u);
    EXPECT_EQ(o.screenshots[0].second, "a.png");
    EXPECT_FALSE(o.vsync);
    EXPECT_EQ(o.safeArea, (std::array<int, 4>{100, 0, 90, 20}));
    EXPECT_EQ(o.language, "pt-BR");
}

TEST(Options, BadValuesSayWhatIsWrong) {
    // Each case pairs a refused command line with a fragment the error must contain, so the
    // wording around that fragment can change without breaking the test.
    struct Case {
        std::vector<const char*> args;
        const char* mentions;
    } cases[] = {
        {{"--frames", "-3"}, "--frames"},
        {{"--frames"}, "needs a value"},
        {{"--size", "1280"}, "WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "64 to"},
        {{"--safe-area", "100,0,100"}, "LEFT,TOP,RIGHT,BOTTOM"},
        {{"--safe-area", "100,0,-1,0"}, "0 to 4096"},
        {{"--safe-area", "1,2,3,4,5"}, "--safe-area"},
        {{"--dt", "0"}, "--dt"},
        {{"--seed", "abc"}, "--seed"},
        {{"--screenshot", "x.png"}, "SECONDS:PATH"},
        {{"--wat"}, "unknown option"},
        {{"--language", "xx"}, "--language takes one of"},
        {{"--language", "C"}, "--language takes one of"},
        // Values that would make a run endless or meaningless.
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--seconds", "1e400"}, "--seconds"},
        {{"--seconds", "1e7"}, "--seconds"},
        {{"--dt", "nan"}, "--dt"},
        {{"--dt", "1e-300"}, "--dt"},
        {{"--dt", "1e-40"}, "--dt"},
        {{"--dt", "0x1p-6"}, "--dt"},
        {{"--refresh", "0"}, "--refresh"},
        {{"--refresh", "nan"}, "--refresh"},
        {{"--refresh", "5000"}, "1 to 1000"},
        {{"--screenshot", "nan:a.png"}, "SECONDS:PATH"},
        {{"--screenshot", "inf:a.png"}, "SECONDS:PATH"},
        {{"--frames", "99999999999"}, "--frames"},
        {{"--input", ""}, "needs a value"},
        {{"--dump-state", ""}, "needs a value"},
    };
    for (auto& c : cases) {
        // Fresh Options and error text for each case, so a message left by an earlier case cannot
        // satisfy a later one.
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error)) << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

// Decimals are read by hand-checked strtod (the browser build's library has no from_chars for
// double): exactly these forms, with nothing before or after the number.
TEST(Options, SecondsAcceptPlainDecimalsOnly) {
    // The refusal marker has to be negative because 0 is itself an accepted value. "1e-400" is too
    // small for a double and must be refused, not quietly read as 0.
    const struct {
        const char* text;
        double seconds;  // < 0: refused
    } cases[] = {
        {"2.5", 2.5}, {"+2.5", 2.5}, {".5", 0.5}, {"5.", 5},      {"2.5e1", 25}, {"25E-1", 2.5},
        {"0", 0},     {"++5", -1},   {"+-5", -1}, {"-1", -1},     {" 5", -1},    {"5 ", -1},
        {"5e", -1},   {"-", -1},     {".", -1},   {"1e-400", -1}, {"5,5", -1},
    };
    for (const auto& c : cases) {
        Options o;
        std::string error;
        const bool read = Parse({"--seconds", c.text}, o, error);
        EXPECT_EQ(read, c.seconds >= 0) << "'" << c.text << "' " << error;
        // The value is compared only when the text was both read and meant to be read. A mismatch
        // between the two has already been reported by the line above, and a refused case has no
        // number to compare.
        if (read && c.seconds >= 0) {
            EXPECT_DOUBLE_EQ(o.seconds, c.seconds) << c.text;
        }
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
        {"0 hide now\n", "'hide' takes"},
        // Numbers a script cannot mean: a NaN time would hold back every later event.
        {"0 tap 1 2\nnan quit\n", "line 2"},
        {"inf quit\n", "line 1"},
        {"1e400 quit\n", "line 1"},
        {"0x1p3 quit\n", "line 1"},
        {"2000000 quit\n", "line 1"},
        {"0 tap nan 5\n", "window pixels"},
        {"0 tap 5 1e300\n", "window pixels"},
        {"0 down 0x10 5 5\n", "finger id"},
        {"0 down 1e2 5 5\n", "finger id"},
    };
    for (auto& c : cases) {
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, events, error)) << c.text;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
}

TEST(InputScript, ErrorsQuoteAShortSafeExcerpt) {
    // The verb starts with an escape sequence that would clear a terminal if printed raw, and its
    // 300 further letters would swamp the message if quoted whole. One input thus covers both the
    // escaping and the length limit.
    const std::string verb = "\x1b[2J" + std::string(300, 'v');
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_FALSE(ParseInputScript("0 " + verb + "\n", events, error));
    EXPECT_EQ(error.find('\x1b'), std::string::npos) << "control bytes are escaped";
    EXPECT_NE(error.find("\\x1b[2J"), std::string::npos) << error;
    // The excerpt is what is bounded; the list of verbs after it grows with the script's verbs.
    EXPECT_LT(error.size() - error.substr(error.find(" (down")).size(), 200u) << error;
}

TEST(InputScript, ScriptedDragReachesTheGameAsTouchPhases) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(
        ParseInputScript("0 down 3 100 600  # press\n0.02 move 3 140 600\n0.06 up 3\n", events, error))
        << error;
    Runtime rt;
    Input& input = rt.Get<Input>();
    // The height matters here: script positions count down from the top edge and touches count up
    // from the bottom, so a scripted y of 600 arrives as 720 - 600 = 120.
    input.SetScreenSize(1280, 720);
    ScriptPlayer player(std::move(events));
    std::vector<TouchPhase> phases;
    std::vector<Vec2> positions;
    double now = 0;
    // Frames fall at 0, 0.017, 0.033, 0.05, 0.067 and 0.083 s. The press lands on the first, the
    // move at 0.02 on the third and the lift at 0.06 on the fifth; the frames between report
    // Stationary. The sixth has no touch left, so six frames give five phases.
    for (int f = 0; f < 6; ++f, now += 1 / 60.0) {
        // Events are fed before the step, so a due event shows in the touches of that same frame.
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

TEST(InputScript, HideAndShowTakeTheGameOutOfViewAndBackCancellingWhatWasHeld) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(ParseInputScript("0 down 0 10 20\n0 key space\n0.5 hide\n1 show\n", events, error)) << error;
    Runtime rt;
    Input& input = rt.Get<Input>();
    ScriptPlayer player(std::move(events));
    // Plays one frame at a chosen time: whatever is due by then is fed first, and the step then
    // makes it visible to the checks that follow.
    auto at = [&](double t) {
        player.Feed(t, input);
        rt.Step(1 / 60.f);
    };
    at(0);
    EXPECT_TRUE(input.inView());
    at(0.5);
    EXPECT_FALSE(input.inView());
    // inView is a lasting state, while leftView and cameIntoView mark only the frame of the
    // change. That is why the next frame, at 0.6, expects leftView to be false again although the
    // game is still hidden.
    EXPECT_TRUE(input.leftView());
    EXPECT_FALSE(input.GetKey("space"));
    at(0.6);
    EXPECT_EQ(input.touchCount(), 0) << "the held finger is gone";
    EXPECT_FALSE(input.leftView()) << "for one frame";
    at(1);
    EXPECT_TRUE(input.inView());
    EXPECT_TRUE(input.cameIntoView());
}

TEST(InputScript, TapLiftsOnTheNextFrameAndKeysPressOnce) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(ParseInputScript("0 tap 10 20\n0 key back\n", events, error)) << error;
    Runtime rt;
    Input& input = rt.Get<Input>();
    ScriptPlayer player(std::move(events));
    // One script line produces two frames of touch: the finger goes down in this frame and is
    // reported as Ended in the next, with no separate lift event in the script. The back key
    // counts as pressed in the first frame only.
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

// The dump also says what the player sees: the screen, its safe area and whether it is in view.
TEST(Executable, HeadlessRunDumpsTheState) {
    TempFolder dir;
    const std::string out = dir / "state.json";
    // The hide comes before the tenth and last frame, so the dump written at the end finds the
    // game out of view.
    WriteText(dir / "away.txt", "0.05 hide\n");
    ASSERT_EQ(RunRidgeline(
                  "--headless --scene Newmenu --frames 10 --size 2400x1080 --safe-area 100,0,90,20 --input " +
                  dir / "away.txt" + " --prefs " + dir / "p.db" + " --dump-state " + out),
              0);
    const Json dump = ReadDumpFile(out);
    EXPECT_EQ(dump.value("scene", ""), "Newmenu") << dump;
    EXPECT_EQ(dump.value("frame", -1), 10) << dump;
    // The option gives insets as left, top, right, bottom, while the dump gives x, y, width,
    // height: 2400 - 100 - 90 = 2210 wide and 1080 - 0 - 20 = 1060 high. The y of 0 is the top
    // inset, so this rectangle is measured from the top edge.
    EXPECT_EQ(dump.at("screen").at("safeArea"), Json::parse("[100, 0, 2210, 1060]")) << dump;
    EXPECT_FALSE(dump.at("screen").at("inView").get<bool>()) << dump;
}

// A new player's stake is in the store from the first start, before any hunt; a balance spent to 0
// stays 0.
TEST(Executable, AFreshStoreStartsWithTheStake) {
    TempFolder dir;
    const std::string out = dir / "state.json";
    // The two passes share one store and their order matters. The first run finds no file and must
    // dump the starting stake; the balance is then set to 0 from here, and the second run must
    // dump that 0 instead of granting the stake again.
    for (const int held : {kStartingCash, 0}) {
        ASSERT_EQ(RunRidgeline("--headless --scene Newmenu --frames 3 --prefs " + dir / "p.db" +
                               " --dump-state " + out),
                  0);
        EXPECT_EQ(ReadDumpFile(out)["prefs"].value("Earnings", -1), held);
        Prefs::SetCurrent(Prefs::Open(dir / "p.db"));
        PlayerPrefs::SetInt(keys::Earnings, 0);
        // The store is detached before the next pass starts a process on the same file.
        Prefs::SetCurrent(nullptr);
    }
}

TEST(Executable, BadInputExitsWithTwoAndOneClearLine) {
    TempFolder dir;
    WriteText(dir / "bad_script.txt", "0 tap 1 2\n0.5 fly away\n");
    WriteText(dir / "nan_script.txt", "0 tap 1 2\nnan tap 5 5\n3 quit\n");
    WriteText(dir / "long_line.txt", "0 key " + std::string(5000, 'k') + "\n");
    // A plain blocking open of a fifo waits until some writer appears, and none ever does here, so
    // a run that tried to read it that way would hang instead of exiting with 2.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    WriteText(dir / "huge.txt", "");
    // 17 << 20 is 17,825,792 bytes, just past the 16 MB limit named in the expected message.
    std::filesystem::resize_file(dir / "huge.txt", 17u << 20);  // sparse: no disk taken
    struct Case {
        std::string args;
        const char* mentions;
    } cases[] = {
        {"--headless --scene Nowhere", "no scene 'Nowhere'"},
        {"--headless --input " + dir / "missing.txt", "cannot read the input script"},
        {"--headless --input " + dir / "bad_script.txt", "line 2"},
        {"--headless --input " + dir / "nan_script.txt", "line 2"},
        {"--headless --input " + dir / "long_line.txt", "line 1: longer than"},
        {"--headless --input " + dir.path(), "not a regular file"},
        {"--headless --input " + dir / "fifo", "not a regular file"},
        {"--headless --input /dev/zero", "not a regular file"},
        {"--headless --input " + dir / "huge.txt", "larger than 16 MB"},
        {"--headless --input ''", "--input needs a value"},
        {"--frames x", "--frames"},
        {"--headless --seconds nan", "--seconds"},
        {"--headless --dt 1e-300", "--dt"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_EQ(RunRidgeline(c.args, &err), 2) << c.args;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
        // Exactly one newline means one complete line: a second message, or a usage text printed
        // after the error, would fail here.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

// A map scene named on the command line plays its first level (a career map its first career
// level), not an empty map "won" under the start panel.
TEST(Executable, AMapNamedOnTheCommandLinePlaysItsFirstLevel) {
    TempFolder dir;
    for (const std::string scene : {"Level6", "Level9"}) {
        SCOPED_TRACE(scene);
        const std::string out = dir / (scene + ".json");
        ASSERT_EQ(RunRidgeline("--headless --scene " + scene + " --seconds 3 --prefs " + dir / "p.db" +
                               " --dump-state " + out),
                  0);
        const Json dump = ReadDumpFile(out);
        // The expected kill count and flag come from the level table, so retuning a level does not
        // require a change to this test.
        const LevelRecord* first = FirstLevelOn(scene);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(dump.at(JsonPath("/mission/DragonCounter/totalanimals")).get<int>(), first->kills);
        EXPECT_EQ(dump.at(JsonPath("/level/level/flag")).get<std::string>(), first->flag);
        EXPECT_FALSE(dump.at(JsonPath("/mission/GUI_Controller/missionsuccess")).get<bool>());
    }
}

// A headless run is the same on every machine, whatever language its system speaks; --language stands in
// for the system's, and a language the player chose wins over both.
TEST(Executable, AHeadlessRunSpeaksTheChosenLanguageNotTheMachines) {
    TempFolder dir;
    const std::string out = dir / "hint.json";
    // Only whether this pointer is null is used later. The text is copied on the next line because
    // setenv may overwrite or move what getenv returned.
    const char* held = std::getenv("LC_ALL");
    const std::string before = held ? held : "";
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    // Runs the game and returns the hint it dumped. It uses EXPECT because the ASSERT macros
    // return without a value and so do not compile in a function that returns one.
    auto hint = [&](const std::string& more) {
        EXPECT_EQ(RunRidgeline("--headless --scene Level6 --frames 2 --prefs " + dir / "p.db" +
                               " --dump-state " + out + more),
                  0);
        return ReadDumpFile(out).at(JsonPath("/mission/GUI_Controller/hint")).get<std::string>();
    };
    // The child process inherits the German LC_ALL, yet the hint must be English. The call to hint
    // after << is evaluated only if the check fails, so a passing check costs one run.
    EXPECT_TRUE(hint("").starts_with("Hunt ")) << hint("");
    EXPECT_TRUE(hint(" --language ru").starts_with("Добудьте ")) << hint(" --language ru");
    Prefs::SetCurrent(Prefs::Open(dir / "p.db"));
    // The key holds the enum value plus one, so anything writing it directly has to add the same
    // offset.
    PlayerPrefs::SetInt(keys::Language, static_cast<int>(Language::Turkish) + 1);
    Prefs::SetCurrent(nullptr);
    EXPECT_TRUE(hint(" --language ru").starts_with("Keskin ")) << hint(" --language ru");
    // The environment belongs to the whole test process and is passed on to later runs, so it is
    // put back, including the case where the variable was not set at all.
    if (held)
        ::setenv("LC_ALL", before.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

// Mended: --dt was kept as a float, so 0.02 s frames fell short of 60 s after 3,000 of them.
TEST(Executable, FrameTimeAddsUpExactly) {
    TempFolder dir;
    const std::string out = dir / "state.json";
    ASSERT_EQ(RunRidgeline("--headless --scene Newmenu --dt 0.02 --seconds 60 --prefs " + dir / "p.db" +
                           " --dump-state " + out),
              0);
    // 60 / 0.02 = 3000. A clock even slightly short of 60 at that point would need one more frame
    // and dump 3001.
    EXPECT_EQ(ReadDumpFile(out).value("frame", -1), 3000);
}

TEST(Executable, AGroundNotOpenYetLeadsBackToTheLevelScreens) {
    TempFolder dir;
    WriteText(dir / "back.txt", "0.5 tap 640 464\n");
    const std::string out = dir / "unbuilt.json";
    ASSERT_EQ(RunRidgeline("--headless --scene Game --seconds 2 --prefs " + dir / "u.db" + " --input " +
                           dir / "back.txt" + " --dump-state " + out),
              0);
    // The tap comes at 0.5 s of a 2 s run, which leaves 1.5 s for the scene change to finish
    // before the dump is written.
    EXPECT_EQ(ReadDumpFile(out).value("scene", ""), "LevelSelection");
}

}  // namespace
