/*
 * Converts magnification to view angle through the tangent of the half angle, so the picture's
 * size, not the angle, scales: 2 x gives 32.2 degrees.
 */
#include "content/rifles/scope_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rl::content {

float ScopeFieldOfView(float magnification) {
    const float half = std::tan(kViewFieldOfView * 0.5f * math::kDeg2Rad) / std::max(1.f, magnification);
    return 2 * std::atan(half) * math::kRad2Deg;
}

std::vector<float> ZoomFOVLists(int number) {
    const float m = Rifle(number).magnification;
    // A 4 x rifle steps through 1, 1.5, 2, 2.5 and 4.
    const float halfway = (1 + m) / 2;
    return {ScopeFieldOfView(1), ScopeFieldOfView(1 + (halfway - 1) / 3),
            ScopeFieldOfView(1 + (halfway - 1) * 2 / 3), ScopeFieldOfView(halfway), ScopeFieldOfView(m)};
}

}  // namespace rl::content
