#pragma once
// Paths across the ground: a smooth centre line through a few control points, the distance from
// it (for carving a bed or levelling a track into the heights) and a strip mesh laid along it.
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/heightfield.h"
#include "platform/render/mesh.h"

namespace rl::content {

// A centre line through `controls` (a curve through every point), sampled about every `step` units.
std::vector<Vec2> SmoothPath(std::span<const Vec2> controls, float step);

// Distance from `p` to the nearest point of `path` on the ground plane; `along` receives how far
// along the path (0 at its start) that nearest point lies.
float DistanceToPath(std::span<const Vec2> path, Vec2 p, float* along = nullptr);

// One colour line of a strip's cross-section: `across` runs from -1 (left edge) to 1 (right edge).
struct RibbonStop {
    float across;
    Color color;
};

// A strip `halfWidth` either side of `path`. Draped: each vertex `lift` above the ground under it.
// Level: flat across at the ground height of the centre line plus `lift` (a water surface).
MeshPtr Ribbon(const HeightField& field, std::span<const Vec2> path, float halfWidth,
               std::span<const RibbonStop> profile, float lift, bool level);

}  // namespace rl::content
