#pragma once
// A touch area: finger movement inside a screen rectangle becomes a smoothed drag vector. It is a
// plain object that a look controller owns, not a component of its own.
#include <vector>

#include "platform/input.h"
#include "platform/math.h"
#include "platform/texture.h"

namespace rl {

class TouchScreenVal {
public:
    TouchScreenVal() = default;
    // Screen pixels, origin at the lower-left corner, as touch positions are reported.
    explicit TouchScreenVal(Rect area) : AreaTouch(area) {}

    Rect AreaTouch;
    // Places inside the area that are not part of it (a button the player put there), in the same
    // pixels: a finger on one steers nothing, and starts afresh where it slides off it.
    std::vector<Rect> holes;
    Vec2 controllerPositionTemp{0};  // smoothed finger point, y measured down from the top
    Vec2 controllerPositionNext{0};  // latest finger point, y measured down from the top

    // Pixels the finger moved (x right, y down); the last touch inside the area steers. With
    // `fixdrag` the smoothed point follows halfway each call, so a drag adds up to twice its length.
    Vec2 OnDragDirection(bool fixdrag);
    // The same walk, summed over the touches with y pointing up, scaled to unit length.
    Vec2 OnTouchDirection(bool fixdrag);
    // A touch inside the area has just begun or is held still.
    bool OnTouchPress() const;
    void Draw(const Texture* circle, bool bg) const;

    bool Inside(Vec2 touchPosition) const;

private:
    // Whether the touch starts a drag here: it has just begun, or the pad first sees it now (it came
    // down while the pad was not read, or slid in from outside), so its point is only a start point.
    bool Starts(const Touch& touch);
    void Forget(const Input& input);  // drops fingers that lifted or left the area

    std::vector<int> followed_;  // fingers inside the area whose start point is known
};

}  // namespace rl
