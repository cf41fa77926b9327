// The desktop window leaving the player's view, as the window system tells it through SDL's window
// events: losing the focus or being minimised pauses a running hunt and stops its clock, and coming
// back leaves it paused for the player.
#include <SDL.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "menus/menu_fixture.h"
#include "platform/render/window.h"
#include "state/level_start.h"
#include "state/level_table.h"
#include "state/pref_keys.h"

namespace rl::test {
namespace {

// On a display shared with other tests' windows, real focus changes come and go at any moment: only
// the window events this test sends reach the game.
constexpr Sint32 kSentByTest = 0x52474c4e;
int OnlySent(void*, SDL_Event* e) {
    if (e->type != SDL_WINDOWEVENT) return 1;
    switch (e->window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_SHOWN:
            return e->window.data1 == kSentByTest;
        default:
            return 1;
    }
}

// One window for the whole run (closing it would unload the GL driver mid-run); null without a display.
// It keeps the default rule that a window without the focus is out of view.
Window* AwayWindow(std::string& error) {
    if (!std::getenv("DISPLAY")) return nullptr;
    static Window* const shared = [&] {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        WindowOptions o;
        o.vsync = false;
        o.title = "Ridgeline window test " + std::to_string(getpid());
        auto window = Window::Open(o, error);
        if (window) SDL_SetEventFilter(OnlySent, nullptr);
        return window.release();
    }();
    return shared;
}

// What the window system sends when the player goes elsewhere and comes back.
struct Away {
    const char* name;
    Uint8 leave, back;
    friend void PrintTo(const Away& a, std::ostream* os) { *os << a.name; }
};

class WindowAway : public MenuTest, public ::testing::WithParamInterface<Away> {
protected:
    // Frames as the runner makes them: the window's events first, then the step.
    void Pumped(int n) {
        for (int i = 0; i < n; ++i) {
            window->PumpEvents(input());
            rt->Step(kDt);
        }
    }
    void PumpedSeconds(float s) { Pumped(static_cast<int>(s / kDt + 0.5f)); }
    static void Send(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.data1 = kSentByTest;
        SDL_PushEvent(&e);
    }
    Window* window = nullptr;
};

TEST_P(WindowAway, PausesARunningHuntWhoseClockStandsTillThePlayerResumes) {
    std::string error;
    window = AwayWindow(error);
    if (!window && error.empty()) GTEST_SKIP() << "needs a display: run through scripts/run-tests.sh";
    ASSERT_TRUE(window) << error;
    Pumped(1);  // what the window's opening left in the queue
    Send(SDL_WINDOWEVENT_FOCUS_GAINED);
    Send(SDL_WINDOWEVENT_RESTORED);
    Pumped(1);
    ASSERT_TRUE(input().inView());

    const LevelRecord& level = *FamilyLevelOf(keys::Staglevel1);
    PlayerPrefs::SetInt(keys::Gun, level.rifle);
    StartLevelSelection(level);
    Load(level.scene);
    auto& hud = Only<GUI_Controller>();
    const Vec2 start = Centre(hud.StartButtonRect());
    input().FingerDown(0, {start.x * kScreenW / hud.originalWidth, start.y * kScreenH / hud.originalHeight});
    Pumped(1);
    input().FingerUp(0);
    PumpedSeconds(1);
    ASSERT_FALSE(hud.start) << "the hunt runs";

    Send(GetParam().leave);
    Pumped(1);
    EXPECT_FALSE(input().inView());
    EXPECT_TRUE(GUI_ControllerState::pause);
    const int left = hud.timeCount;
    PumpedSeconds(3);
    EXPECT_EQ(hud.timeCount, left) << "no second passes while the window is away";

    Send(GetParam().back);
    PumpedSeconds(2);
    EXPECT_TRUE(input().inView());
    EXPECT_TRUE(GUI_ControllerState::pause) << "back in view, the hunt waits for the player";
    EXPECT_EQ(hud.timeCount, left);
}

INSTANTIATE_TEST_SUITE_P(
    Events, WindowAway,
    ::testing::Values(Away{"FocusLost", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                      Away{"Minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rl::test
