#pragma once
// Simple solids that content and tests build scenes from. Triangles face outwards.
#include "platform/render/mesh.h"

namespace rl {

// A box centred on the origin, one colour, with flat normals per face.
MeshPtr MakeBox(Vec3 size, Color color = {});
// A cone or cylinder along +Y from y = 0 to `height` with `sides` faces (tree trunks and crowns).
MeshPtr MakeCone(float bottomRadius, float topRadius, float height, int sides, Color color = {});

}  // namespace rl
