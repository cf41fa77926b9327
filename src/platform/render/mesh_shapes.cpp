/*
 * Builds boxes and cones as fresh meshes, vertices first and then triangles that refer to them by
 * index. Each triangle goes through AddFacing with the direction it should face, so the builders
 * need not work out the winding themselves. Corners are shared within a face but not between a
 * box's faces, which keeps its edges hard.
 */
#include "platform/render/mesh_shapes.h"

#include <algorithm>
#include <cmath>

namespace rl {

void AddFacing(Mesh& m, uint32_t a, uint32_t b, uint32_t c, Vec3 facing) {
    const Vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    // The cross product of a clockwise triangle points to the viewer; if it points away from
    // facing, swapping two corners turns the triangle over.
    if (glm::dot(n, facing) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

MeshPtr MakeBox(Vec3 size, Color color) {
    auto m = std::make_shared<Mesh>();
    m->name = "box";
    const Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            Vec3 n(0);
            n[axis] = sign;
            Vec3 u(0), v(0);
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            const auto base = static_cast<uint32_t>(m->positions.size());
            for (Vec2 c : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
                // For size (2, 4, 6) and the +X face, h is (1, 2, 3) and the corner (-1, -1) lands
                // at (1, -2, -3).
                m->positions.push_back(h * (n + u * c.x + v * c.y));
                m->normals.push_back(n);
                m->colors.push_back(ToVec4(color));
                m->uvs.push_back((c + 1.f) * 0.5f);
            }
            AddFacing(*m, base, base + 1, base + 2, n);
            AddFacing(*m, base, base + 2, base + 3, n);
        }
    return m;
}

MeshPtr MakeCone(float r0, float r1, float height, int sides, Color color) {
    auto m = std::make_shared<Mesh>();
    m->name = "cone";
    sides = std::max(3, sides);
    // How far the side's normal tilts up: radii 2 and 1 over height 2 give 0.5, at right angles to
    // a side that goes 1 in for 2 up. The floor on height avoids dividing by zero.
    const float slope = (r0 - r1) / std::max(height, 1e-4f);
    // Runs to sides inclusive, so the first pair of vertices is repeated at the end and the loops
    // below need no wrap-around. Bottom vertices have even indices, top ones odd.
    for (int i = 0; i <= sides; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(sides) * 6.2831853f;
        const Vec3 dir{std::cos(a), 0, std::sin(a)};
        const Vec3 n = math::Normalized(dir + Vec3(0, slope, 0));
        m->positions.push_back(dir * r0);
        m->positions.push_back(dir * r1 + Vec3(0, height, 0));
        m->normals.insert(m->normals.end(), {n, n});
        m->colors.insert(m->colors.end(), {ToVec4(color), ToVec4(color)});
    }
    for (int i = 0; i < sides; ++i) {
        const auto b = static_cast<uint32_t>(i * 2);
        const Vec3 out = m->normals[b];
        AddFacing(*m, b, b + 1, b + 2, out);
        // With a pointed top, b + 1 and b + 3 coincide and this triangle would have no area.
        if (r1 > 0) AddFacing(*m, b + 1, b + 3, b + 2, out);
    }
    if (r0 > 0) {  // the bottom cap, seen from below
        const auto centre = static_cast<uint32_t>(m->positions.size());
        m->positions.push_back(Vec3(0));
        m->normals.push_back({0, -1, 0});
        m->colors.push_back(ToVec4(color));
        for (int i = 0; i < sides; ++i) {
            const auto b = static_cast<uint32_t>(i * 2);
            AddFacing(*m, centre, b, b + 2, {0, -1, 0});
        }
    }
    return m;
}

}  // namespace rl
