#pragma once
// The virtual canvas every GUI screen lays itself out on: 1024 x 768 units (1024 x 728 for the hunt
// HUD), scaled unevenly to the real screen with no letterbox. A screen opens a VirtualCanvas at the
// top of its GUI pass; the previous GUI matrix comes back when it closes.
#include <glm/gtc/matrix_transform.hpp>

#include "platform/gui.h"
#include "platform/math.h"

namespace rl {

inline constexpr float kCanvasWidth = 1024.f;
inline constexpr float kCanvasHeight = 768.f;
inline constexpr float kHudCanvasHeight = 728.f;

// Screen pixels per canvas unit across and down, and 1 in depth.
inline Vec3 CanvasScale(int screenWidth, int screenHeight, float canvasWidth, float canvasHeight) {
    return {static_cast<float>(screenWidth) / canvasWidth, static_cast<float>(screenHeight) / canvasHeight,
            1.f};
}

class VirtualCanvas {
public:
    explicit VirtualCanvas(float canvasWidth = kCanvasWidth, float canvasHeight = kCanvasHeight)
        : previous_(Gui::matrix()),
          scale_(CanvasScale(Screen::width(), Screen::height(), canvasWidth, canvasHeight)) {
        Gui::SetMatrix(glm::scale(Mat4(1.f), scale_));
    }
    ~VirtualCanvas() { Gui::SetMatrix(previous_); }
    VirtualCanvas(const VirtualCanvas&) = delete;
    VirtualCanvas& operator=(const VirtualCanvas&) = delete;

    Vec3 scale() const { return scale_; }

private:
    Mat4 previous_;
    Vec3 scale_;
};

}  // namespace rl
