// Gamepads through the real window: SDL's virtual joysticks stand in for the hardware, and every
// frame the window's event pump feeds them to the game as a plugged-in pad would be.
#include <SDL.h>

#include <cstdlib>

#include "menus/menu_fixture.h"
#include "platform/render/window.h"
#include "shooting/shooting_fixture.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

// One window for the whole run (closing it would unload the GL driver mid-run); null without a display.
Window* SharedWindow(std::string& error) {
    if (!std::getenv("DISPLAY")) return nullptr;
    static Window* const shared = [&] {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // A virtual display gives the window no keyboard focus, and pads are only heard with focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        WindowOptions o;
        o.focusIsView = false;  // other tests' windows on the same display take the focus
        o.vsync = false;
        o.title = "Ridgeline pad test " + std::to_string(getpid());
        return Window::Open(o, error).release();
    }();
    return shared;
}

// A game controller plugged in for as long as it lives.
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
        d.name = "test pad";
        d.userdata = this;
        d.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<VirtualPad*>(self)->rumbles.push_back({low, high});
            return 0;
        };
        device_ = SDL_JoystickAttachVirtualEx(&d);
        if (device_ >= 0) {
            id_ = SDL_JoystickGetDeviceInstanceID(device_);
            joystick_ = SDL_JoystickOpen(device_);
        }
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    std::vector<std::pair<Uint16, Uint16>> rumbles;  // what the game asked of its motors
    void Button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joystick_, b, down); }
    void Axis(SDL_GameControllerAxis a, float v) {
        SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(v * 32767));
    }
    void Unplug() {
        if (!joystick_) return;
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        // Device indices move as pads come and go: find ours by its instance.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id_) SDL_JoystickDetachVirtual(i);
    }

private:
    int device_ = -1;
    SDL_JoystickID id_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

#define NEED_WINDOW()                                                                                        \
    std::string windowError;                                                                                 \
    window = SharedWindow(windowError);                                                                      \
    if (!window && windowError.empty()) GTEST_SKIP() << "needs a display: run through scripts/run-tests.sh"; \
    ASSERT_TRUE(window) << windowError

class WindowPadHunt : public ShootingTest {
protected:
    void SetUp() override {
        ShootingTest::SetUp();
        NEED_WINDOW();
        window->PumpEvents(input());  // what earlier tests left in the queue
    }
    // Frames the way the runner makes them: the window's events first, then the step.
    void Pumped(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            window->PumpEvents(input());
            rt.Step(dt);
        }
    }
    Window* window = nullptr;
};

TEST_F(WindowPadHunt, PlugAndUnplugMidHuntReleaseWhatWasHeld) {
    Player(1);
    {
        VirtualPad pad;
        ASSERT_TRUE(pad.plugged()) << SDL_GetError();
        Pumped(1);
        EXPECT_EQ(input().padCount(), 1) << "plugged in mid-hunt, it is found";
        VirtualPad second;
        Pumped(1);
        EXPECT_EQ(input().padCount(), 2);
        second.Unplug();
        Pumped(1);
        EXPECT_EQ(input().padCount(), 1);
        pad.Button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
        pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 1);
        pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
        Pumped(1);
        EXPECT_TRUE(input().GetPadButtonDown(PadButton::RightShoulder));
        EXPECT_TRUE(input().GetPadButton(PadButton::RightTrigger));
        EXPECT_FLOAT_EQ(input().padRightStick().x, 1);
        EXPECT_EQ(gun().AmmoIn, 0) << "the pull fired";
    }  // unplugged with everything held
    Pumped(1);
    EXPECT_EQ(input().padCount(), 0);
    EXPECT_TRUE(input().padRemoved());
    EXPECT_FALSE(input().GetPadButton(PadButton::RightShoulder));
    EXPECT_FALSE(input().GetPadButton(PadButton::RightTrigger));
    EXPECT_EQ(input().padRightStick(), Vec2(0));
    const float yaw = look().rotationX;
    Pumped(10);
    EXPECT_FLOAT_EQ(look().rotationX, yaw) << "the view stops turning";
}

TEST_F(WindowPadHunt, TheStickLooksTheTriggerFiresOncePerPullAndTheLeftTriggerZooms) {
    Player(1);
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    Pumped(1);
    const float full = FPSInputController::kStickLookPixels * look().sensitivityX;
    for (bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed);
        if (zoomed) {
            pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
            Pumped(2);
            pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
            Pumped(30);
        }
        ASSERT_EQ(gun().Zooming, zoomed);
        const float rate = look().sensitivityXMult, before = look().rotationX;
        pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, -1);
        Pumped(30);
        pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
        Pumped(1);
        EXPECT_NEAR(look().rotationX - before, -full * rate * 0.5f, 0.5f + full * rate * 0.02f);
    }
    // Two pulls inside the rifle's cycle: one shot.
    for (int pull = 0; pull < 2; ++pull) {
        pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
        Pumped(2);
        pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
        Pumped(2);
    }
    EXPECT_EQ(gun().AmmoIn, 0);
    EXPECT_EQ(gun().gunState, Gun::kCooldown);
    EXPECT_EQ(gun().Clip, 30);
    // The shot shook the pad; SDL stops the motors again with a zero request when the time is up.
    ASSERT_FALSE(pad.rumbles.empty());
    EXPECT_EQ(pad.rumbles.front(),
              (std::pair<Uint16, Uint16>(static_cast<Uint16>(Gun::kShotRumble.low * 0xFFFF),
                                         static_cast<Uint16>(Gun::kShotRumble.high * 0xFFFF))));
}

class WindowPadMenus : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        NEED_WINDOW();
        window->PumpEvents(input());
    }
    void Pumped(int n = 1) {
        for (int i = 0; i < n; ++i) {
            window->PumpEvents(input());
            rt->Step(kDt);
        }
    }
    void Press(VirtualPad& pad, SDL_GameControllerButton b) {
        pad.Button(b, true);
        Pumped();
        pad.Button(b, false);
        Pumped();
    }
    Window* window = nullptr;
};

TEST_F(WindowPadMenus, AOnTheFocusedButtonAndBAsBack) {
    Load(scenes::Newmenu);
    VirtualPad pad;
    ASSERT_TRUE(pad.plugged()) << SDL_GetError();
    Pumped(120);
    Press(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // shows the focus on the hunt picture
    Press(pad, SDL_CONTROLLER_BUTTON_A);
    Pumped(30);
    EXPECT_EQ(scene(), scenes::AnimalSelection);
    Press(pad, SDL_CONTROLLER_BUTTON_B);
    Pumped(30);
    EXPECT_EQ(scene(), scenes::Newmenu);
}

}  // namespace
}  // namespace rl::test
