#pragma once
// Simple solids that content and tests build scenes from. Triangles face outwards.
#include "platform/render/mesh.h"

namespace rl {

// A colour as a mesh's vertex colour.
inline Vec4 ToVec4(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Adds triangle a b c of `m`'s vertices, wound clockwise as seen from the side `facing` points to
// (the engine's front faces).
void AddFacing(Mesh& m, uint32_t a, uint32_t b, uint32_t c, Vec3 facing);

// A box centred on the origin, one colour, with flat normals per face.
MeshPtr MakeBox(Vec3 size, Color color = {});
// A cone or cylinder along +Y from y = 0 to `height` with `sides` faces (tree trunks and crowns).
MeshPtr MakeCone(float bottomRadius, float topRadius, float height, int sides, Color color = {});

}  // namespace rl
