#pragma once
// The kit's soft solids: a sphere pushed in and out by noise so a crown reads as clumps of leaves and a
// stone as weathered, and the vertex paint that shades them by height. Shared corners move together,
// so a roughened surface stays closed.
#include <optional>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace rl::content {

// What Roughen reads its noise of: a vertex's direction from the origin, in units of `radius` (a
// lump keeps its own shape at any size), or its place in the mesh (pieces of one model side by side
// are broken up each differently).
enum class RoughNoise { OfDirection, OfPlace };

// Every vertex pushed out along its offset from the origin (OfPlace: from `centre`) by up to
// `amount` of it, in or out.
struct Roughening {
    RoughNoise noise = RoughNoise::OfPlace;
    float amount = 0;
    int seed = 0;
    float radius = 1;  // OfDirection
    Vec3 centre{0};    // OfPlace
};
void Roughen(Mesh& m, const Roughening& r);

// A roughened sphere of one colour; with `under`, its lower vertices shade towards that colour, as
// the inside of a crown lies in its own shadow.
struct LumpDef {
    float radius = 1;
    int rings = 3, segments = 6;
    Color color{};
    std::optional<Color> under{};
    Roughening rough{};
};
Mesh Lump(const LumpDef& l);

// Vertex colours from `low` at `bottom` to `high` at `top` (y of the mesh), multiplied into the
// colours there: cheap shading that darkens the underside of crowns and rocks.
void ShadeByHeight(Mesh& m, float bottom, float top, Color low, Color high);

// `m` as a shared mesh named for the state dump, its normals worked out from its faces.
MeshPtr FinishedMesh(Mesh&& m, const char* name);

}  // namespace rl::content
