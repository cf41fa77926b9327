#include "shooting/touch_screen_val.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"

namespace rl {

namespace {
Input& TouchInput() {
    return World().Get<Input>();
}
}  // namespace

bool TouchScreenVal::InHole(Vec2 p) const {
    return std::any_of(holes.begin(), holes.end(), [&](const Rect& h) { return h.Contains(p); });
}

bool TouchScreenVal::Inside(Vec2 p) const {
    // Bounds included on every side, unlike Rect::Contains.
    const bool inArea = p.x >= AreaTouch.x && p.x <= AreaTouch.x + AreaTouch.width && p.y >= AreaTouch.y &&
                        p.y <= AreaTouch.y + AreaTouch.height;
    return inArea && !InHole(p);
}

Vec2 TouchScreenVal::Drag(bool fixdrag) {
    const Input& input = TouchInput();
    const GuiSystem* gui = World().TryGet<GuiSystem>();
    const std::vector<Touch>& touches = input.touches();
    // After frames unread (a pause, the start panel) a finger may have lifted and come down again
    // under the same id: every finger starts afresh.
    const long frame = Time::frameCount();
    if (frame != lastRead_ && frame != lastRead_ + 1) fingers_.clear();
    lastRead_ = frame;
    std::erase_if(fingers_, [&](const Finger& f) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == f.id; });
    });
    Vec2 result{0};
    for (const Touch& t : touches) {
        auto f = std::find_if(fingers_.begin(), fingers_.end(),
                              [&](const Finger& k) { return k.id == t.fingerId; });
        if (f == fingers_.end()) {
            // A finger first seen on a button (the pad may first see it after a pause) is that button's.
            fingers_.push_back({.id = t.fingerId, .control = InHole(t.position)});
            f = fingers_.end() - 1;
        }
        // The GUI learns of a press after the look has read the frame, so this holds from the next one.
        if (gui && gui->FingerOnControl(t.fingerId)) f->control = true;
        if (f->control || !Inside(t.position)) {
            f->onPad = false;
            continue;
        }
        const Vec2 p{t.position.x, static_cast<float>(input.screenHeight()) - t.position.y};
        controllerPositionNext = p;
        // Just down, or new to the pad (down while it was not read, or slid in): a start point only.
        if (!f->onPad || t.phase == TouchPhase::Began) {
            f->onPad = true;
            controllerPositionTemp = f->smoothed = p;
            continue;
        }
        result += p - f->smoothed;
        if (fixdrag) f->smoothed += (p - f->smoothed) * 0.5f;
        controllerPositionTemp = f->smoothed;
    }
    return result;
}

Vec2 TouchScreenVal::OnDragDirection(bool fixdrag) {
    return Drag(fixdrag);
}

Vec2 TouchScreenVal::OnTouchDirection(bool fixdrag) {
    const Vec2 d = Drag(fixdrag);
    const float len = glm::length(d);
    return len > 0 ? Vec2(d.x, -d.y) / len : Vec2(0);
}

// Leaves the followed fingers alone, so it can be called without disturbing a drag.
bool TouchScreenVal::OnTouchPress() const {
    for (const Touch& t : TouchInput().touches())
        if (Inside(t.position) && (t.phase == TouchPhase::Began || t.phase == TouchPhase::Stationary))
            return true;
    return false;
}

void TouchScreenVal::Draw(const Texture* circle, bool bg) const {
    if (!circle) return;
    if (bg) Gui::DrawTexture(AreaTouch, circle);
    for (Vec2 c : {controllerPositionNext, controllerPositionTemp})
        Gui::DrawTexture(Rect{c.x - 25, c.y - 25, 50, 50}, circle);
}

}  // namespace rl
