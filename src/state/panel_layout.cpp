/*
 * Pulls rectangles towards their panel's centre along the more stretched axis, so they follow a
 * picture drawn at the smaller scale.
 */
#include "state/panel_layout.h"

#include <algorithm>

namespace rl {

Rect InPanel(Rect panel, Rect child) {
    const Mat4 m = Gui::matrix();
    return InPanel(panel, child, {m[0][0], m[1][1]});
}

Rect InPanel(Rect panel, Rect child, Vec2 scale) {
    const float sx = scale.x, sy = scale.y;
    if (sx <= 0 || sy <= 0) return child;
    // At scale {2, 1}, kx is 0.5 and ky 1: widths halve, heights stay.
    const float s = std::min(sx, sy), kx = s / sx, ky = s / sy;
    const float cx = panel.x + panel.width / 2, cy = panel.y + panel.height / 2;
    return {cx + (child.x - cx) * kx, cy + (child.y - cy) * ky, child.width * kx, child.height * ky};
}

Rect PictureInPanel(Rect panel, Rect picture) {
    const Rect moved = InPanel(panel, picture);
    // Keeps the picture's own size, centred on the moved rectangle.
    return {moved.x + (moved.width - picture.width) / 2, moved.y + (moved.height - picture.height) / 2,
            picture.width, picture.height};
}

}  // namespace rl
