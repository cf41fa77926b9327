#pragma once
// A half-line in world space: cameras make them from screen points, physics casts them.
#include "platform/core/math.h"

namespace rl {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace rl
