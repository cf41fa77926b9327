#pragma once
// A terrain's heights on a regular grid: the collider, the height query and the renderer all read
// the same data.
#include <vector>

#include "platform/core/math.h"

namespace rl {

struct HeightField {
    int resolution = 0;          // samples per side (e.g. 513)
    Vec3 origin{0};              // world position of sample (0, 0); heights add to origin.y
    float size = 1000;           // world width and depth covered
    std::vector<float> heights;  // resolution * resolution, row z major: heights[z * resolution + x]

    float spacing() const { return resolution > 1 ? size / static_cast<float>(resolution - 1) : size; }
    float At(int x, int z) const;  // clamped to the grid
    // World height at a horizontal position, bilinear between samples (clamped at the edges).
    float SampleHeight(float worldX, float worldZ) const;
    Vec3 NormalAt(float worldX, float worldZ) const;
    float minHeight() const;
    float maxHeight() const;
};

}  // namespace rl
