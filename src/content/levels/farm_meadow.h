#pragma once
// The land of the day meadow: wide, gently rolling farmland under a bright sky, fields of grass,
// hay and stubble parted by hedgerows, lone oaks, a farm track with its fence out to a barn, and the
// open pastures where its animals graze. The hunter's stands and the pastures are here, so hedges
// and trees keep clear of them.
#include <array>
#include <memory>

#include "platform/heightfield.h"
#include "platform/math.h"

namespace rl {
class Runtime;
}  // namespace rl

namespace rl::content::meadow {

// The hunter's stands on the ground plane, and where each looks at the start (degrees about up).
inline constexpr Vec2 kStagStand{0, -70};
inline constexpr float kStagStandYaw = 4;
inline constexpr Vec2 kStagStand2{165, 30};
inline constexpr float kStagStand2Yaw = -62;
inline constexpr Vec2 kRabbitStand{-150, 40};
inline constexpr float kRabbitStandYaw = 35;
inline constexpr Vec2 kRabbitStand2{-60, 200};
inline constexpr float kRabbitStand2Yaw = 140;

// Open grass where animals graze and the hunter's view reaches: no hedge or tree stands in a
// pasture or on the sight line from a stand to it.
struct Pasture {
    Vec2 centre;
    float radius;
    Vec2 seenFrom;
};
inline constexpr std::array<Pasture, 7> kPastures{{
    {{-6, 20}, 48, kStagStand},
    {{40, 70}, 38, kStagStand},
    {{70, 90}, 50, kStagStand2},
    {{-110, 95}, 30, kRabbitStand},
    {{-95, 140}, 26, kRabbitStand2},
    {{-10, 150}, 30, kRabbitStand2},
    {{-45, 120}, 22, kRabbitStand2},
}};

// Heights of the meadow (seeded, the same every run).
std::shared_ptr<HeightField> MeadowHeights();

// Sky, fog, sun, terrain (drawn, collidable and queried by the animals), the farm track, hedges,
// trees, the farmstead and the sound of the wind. Returns the field so the scene can put its
// objects on the ground.
std::shared_ptr<HeightField> BuildFarmMeadow(Runtime& rt);

}  // namespace rl::content::meadow
