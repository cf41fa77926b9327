#pragma once
// Simple solids with vertex colours and outward faces: the pieces every procedural model is built of
// (trees, rocks, animals, rifles, props). The engine's own primitives are platform/render/mesh_shapes.h.
#include <span>

#include "platform/render/mesh.h"

namespace rl::content::shapes {

// Centred on the origin.
Mesh Box(Vec3 size, Color color);
// Upright along +Y from y = 0 to y = height; `top` < radius makes a tapered trunk, 0 a cone.
Mesh Cylinder(float radius, float height, int segments, Color color, float topRadius = -1);
// A cylinder's side alone, for ends nobody sees: a trunk's foot in the ground and its top in the
// crown, the underside of a far tree's cone.
Mesh Tube(float radius, float height, int segments, Color color, float topRadius = -1);
Mesh Sphere(float radius, int rings, int segments, Color color);
// A flat disc facing up at y = 0.
Mesh Disc(float radius, int segments, Color color);
// A flat convex polygon (corners in order, either way round) facing `outward`.
Mesh Polygon(std::span<const Vec3> corners, Vec3 outward, Color color);

// `m` placed by a translation, an Euler rotation (degrees) and a scale.
Mat4 Place(Vec3 position, Vec3 eulerDeg = Vec3(0), Vec3 scale = Vec3(1));

}  // namespace rl::content::shapes
