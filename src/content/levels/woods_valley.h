#pragma once
// The land of the day woods: a wooded valley under a summer sky, a stream down its floor into a
// pond, rocky outcrops on its flanks, oak, birch and spruce, and the clearings where its animals
// roam. The hunter's stands and the clearings are here, so the woods keep clear of them.
#include <array>
#include <memory>

#include "platform/heightfield.h"
#include "platform/math.h"

namespace rl {
class Runtime;
}  // namespace rl

namespace rl::content::woods {

// The hunter's stands on the ground plane, and where each looks at the start (degrees about up).
inline constexpr Vec2 kWolfStand{-95, 10};
inline constexpr float kWolfStandYaw = 88;
inline constexpr Vec2 kBoarStand{62, -112};
inline constexpr float kBoarStandYaw = -72;
inline constexpr Vec2 kEagleStand{14, 98};
inline constexpr float kEagleStandYaw = 8;
inline constexpr Vec2 kEagleStand2{142, 212};
inline constexpr float kEagleStand2Yaw = -112;

// Open ground where animals walk and the hunter's view reaches: no tree stands in a clearing or
// on the sight line from a stand to it.
struct Clearing {
    Vec2 centre;
    float radius;
    Vec2 seenFrom;
};
inline constexpr std::array<Clearing, 9> kClearings{{
    {{8, 36}, 22, kWolfStand},
    {{40, -22}, 22, kWolfStand},
    {{34, 76}, 20, kWolfStand},
    {{-30, -88}, 20, kBoarStand},
    {{-56, -128}, 18, kBoarStand},
    {{-18, -48}, 18, kBoarStand},
    {{-64, -72}, 16, kBoarStand},
    {{20, 170}, 45, kEagleStand},
    {{60, 150}, 40, kEagleStand2},
}};

// The pond at the head of the stream, and the height of its water.
inline constexpr Vec2 kPondCentre{18, 150};
inline constexpr float kPondRadius = 30;
inline constexpr float kPondWater = 2.2f;

// Heights of the valley (seeded, the same every run).
std::shared_ptr<HeightField> ValleyHeights();

// Sky, fog, sun, terrain (drawn, collidable and queried by the animals), water, woods and rocks,
// and the sound of the stream. Returns the field so the scene can put its objects on the ground.
std::shared_ptr<HeightField> BuildWoodsValley(Runtime& rt);

}  // namespace rl::content::woods
