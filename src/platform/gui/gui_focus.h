#pragma once
// The gamepad's focus among a screen's buttons: the GUI's buttons and the screen pictures that act as
// buttons. It shows once a pad is used (a first press only reveals it), the d-pad or the left stick
// (held: again and again) moves it to the nearest button that way (within 45 degrees of it), A presses the
// button under it, and a touch, or aiming and firing with the pad, hides it again. A new screen's focus
// starts on its first button in reading order; a button that slides keeps it.
#include <optional>
#include <vector>

#include "platform/core/object.h"
#include "platform/gui/gui_context.h"

namespace rl {

class Input;
class ScreenPicture;

struct FocusTarget {
    Rect screenRect;                     // pixels from the top-left corner
    std::optional<GuiControlId> button;  // a GUI button, or else
    Ref<ScreenPicture> picture;          // a picture button
};

class GuiFocus {
public:
    // This frame's pad input against last frame's buttons at `now` (real seconds); true when A
    // pressed the focused one.
    bool Step(const Input& input, const std::vector<FocusTarget>& targets, double now);
    static constexpr double kRepeatDelay = 0.45, kRepeatEvery = 0.15;  // a way held down, seconds
    // Keeps the focus on a button of `targets` (the same one if it is still there, else the nearest).
    void Resolve(const std::vector<FocusTarget>& targets);
    void Hide() { shown_ = false; }
    void Forget() {  // a new screen starts from its first button
        focus_.reset();
        beforePress_.clear();
        openers_.clear();
    }
    bool shown() const { return shown_ && focus_.has_value(); }
    // The pad is in use: a new screen's buttons get the focus as soon as they are drawn.
    bool revealed() const { return shown_; }
    const std::optional<FocusTarget>& focus() const { return focus_; }
    // The ring round the focused button, on top of the GUI.
    void Paint(GuiDrawList& list, Vec2 screenSize) const;

private:
    void Move(Vec2 direction, const std::vector<FocusTarget>& targets);
    std::optional<FocusTarget> focus_;
    bool shown_ = false;
    std::vector<FocusTarget> beforePress_;  // the buttons when A last pressed, until the next paint
    static constexpr size_t kMaxOpeners = 8;
    std::vector<FocusTarget> openers_;  // the buttons whose press brought up what shows now, innermost last
    std::optional<Vec2> heldWay_;
    double nextRepeat_ = 0;
};

}  // namespace rl
