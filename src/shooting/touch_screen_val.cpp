/*
 * Turns finger movement inside a rectangle, less its holes, into drag vectors. Each drag reading
 * first drops fingers that left, then takes a newly seen finger's point as the start and measures
 * later points from the smoothed one. The two drag readings share the followed fingers and both
 * points, so calling both in one frame would advance the smoothing twice. Touches and the area
 * count y from the bottom, the stored points from the top.
 */
#include "shooting/touch_screen_val.h"

#include <algorithm>

#include "platform/gui.h"
#include "platform/input.h"
#include "platform/runtime.h"

namespace rl {

namespace {
Input& TouchInput() {
    return World().Get<Input>();
}
}  // namespace

bool TouchScreenVal::Inside(Vec2 p) const {
    // Bounds included on every side, unlike Rect::Contains.
    const bool inArea = p.x >= AreaTouch.x && p.x <= AreaTouch.x + AreaTouch.width && p.y >= AreaTouch.y &&
                        p.y <= AreaTouch.y + AreaTouch.height;
    return inArea && std::none_of(holes.begin(), holes.end(), [&](const Rect& h) { return h.Contains(p); });
}

// Runs before Starts in each reading, so a finger that left and came back starts anew and the gap
// is not taken for a drag.
void TouchScreenVal::Forget(const Input& input) {
    std::erase_if(followed_, [&](int id) {
        for (const Touch& t : input.touches())
            if (t.fingerId == id) return !Inside(t.position);
        return true;
    });
}

bool TouchScreenVal::Starts(const Touch& t) {
    const auto known = std::find(followed_.begin(), followed_.end(), t.fingerId);
    // A finger id can be reused for a new touch, so Began restarts the drag even when the id is
    // already known; it is then not added twice.
    if (t.phase == TouchPhase::Began || known == followed_.end()) {
        if (known == followed_.end()) followed_.push_back(t.fingerId);
        return true;
    }
    return false;
}

Vec2 TouchScreenVal::OnDragDirection(bool fixdrag) {
    const Input& input = TouchInput();
    Forget(input);
    Vec2 result{0};
    for (const Touch& t : input.touches()) {
        if (!Inside(t.position)) continue;
        const Vec2 p{t.position.x, static_cast<float>(input.screenHeight()) - t.position.y};
        if (Starts(t)) {
            controllerPositionNext = controllerPositionTemp = p;
            continue;
        }
        controllerPositionNext = p;
        result = p - controllerPositionTemp;
        // A finger that goes from 100 to 110 and rests there yields 10, then 5, then 2.5, as the
        // smoothed point moves to 105, 107.5 and on.
        if (fixdrag) controllerPositionTemp += (p - controllerPositionTemp) * 0.5f;
    }
    return result;
}

Vec2 TouchScreenVal::OnTouchDirection(bool fixdrag) {
    const Input& input = TouchInput();
    Forget(input);
    Vec2 sum{0};
    for (const Touch& t : input.touches()) {
        if (!Inside(t.position)) continue;
        const Vec2 p{t.position.x, static_cast<float>(input.screenHeight()) - t.position.y};
        if (Starts(t)) {
            controllerPositionNext = controllerPositionTemp = p;
            continue;
        }
        controllerPositionNext = p;
        const Vec2 d = p - controllerPositionTemp;
        sum += Vec2(d.x, -d.y);
        if (fixdrag) controllerPositionTemp += (p - controllerPositionTemp) * 0.5f;
    }
    const float len = glm::length(sum);
    // Only the direction survives: a drag of 30 right and 40 down gives (0.6, -0.8). With no drag,
    // or drags that cancel out, the zero sum is returned without dividing.
    return len > 0 ? sum / len : Vec2(0);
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
