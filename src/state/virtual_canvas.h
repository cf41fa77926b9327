#pragma once
// The virtual canvas every GUI screen lays itself out on: 1024 x 768 units (1024 x 728 for the hunt
// HUD), scaled unevenly to the screen's safe area with no letterbox. A screen opens a VirtualCanvas at the
// top of its GUI pass; the previous GUI matrix comes back when it closes.
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/math.h"
#include "platform/gui/gui.h"

namespace rl {

inline constexpr float kCanvasWidth = 1024.f;
inline constexpr float kCanvasHeight = 768.f;
inline constexpr float kHudCanvasHeight = 728.f;

// Screen pixels per canvas unit across and down, and 1 in depth.
inline Vec3 CanvasScale(int screenWidth, int screenHeight, float canvasWidth, float canvasHeight) {
    return {static_cast<float>(screenWidth) / canvasWidth, static_cast<float>(screenHeight) / canvasHeight,
            1.f};
}

// Where a canvas lies on the screen: stretched over the screen's safe area (the whole screen where no
// notch or rounded corner takes a part of it), so every button and readout stays where a thumb
// reaches it and the eye sees it whole. Backdrops drawn over the whole canvas still fill the screen.
struct CanvasPlace {
    Vec2 origin{0};  // screen pixels of the canvas's top-left corner, from the screen's top-left
    Vec3 scale{1};   // screen pixels per canvas unit

    Rect ToScreen(Rect r) const {
        return {origin.x + r.x * scale.x, origin.y + r.y * scale.y, r.width * scale.x, r.height * scale.y};
    }
    Vec2 ToScreen(Vec2 p) const { return {origin.x + p.x * scale.x, origin.y + p.y * scale.y}; }
    Vec2 ToCanvas(Vec2 screenPx) const {
        return {(screenPx.x - origin.x) / scale.x, (screenPx.y - origin.y) / scale.y};
    }
    Mat4 matrix() const { return glm::scale(glm::translate(Mat4(1.f), Vec3(origin, 0)), scale); }
};

// `safeArea` in screen pixels from the top-left corner.
inline CanvasPlace PlaceCanvas(Rect safeArea, float canvasWidth, float canvasHeight) {
    return {{safeArea.x, safeArea.y}, {safeArea.width / canvasWidth, safeArea.height / canvasHeight, 1.f}};
}
inline CanvasPlace PlaceCanvas(float canvasWidth = kCanvasWidth, float canvasHeight = kCanvasHeight) {
    return PlaceCanvas(Screen::safeArea(), canvasWidth, canvasHeight);
}

// A rectangle of a canvas as it is drawn keeping its shape (at the smaller scale both ways, centred where
// the canvas stretches it), as a place of its own in the canvas's units: what is drawn there keeps its
// spot on that rectangle on every screen's shape, as the words on a panel must.
inline CanvasPlace UprightPlace(const CanvasPlace& canvas, Rect r) {
    const float s = std::min(canvas.scale.x, canvas.scale.y);
    const Rect at = canvas.ToScreen(r);
    const Vec2 corner{at.x + (at.width - r.width * s) / 2, at.y + (at.height - r.height * s) / 2};
    return {corner - Vec2(r.x, r.y) * s, {s, s, 1.f}};
}

class VirtualCanvas {
public:
    explicit VirtualCanvas(float canvasWidth = kCanvasWidth, float canvasHeight = kCanvasHeight)
        : VirtualCanvas(PlaceCanvas(canvasWidth, canvasHeight)) {}
    explicit VirtualCanvas(const CanvasPlace& place) : previous_(Gui::matrix()), place_(place) {
        Gui::SetMatrix(place_.matrix());
    }
    ~VirtualCanvas() { Gui::SetMatrix(previous_); }
    VirtualCanvas(const VirtualCanvas&) = delete;
    VirtualCanvas& operator=(const VirtualCanvas&) = delete;

    Vec3 scale() const { return place_.scale; }
    const CanvasPlace& place() const { return place_; }

private:
    Mat4 previous_;
    CanvasPlace place_;
};

}  // namespace rl
