// The display settings as a run of the game applies them: on the headless clock of a 120 Hz screen
// the frames come at the stored frame rate in a hunt, at most 30 a second on a menu nobody touches,
// and 10 out of view; a window draws the world at the stored resolution.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "dump_json.h"
#include "platform/store/prefs.h"
#include "run_command.h"
#include "state/pref_keys.h"
#include "temp_folder.h"

using namespace rl;
using namespace rl::test;

namespace {

// A store holding these display keys (0: never written).
void WriteStore(const std::string& path, int frameRate, int renderScale) {
    Prefs::SetCurrent(Prefs::Open(path));
    if (frameRate) PlayerPrefs::SetInt(keys::FrameRate, frameRate);
    if (renderScale) PlayerPrefs::SetInt(keys::RenderScale, renderScale);
    Prefs::SetCurrent(nullptr);
}

TEST(DisplayRun, FramesComeAtTheCapOnTheHeadlessClock) {
    const struct {
        const char* scene;
        int frameRate;       // stored
        const char* script;  // input over the run's 2 s
        int frames;
    } cases[] = {
        {"Level1", 30, "", 60},
        {"Level1", 0, "", 120},   // 60 a second when never chosen
        {"Level1", -1, "", 240},  // the display's own rate
        {"Level1", -1, "1.0 hide\n", 130},
        {"Newmenu", 0, "", 60},
        {"Newmenu", -1, "", 60},
        // A finger on the menu from 0.5 s to 1.5 s: the player's rate while it is down.
        {"Newmenu", 60, "0.5 down 0 640 20\n1.5 up 0\n", 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scene << " at " << c.frameRate << " " << c.script);
        TempFolder dir;
        WriteStore(dir / "p.db", c.frameRate, 0);
        WriteText(dir / "in.txt", c.script);
        std::string err;
        ASSERT_EQ(RunRidgeline("--headless --refresh 120 --seconds 2 --seed 3 --scene " +
                                   std::string(c.scene) + " --prefs " + dir / "p.db" + " --input " +
                                   dir / "in.txt" + " --dump-state " + dir / "d.json",
                               &err),
                  0)
            << err;
        const Json dump = ReadDumpFile(dir / "d.json");
        EXPECT_NEAR(dump.at("frame").get<int>(), c.frames, 2);
        EXPECT_NEAR(dump.at("unscaledTime").get<double>(), 2, 0.05) << "the clock is the screen's";
    }
}

TEST(DisplayRun, AWindowDrawsTheWorldAtTheStoredResolution) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run through scripts/run-tests.sh";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    TempFolder dir;
    WriteStore(dir / "p.db", 0, 50);
    std::string err;
    ASSERT_EQ(
        RunRidgeline("--size 640x360 --seconds 1 --prefs " + dir / "p.db" + " --dump-state " + dir / "d.json",
                     &err),
        0)
        << err;
    const Json screen = ReadDumpFile(dir / "d.json").at("screen");
    EXPECT_EQ(screen.at("width"), 640);
    EXPECT_EQ(screen.at("drawn"), Json::array({320, 180})) << "the world at half the pixels across and down";
}

}  // namespace
