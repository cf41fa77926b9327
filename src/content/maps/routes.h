#pragma once
// The shapes of animals' routes on a map, on the ground plane with heights above the ground: patrol
// loops, wolves' zigzag charges, stags' flights and birds' circuits in the sky.
#include <vector>

#include "platform/math.h"

namespace rl::content {

// A patrol loop of four waypoints round `centre`: a rectangle of `half` extents turned `turnDeg`,
// `height` above the ground (birds fly theirs in the sky). The first waypoint is where it begins.
std::vector<Vec3> Loop(Vec2 centre, Vec2 half, float turnDeg, float height = 0);

// A charge from `from` at the hunter at `stand`: `count` points zigzagging to `side` first, the last
// `shortBy` units short of him, so the final leg is a straight run at him.
std::vector<Vec3> Charge(Vec2 from, Vec2 stand, float side, int count = 5, float shortBy = 16);

// A flight from `from` toward `refuge` in three legs, swinging to `side`: the animal stands at the last.
std::vector<Vec3> Flight(Vec2 from, Vec2 refuge, float side);

// A bird's circuit: four waypoints round `centre` at `radius`, rising and dipping by `swell` about
// `height`, starting at `phaseDeg` round the circle.
std::vector<Vec3> Circuit(Vec2 centre, float radius, float height, float swell, float phaseDeg = 0);

}  // namespace rl::content
