#pragma once
// The land of the snow map: snowy hills around a frozen valley under a cold sky, with pine forest,
// rocks and the ridge the hunter shoots from.
#include <memory>

#include "platform/heightfield.h"
#include "platform/math.h"

namespace rl {
class Runtime;
}  // namespace rl

namespace rl::content {

// The frozen lake: centre and radius on the ground plane, and the height of its ice.
inline constexpr Vec2 kFrozenLakeCentre{-40, 150};
inline constexpr float kFrozenLakeRadius = 48;
inline constexpr float kIceHeight = 1.2f;

// Heights of the snow map (seeded, the same every run).
std::shared_ptr<HeightField> SnowFieldHeights();

// Sky, fog, sun, terrain (drawn, collidable and queried by the animals), ice, forest and rocks.
// Returns the field so the scene can put its objects on the ground.
std::shared_ptr<HeightField> BuildSnowField(Runtime& rt);

}  // namespace rl::content
