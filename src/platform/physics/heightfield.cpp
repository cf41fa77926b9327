/*
 * Reads heights and slopes off a regular grid, with At() as the one place that clamps sample
 * indices.
 */
#include "platform/physics/heightfield.h"

#include <algorithm>
#include <cmath>

namespace rl {

float HeightField::At(int x, int z) const {
    if (resolution <= 0 || heights.empty()) return origin.y;
    x = std::clamp(x, 0, resolution - 1);
    z = std::clamp(z, 0, resolution - 1);
    return origin.y +
           heights[static_cast<size_t>(z) * static_cast<size_t>(resolution) + static_cast<size_t>(x)];
}

float HeightField::SampleHeight(float wx, float wz) const {
    if (resolution < 2) return At(0, 0);
    const float gx = std::clamp((wx - origin.x) / spacing(), 0.f, static_cast<float>(resolution - 1));
    const float gz = std::clamp((wz - origin.z) / spacing(), 0.f, static_cast<float>(resolution - 1));
    // The cell's lower corner stops at resolution - 2 so that x0 + 1 exists; at the far edge fx
    // becomes 1 and picks the last sample.
    const int x0 = std::min(static_cast<int>(gx), resolution - 2),
              z0 = std::min(static_cast<int>(gz), resolution - 2);
    const float fx = gx - static_cast<float>(x0), fz = gz - static_cast<float>(z0);
    const float h00 = At(x0, z0), h10 = At(x0 + 1, z0), h01 = At(x0, z0 + 1), h11 = At(x0 + 1, z0 + 1);
    return (h00 * (1 - fx) + h10 * fx) * (1 - fz) + (h01 * (1 - fx) + h11 * fx) * fz;
}

// Takes differences across two spacings: at spacing 1, ground rising 1 per unit of x gives (-2, 2,
// 0), a normal tilted 45 degrees toward lower x.
Vec3 HeightField::NormalAt(float wx, float wz) const {
    const float d = spacing();
    const float hl = SampleHeight(wx - d, wz), hr = SampleHeight(wx + d, wz);
    const float hd = SampleHeight(wx, wz - d), hu = SampleHeight(wx, wz + d);
    return glm::normalize(Vec3(hl - hr, 2 * d, hd - hu));
}

float HeightField::minHeight() const {
    return heights.empty() ? origin.y : origin.y + *std::min_element(heights.begin(), heights.end());
}
float HeightField::maxHeight() const {
    return heights.empty() ? origin.y : origin.y + *std::max_element(heights.begin(), heights.end());
}

}  // namespace rl
