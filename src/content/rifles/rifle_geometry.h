#pragma once
// The solids the rifle models are made of: lofts (a cross-section swept along +Z, round for
// barrels and scope tubes, squarish for stocks and receivers) and the colouring that makes them
// read as blued steel or wood.
#include <initializer_list>
#include <span>

#include "platform/render/mesh.h"

namespace rl::content::rifle_geometry {

// A cross-section at `z`, centred at (x, y), `halfWidth` across and `halfHeight` up.
struct Section {
    float z, y, halfWidth, halfHeight, x = 0;
};

// A solid through `sections` (z rising), its sides smooth and its two ends capped flat. `squareness`
// 2 is an ellipse, higher values square the corners off. Sections further apart than `step` are
// filled in between, so the surface has rings enough for the colour to vary along it.
Mesh Loft(std::initializer_list<Section> sections, int sides, float squareness, Color color,
          float step = 1e9f);
// A round tube along +Z from z = 0 to `length`, `endRadius` at the far end.
Mesh Tube(float radius, float length, int sides, Color color, float endRadius = -1);

// Wood: grain running along the length, a little wavy, and darker toward the butt's edges.
void Grain(Mesh& m, float seed);
// Light from above and shade below, baked into the colours so that the undersides read dark
// even where the light is flat on them.
void Occlude(Mesh& m);

// `m` less the triangles that face away from every one of `eyes` (points in the mesh's space) by more
// than `margin`. Back faces are never drawn, so from those places, and from anywhere within `margin`
// of the shapes they span, it looks the same with fewer triangles.
Mesh FacingAny(const Mesh& m, std::span<const Vec3> eyes, float margin);

}  // namespace rl::content::rifle_geometry
