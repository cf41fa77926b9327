#pragma once
// The land of the day meadow: wide, gently rolling farmland under a bright sky, fields of grass,
// hay and stubble parted by hedgerows, lone oaks, a farm track with its fence out to a barn, and the
// open pastures where its animals graze. The hunter's stands and the pastures are here, so hedges
// and trees keep clear of them.
#include <array>

#include "levels/map_look.h"
#include "platform/core/math.h"
#include "platform/physics/heightfield.h"

namespace rl {
class Runtime;
}  // namespace rl

namespace rl::content::meadow {

// The hunter's stands on the ground plane, and where each looks at the start (degrees about up):
// two over the stags' grazing from south and east, two over the rabbits' field by the hedges.
inline constexpr Vec2 kStagStand{0, -40};
inline constexpr float kStagStandYaw = 34;
inline constexpr Vec2 kStagStand2{130, 60};
inline constexpr float kStagStand2Yaw = -104;
inline constexpr Vec2 kRabbitStand{-134, 62};
inline constexpr float kRabbitStandYaw = 33;
inline constexpr Vec2 kRabbitStand2{-88, 136};
inline constexpr float kRabbitStand2Yaw = -149;

// Where the stags graze and where they run to, and the rabbits' field.
inline constexpr Vec2 kStagGrazing{50, 35};
inline constexpr Vec2 kStagRefuge{0, 150};
inline constexpr Vec2 kRabbitField{-112, 96};

// Open grass where animals graze and the hunter's view reaches: no hedge or tree stands in a
// pasture or on the sight line from a stand to it.
struct Pasture {
    Vec2 centre;
    float radius;
    Vec2 seenFrom;
};
inline constexpr std::array<Pasture, 7> kPastures{{
    {kStagGrazing, 72, kStagStand},
    {kStagGrazing, 72, kStagStand2},
    {kStagRefuge, 40, kStagStand},
    {kStagRefuge, 40, kStagStand2},
    {{10, -18}, 16, kStagStand},
    {kRabbitField, 34, kRabbitStand},
    {kRabbitField, 34, kRabbitStand2},
}};

// The field the farmland is drawn on: its side, samples per side and centre.
inline constexpr float kFieldSize = 1000;
inline constexpr int kResolution = 257;
inline constexpr Vec2 kFieldCentre{0, 80};

// Height of the meadow's ground at a place (seeded noise, the same every run).
float Height(Vec2 p);
// Colour of the ground: the crop of each field, darker margins, the track's ruts, the far downs.
Color Ground(Vec3 world, float slopeDeg);
// A bright afternoon over open farmland: a pale sky, a low golden sun and a light, far haze.
LookDef Day();
// The farm track and its fence, hedgerows, lone oaks, copses, the farmstead and field stones.
void BuildScenery(Runtime& rt, const HeightField& field);

}  // namespace rl::content::meadow
