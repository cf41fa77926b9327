#pragma once
// A touch area: finger movement inside a screen rectangle becomes a smoothed drag vector. It is a
// plain object that a look controller owns, not a component of its own.
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"

namespace rl {

class TouchScreenVal {
public:
    TouchScreenVal() = default;
    // Screen pixels, origin at the lower-left corner, as touch positions are reported.
    explicit TouchScreenVal(Rect area) : AreaTouch(area) {}

    Rect AreaTouch;
    // Places inside the area that are not part of it (a button there), in the same pixels: a finger
    // that comes down on one is the button's and never steers, and a finger that slides over one
    // steers nothing there and starts afresh where it slides off it.
    std::vector<Rect> holes;
    Vec2 controllerPositionTemp{0};  // the last look finger's smoothed point, y measured down from the top
    Vec2 controllerPositionNext{0};  // the last look finger's latest point, y measured down from the top

    // Pixels the look fingers moved (x right, y down): each finger on the area, off its holes, steers
    // by its own movement from where it came down, so a finger put down, lifted or resting never
    // moves the view by itself. With `fixdrag` each finger's smoothed point follows it halfway each
    // call, so a drag adds up to twice its length.
    Vec2 OnDragDirection(bool fixdrag);
    // The same walk with y pointing up, scaled to unit length.
    Vec2 OnTouchDirection(bool fixdrag);
    // A touch inside the area has just begun or is held still.
    bool OnTouchPress() const;
    void Draw(const Texture* circle, bool bg) const;

    bool Inside(Vec2 touchPosition) const;

private:
    struct Finger {
        int id = 0;
        bool control = false;  // came down on a button, or a GUI button holds it: never steers
        bool onPad = false;    // was on the area, off every hole, at the last read
        Vec2 smoothed{0};      // y measured down from the top
    };
    bool InHole(Vec2 touchPosition) const;
    // Follows this read's fingers and returns the look fingers' movement.
    Vec2 Drag(bool fixdrag);

    std::vector<Finger> fingers_;  // every finger down that the area has seen
    long lastRead_ = -2;           // frame of the last read
};

}  // namespace rl
