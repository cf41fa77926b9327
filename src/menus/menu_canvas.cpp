/*
 * Maps between screen pixels and the menu canvas; on a 2048 x 1536 screen both scales are 2.
 * Scopes may nest, as each restores the matrix it found.
 */
#include "menus/menu_canvas.h"

#include "platform/gui.h"

namespace rl::menus {

CanvasScope::CanvasScope() : saved_(Gui::matrix()) {
    const float sx = static_cast<float>(Screen::width()) / kCanvasWidth;
    const float sy = static_cast<float>(Screen::height()) / kCanvasHeight;
    Gui::SetMatrix(glm::scale(Mat4(1), Vec3(sx, sy, 1)));
}

CanvasScope::~CanvasScope() {
    Gui::SetMatrix(saved_);
}

Vec2 ScreenToCanvas(Vec2 px) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Avoids dividing by zero while the screen has no size.
    if (w <= 0 || h <= 0) return px;
    return {px.x * kCanvasWidth / w, px.y * kCanvasHeight / h};
}

}  // namespace rl::menus
