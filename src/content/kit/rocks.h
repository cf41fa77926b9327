#pragma once
// Boulders for outcrops and field stones: jagged lumps of rock, with the collider and the impact a
// bullet meets, drawn as a few instanced kinds.
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/heightfield.h"
#include "platform/render/mesh.h"

namespace rl {
class Runtime;
}  // namespace rl

namespace rl::content {

// A boulder about 2 units across, resting on y = 0 (its lower part sunk below), with lighter tops
// and darker, lichen-tinted flanks.
MeshPtr BoulderMesh(int seed, Color stone, Color lichen, bool far = false);

struct Stone {
    Vec2 at;       // on the ground plane
    float size;    // about its width
    float yawDeg;  // turned about up
    float tilt;    // degrees off level
};

// Stones gathered into an outcrop round `centre`: `count` of them, biggest in the middle.
std::vector<Stone> Outcrop(Vec2 centre, float radius, int count, float biggest, int seed);

// Draws `stones` on the ground of `field` (three kinds of boulder in one draw each) and gives
// each a collider whose hit plays `impactSound`, so bullets strike rock rather than pass through.
void PlaceStones(Runtime& rt, std::string_view name, const HeightField& field,
                 const std::vector<Stone>& stones, Color stone, Color lichen, std::string_view impactSound);

}  // namespace rl::content
