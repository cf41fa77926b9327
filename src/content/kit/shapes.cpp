/*
 * Builds simple solids by handing triangles one at a time to a shared helper, which settles their
 * winding. A shape only has to give the corners and a rough outward direction, so the order of its
 * corners doesn't matter. No two triangles share a vertex: each keeps its own flat normal, and
 * code that moves vertices must move those at one place alike or the surface tears.
 */
#include "content/kit/shapes.h"

#include <cmath>

#include "platform/render/mesh_shapes.h"

namespace rl::content::shapes {

namespace {

// Adds a triangle that faces away from `inside`.
void Tri(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Color color) {
    const Vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, outward) < 0) std::swap(b, c);
    const uint32_t base = static_cast<uint32_t>(m.positions.size());
    // `n` still belongs to the order before the swap, so it is negated in the same case. Only the
    // sign against `outward` counts, which therefore needn't be of unit length.
    const Vec3 fn = math::Normalized(glm::dot(n, outward) < 0 ? -n : n);
    for (Vec3 p : {a, b, c}) {
        m.positions.push_back(p);
        m.normals.push_back(fn);
        m.colors.push_back(ToVec4(color));
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

}  // namespace

Mesh Box(Vec3 size, Color color) {
    Mesh m;
    const Vec3 h = size * 0.5f;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float s : {-1.f, 1.f}) {
            const Vec3 n = axes[a] * s;
            const Vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            const Vec3 c = n * h;
            const Vec3 du = u * h, dv = v * h;
            Tri(m, c - du - dv, c + du - dv, c + du + dv, n, color);
            Tri(m, c - du - dv, c + du + dv, c - du + dv, n, color);
        }
    return m;
}

namespace {
Mesh Round(float radius, float height, int segments, Color color, float topRadius, bool ends) {
    // A negative top radius means a straight side. Zero makes a cone, whose second side triangle
    // and top cap would have no area and are left out below.
    if (topRadius < 0) topRadius = radius;
    Mesh m;
    const float step = 6.2831853f / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        const Vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
        const Vec3 b0 = d0 * radius, b1 = d1 * radius;
        const Vec3 t0 = d0 * topRadius + Vec3(0, height, 0), t1 = d1 * topRadius + Vec3(0, height, 0);
        // The middle of the segment, level with the ground, is hint enough for a sloping side too.
        // It needs at least three segments: with two, d0 and d1 cancel out.
        const Vec3 out = math::Normalized(d0 + d1);
        Tri(m, b0, b1, t1, out, color);
        if (topRadius > 0) Tri(m, b0, t1, t0, out, color);
        if (!ends) continue;
        Tri(m, Vec3(0), b1, b0, Vec3(0, -1, 0), color);
        if (topRadius > 0) Tri(m, Vec3(0, height, 0), t0, t1, Vec3(0, 1, 0), color);
    }
    return m;
}
}  // namespace

Mesh Cylinder(float radius, float height, int segments, Color color, float topRadius) {
    return Round(radius, height, segments, color, topRadius, true);
}

Mesh Tube(float radius, float height, int segments, Color color, float topRadius) {
    return Round(radius, height, segments, color, topRadius, false);
}

Mesh Sphere(float radius, int rings, int segments, Color color) {
    Mesh m;
    auto P = [&](int r, int s) {
        const float th = 3.1415926f * static_cast<float>(r) / static_cast<float>(rings);
        const float ph = 6.2831853f * static_cast<float>(s) / static_cast<float>(segments);
        return Vec3(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)) * radius;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = P(r, s), b = P(r + 1, s), c = P(r + 1, s + 1), d = P(r, s + 1);
            const Vec3 out = a + b + c + d;
            // At the top pole a and d are one point, and at the bottom pole b and c are, so each
            // end ring keeps one triangle per segment. Sphere(1, 3, 6) has 6 + 12 + 6 = 24; fewer
            // than two rings would leave nothing.
            if (r > 0) Tri(m, a, c, d, out, color);
            if (r < rings - 1) Tri(m, a, b, c, out, color);
        }
    return m;
}

Mesh Disc(float radius, int segments, Color color) {
    Mesh m;
    const float step = 6.2831853f / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        Tri(m, Vec3(0), Vec3(std::cos(a0), 0, std::sin(a0)) * radius,
            Vec3(std::cos(a1), 0, std::sin(a1)) * radius, Vec3(0, 1, 0), color);
    }
    return m;
}

Mesh Polygon(std::span<const Vec3> corners, Vec3 outward, Color color) {
    Mesh m;
    // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3), and fewer than three
    // give an empty mesh. The fan is why the outline must be convex.
    for (size_t i = 2; i < corners.size(); ++i)
        Tri(m, corners[0], corners[i - 1], corners[i], outward, color);
    return m;
}

// Scale applies first, then the turn, then the move, so a stretch follows the mesh's own axes and
// a solid with its foot at the origin turns about that foot.
Mat4 Place(Vec3 position, Vec3 eulerDeg, Vec3 scale) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(math::Euler(eulerDeg)) *
           glm::scale(Mat4(1), scale);
}

}  // namespace rl::content::shapes
