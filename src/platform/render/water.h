#pragma once
// Still water: a round surface at a height (a lake, a pond). What falls onto it floats there, so a
// shot bird that drops over a lake lies on the water.
#include <optional>

#include "platform/core/object.h"

namespace rl {

class WaterSurface final : public Component {
public:
    Vec2 centre{0};  // on the ground plane (x, z)
    float radius = 0;
    float height = 0;  // of the surface

    // The surface of the highest active water under the ground position (x, z) of `at`; none
    // where there is no water.
    static std::optional<float> SurfaceAt(Vec3 at);
};

}  // namespace rl
