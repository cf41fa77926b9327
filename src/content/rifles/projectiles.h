#pragma once
// The objects a shot makes: the bullet with its tracer, the shell casing, and the impact effects
// for flesh, fur and water and for the ground (dust, or snow on the snow maps).
#include "platform/core/math.h"
#include "platform/core/runtime.h"

namespace rl::content {

// The bullet's mass. One step of launch force at the 0.02 s fixed step gives rifle 1 (300) a
// muzzle speed of 300 units per second and rifle 7 (2000) 2000.
inline constexpr float kBulletMass = 0.02f;
inline constexpr float kFixedStep = 0.02f;

enum class Ground { Dust, Snow };

Prefab BulletPrefab(Ground ground = Ground::Dust);
Prefab ShellPrefab();
Prefab FleshImpact();
// A puff of an animal's fur, in its coat's colours, where a bullet strikes it.
Prefab FurImpact(Color coat, Color belly);
// A splash where a bullet that missed goes into water.
Prefab WaterImpact();
Prefab GroundImpact(Ground ground);

}  // namespace rl::content
