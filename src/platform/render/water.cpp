/*
 * Finds the highest water surface over a ground point by testing it against each pond's circle;
 * squared distances avoid a root, and the rim counts as water.
 */
#include "platform/render/water.h"

#include "platform/core/runtime.h"

namespace rl {

std::optional<float> WaterSurface::SurfaceAt(Vec3 at) {
    std::optional<float> surface;
    for (const WaterSurface* w : Runtime::Current().FindObjectsOfType<WaterSurface>()) {
        const Vec2 d = Vec2(at.x, at.z) - w->centre;
        if (glm::dot(d, d) <= w->radius * w->radius && (!surface || w->height > *surface))
            surface = w->height;
    }
    return surface;
}

}  // namespace rl
