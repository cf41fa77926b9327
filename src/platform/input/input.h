#pragma once
// Touch, mouse, key and gamepad input. Backends (the window, the scripted input of headless runs)
// feed raw events in window pixels from the top-left corner; scripts read touches the way a phone
// reports them: phases per frame and positions in pixels with y from the bottom edge.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/service.h"

namespace rl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};       // pixels, y from the bottom edge
    Vec2 deltaPosition{0};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// A gamepad's buttons in the common layout (A at the bottom of the right-hand four). The last six are
// not buttons of their own: a trigger pulled past half way, and the left stick pushed past half way
// one way, read as buttons so they have presses and releases like the rest.
enum class PadButton : uint8_t {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftTrigger,
    RightTrigger,
    LeftStickUp,
    LeftStickDown,
    LeftStickLeft,
    LeftStickRight,
    Count
};
// Sticks run -1..1 (x right, y down), triggers 0..1.
enum class PadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// The names scripts use ("a", "dpdown", "leftshoulder", "righttrigger" ...), and back.
std::optional<PadButton> PadButtonNamed(std::string_view name);
std::optional<PadAxis> PadAxisNamed(std::string_view name);
// The axis names, for messages listing what is accepted.
std::string PadAxisNames();

// A pointer event as the GUI pass sees it: pixels from the top-left corner.
struct PointerEvent {
    enum class Type { Down, Up, Drag };
    Type type;
    int finger;
    Vec2 position;
};

// Something drawn over the whole game that takes the input while it shows (an advert's card): every
// finger down while it holds the grab, or going down then, belongs to it until that finger lifts, and
// keys pressed meanwhile are its too. The game sees none of them.
class InputGrab {
public:
    virtual ~InputGrab() = default;
    // This frame's events of the taken fingers (window pixels) and the keys that went down.
    virtual void Grabbed(const std::vector<PointerEvent>& events,
                         const std::vector<std::string>& keysDown) = 0;
};

class Input : public Service {
public:
    // ---- feeding ----
    void SetScreenSize(int width, int height);
    // Screen pixels a point (the browser's devicePixelRatio): 3 on many phones, 1 on most desktops.
    void SetPixelDensity(float pixelsPerPoint) { pixelDensity_ = pixelsPerPoint > 0 ? pixelsPerPoint : 1; }
    // The screen's edges a notch or a rounded corner takes, in pixels (a desktop may pretend some).
    void SetSafeInsets(float left, float top, float right, float bottom);
    void FingerDown(int finger, Vec2 windowPx);
    void FingerMove(int finger, Vec2 windowPx);
    void FingerUp(int finger);
    void KeyDown(std::string_view name);  // lower-case names: "space", "z", "escape", "back", "f11"
    void KeyUp(std::string_view name);
    // Pads are numbered by the backend; events of a pad never added are ignored, as hardware that is
    // not there sends none.
    void PadAdded(int pad);
    void PadRemoved(int pad);  // releases whatever it held
    void PadButtonDown(int pad, PadButton b);
    void PadButtonUp(int pad, PadButton b);
    void PadAxisMotion(int pad, PadAxis a, float value);
    void ReleaseAll();  // fingers lift, keys and pad buttons go up, sticks centre
    // The game goes out of the player's sight (another app, a call, the lock screen; on a desktop the
    // window loses the focus or is minimised) or comes back. Going away lifts every finger, key and
    // pad button, as a phone cancels the touches of an app it sends away.
    void SetInView(bool inView);

    // ---- reading ----
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    float pixelDensity() const { return pixelDensity_; }
    // The part of the screen every button and readout keeps inside, pixels from the top-left corner;
    // the whole screen when nothing is taken. Insets that would leave less than half the screen
    // across or down shrink together.
    Rect safeArea() const;
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool multiTouchEnabled = true;

    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    // The phone's back key; Escape on a desktop, B on a gamepad.
    bool backPressed() const {
        return GetKeyDown("back") || GetKeyDown("escape") || GetPadButtonDown(PadButton::B);
    }

    // Gamepads: every connected pad counts as the one the player holds (a button is held while any
    // pad holds it; a stick reads the pad pushing it furthest).
    static constexpr float kStickDeadZone = 0.2f, kTriggerDeadZone = 0.1f;
    int padCount() const { return static_cast<int>(pads_.size()); }
    bool GetPadButton(PadButton b) const { return (padHeld_ & Bit(b)) != 0; }
    bool GetPadButtonDown(PadButton b) const { return (padDown_ & Bit(b)) != 0; }
    bool GetPadButtonUp(PadButton b) const { return (padUp_ & Bit(b)) != 0; }
    // Past the dead zone, rescaled so the stick's reach still runs 0..1; length at most 1, y down.
    Vec2 padLeftStick() const { return Stick(PadAxis::LeftX); }
    Vec2 padRightStick() const { return Stick(PadAxis::RightX); }
    float padLeftTrigger() const { return Trigger(PadAxis::LeftTrigger); }
    float padRightTrigger() const { return Trigger(PadAxis::RightTrigger); }
    // A pad was unplugged during the last frame.
    bool padRemoved() const { return padRemoved_; }

    // Whether the player can see the game and play it now, and whether it went away or came back
    // during the last frame.
    bool inView() const { return inView_; }
    bool leftView() const { return leftView_; }
    bool cameIntoView() const { return cameIntoView_; }
    // A going away or coming back was heard since the last frame; the next frame applies it.
    bool viewChangeHeard() const;
    // A shake of the pads' motors for the backend to play (strengths 0..1, for `seconds`); a later
    // request before it is played replaces it.
    struct Rumble {
        float low = 0, high = 0, seconds = 0;
    };
    void RumblePads(float low, float high, float seconds);
    std::optional<Rumble> TakeRumble();

    // The first finger doubles as the mouse (y from the bottom, like touches).
    Vec2 mousePosition() const { return mouse_; }
    bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }

    // This frame's pointer events, in the order they happened, for the GUI pass.
    const std::vector<PointerEvent>& pointerEvents() const { return events_; }
    // Every pointer the GUI may treat as hovering (fingers down now), in top-left pixels.
    std::vector<Vec2> pointersDown() const;

    // Null releases the grab (only the holder's own release counts).
    void SetGrab(InputGrab* grab);
    void ReleaseGrab(InputGrab* grab) {
        if (grab_ == grab) grab_ = nullptr;
    }
    bool grabbed() const { return grab_ != nullptr; }

    void BeginFrame() override;
    bool servesHeldFrames() const override { return true; }

private:
    static constexpr uint32_t Bit(PadButton b) { return 1u << static_cast<unsigned>(b); }
    Vec2 Stick(PadAxis x) const;
    float Trigger(PadAxis a) const;
    void HandOverTakenFingers();
    struct Raw {
        enum class Kind {
            Down,
            Move,
            Up,
            KeyDown,
            KeyUp,
            PadAdded,
            PadRemoved,
            PadDown,
            PadUp,
            PadAxis,
            View
        } kind;
        int finger;  // the pad, for pad events
        Vec2 px;
        std::string key;
        int code = 0;  // pad button or axis
        float value = 0;
    };
    struct Pad {
        int id;
        std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};
        uint32_t held = 0;  // real buttons and the half-way buttons of triggers and the left stick
    };
    Pad* FindPad(int id);
    void ApplyPad(const Raw& r);
    uint32_t MergedPadButtons() const;
    struct Finger {
        int id;
        Vec2 px;
        Vec2 lastPx;
        bool began;
        bool moved;
        bool ending;
        bool ended;
    };
    Finger* FindFinger(int id);

    int width_ = 1280, height_ = 720;
    float insetLeft_ = 0, insetTop_ = 0, insetRight_ = 0, insetBottom_ = 0;
    float pixelDensity_ = 1;
    std::vector<Raw> queue_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<PointerEvent> events_;
    std::vector<std::string> held_, down_, up_;
    Vec2 mouse_{0};
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
    int mouseFinger_ = -1;
    InputGrab* grab_ = nullptr;
    std::vector<int> taken_;  // fingers that belong to the grab until they lift
    std::vector<Pad> pads_;
    uint32_t padHeld_ = 0, padDown_ = 0, padUp_ = 0;
    bool padRemoved_ = false;
    bool inView_ = true, leftView_ = false, cameIntoView_ = false;
    std::optional<Rumble> rumble_;
};

}  // namespace rl
