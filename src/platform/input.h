#pragma once
// Touch, mouse and key input. Backends (the window, the scripted input of headless runs) feed raw
// events in window pixels from the top-left corner; scripts read touches the way a phone reports
// them: phases per frame and positions in pixels with y from the bottom edge.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/service.h"

namespace rl {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};       // pixels, y from the bottom edge
    Vec2 deltaPosition{0};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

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
    void FingerDown(int finger, Vec2 windowPx);
    void FingerMove(int finger, Vec2 windowPx);
    void FingerUp(int finger);
    void KeyDown(std::string_view name);  // lower-case names: "space", "z", "escape", "back", "f11"
    void KeyUp(std::string_view name);
    void ReleaseAll();

    // ---- reading ----
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool multiTouchEnabled = true;

    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    // The phone's back key; Escape on a desktop.
    bool backPressed() const { return GetKeyDown("back") || GetKeyDown("escape"); }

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
    void HandOverTakenFingers();
    struct Raw {
        enum class Kind { Down, Move, Up, KeyDown, KeyUp } kind;
        int finger;
        Vec2 px;
        std::string key;
    };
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
};

}  // namespace rl
