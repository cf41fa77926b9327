#pragma once
// The menus' virtual canvas, 1024 x 768 units stretched over the screen, held for one GUI pass.
#include "platform/math.h"

namespace rl::menus {

inline constexpr float kCanvasWidth = 1024;
inline constexpr float kCanvasHeight = 768;

class CanvasScope {
public:
    CanvasScope();
    ~CanvasScope();
    CanvasScope(const CanvasScope&) = delete;
    CanvasScope& operator=(const CanvasScope&) = delete;

private:
    Mat4 saved_;
};

// A canvas point of the current screen size, for hit tests outside the GUI pass.
Vec2 ScreenToCanvas(Vec2 topLeftPixels);

}  // namespace rl::menus
