/*
 * Builds solid meshes by sweeping a cross-section along +Z, and reworks finished meshes by shading
 * their vertex colours or dropping triangles. Loft fills in rings between the given sections,
 * stitches them into a smooth side and closes both ends with Cap; Tube is a Loft of two round
 * sections. Triangles are wound so that cross(b - a, c - a) points out of the solid, and FacingAny
 * relies on that. Grain and Occlude multiply the colours already there, so a repeated call adds to
 * the effect.
 */
#include "content/rifles/rifle_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/mesh_shapes.h"

namespace rl::content::rifle_geometry {

namespace {
constexpr float kTau = 6.2831853f;

// The point of the superellipse |x|^n + |y|^n = 1 at angle `a`.
void Superellipse(float a, float n, float& x, float& y) {
    // The exponent 2 / n makes |x|^n equal cos squared, so the two terms add up to 1. With n = 2
    // this is the plain circle; with n = 4 the point at 45 degrees moves out from 0.707 to 0.841
    // on both axes.
    const float c = std::cos(a), s = std::sin(a), e = 2 / n;
    x = std::copysign(std::pow(std::abs(c), e), c);
    y = std::copysign(std::pow(std::abs(s), e), s);
}

// Closes an end with a fan round the ring's average point. The ring is copied into new vertices so
// that the flat normal does not disturb the side's smooth ones. `front` picks the winding: base,
// a, b follows the rising angle and faces +Z, the other order faces -Z.
void Cap(Mesh& m, const std::vector<Vec3>& ring, Vec3 normal, Color color, bool front) {
    Vec3 centre(0);
    for (const Vec3& p : ring) centre += p;
    centre /= static_cast<float>(ring.size());
    const uint32_t base = static_cast<uint32_t>(m.positions.size());
    m.positions.push_back(centre);
    for (const Vec3& p : ring) m.positions.push_back(p);
    for (size_t i = 0; i <= ring.size(); ++i) {
        m.normals.push_back(normal);
        m.colors.push_back(ToVec4(color));
    }
    const uint32_t n = static_cast<uint32_t>(ring.size());
    for (uint32_t k = 0; k < n; ++k) {
        const uint32_t a = base + 1 + k, b = base + 1 + (k + 1) % n;
        if (front)
            m.indices.insert(m.indices.end(), {base, a, b});
        else
            m.indices.insert(m.indices.end(), {base, b, a});
    }
}
}  // namespace

Mesh Loft(std::initializer_list<Section> sections, int sides, float squareness, Color color, float step) {
    std::vector<Section> rings;
    const Section* prev = nullptr;
    for (const Section& s : sections) {
        if (prev) {
            // A gap of 0.05 with step 0.02 gives ceil(2.5) = 3 parts, so two rings are added, at
            // the thirds. The default step gives 1 part and adds none.
            const int fill = static_cast<int>(std::ceil((s.z - prev->z) / step));
            for (int i = 1; i < fill; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(fill);
                auto mix = [t](float a, float b) { return a + (b - a) * t; };
                rings.push_back({mix(prev->z, s.z), mix(prev->y, s.y), mix(prev->halfWidth, s.halfWidth),
                                 mix(prev->halfHeight, s.halfHeight), mix(prev->x, s.x)});
            }
        }
        rings.push_back(s);
        prev = &s;
    }

    Mesh side;
    std::vector<std::vector<Vec3>> points;
    for (const Section& r : rings) {
        std::vector<Vec3>& ring = points.emplace_back();
        for (int k = 0; k < sides; ++k) {
            float x, y;
            // The half step lays an edge rather than a corner across angle 0, which gives squarish
            // sections an upright flat on the +X side.
            Superellipse(kTau * (static_cast<float>(k) + 0.5f) / static_cast<float>(sides), squareness, x, y);
            ring.push_back({r.x + x * r.halfWidth, r.y + y * r.halfHeight, r.z});
        }
        for (const Vec3& p : ring) {
            side.positions.push_back(p);
            side.colors.push_back(ToVec4(color));
        }
    }
    const uint32_t n = static_cast<uint32_t>(sides);
    for (uint32_t i = 0; i + 1 < rings.size(); ++i)
        for (uint32_t k = 0; k < n; ++k) {
            // The modulo joins the last point to the first. This order faces outwards only while z
            // rises from ring to ring.
            const uint32_t a = i * n + k, b = i * n + (k + 1) % n, c = a + n, d = b + n;
            side.indices.insert(side.indices.end(), {a, b, c, b, d, c});
        }
    // The side's normals must exist before Cap appends its own, or normals and positions would no
    // longer line up.
    side.RecalculateNormals();
    Cap(side, points.front(), {0, 0, -1}, color, false);
    Cap(side, points.back(), {0, 0, 1}, color, true);
    return side;
}

Mesh Tube(float radius, float length, int sides, Color color, float endRadius) {
    if (endRadius < 0) endRadius = radius;
    return Loft({{0, 0, radius, radius}, {length, 0, endRadius, endRadius}}, sides, 2, color);
}

void Grain(Mesh& m, float seed) {
    for (size_t i = 0; i < m.positions.size(); ++i) {
        const Vec3 p = m.positions[i];
        const float wave = std::sin(p.y * 160 + 5 * std::sin(p.z * 11 + seed) + seed * 3);
        const float figure = std::sin(p.z * 37 + p.x * 90 + seed);
        // The factor stays between 0.77 and 1.03. It is applied per vertex, so it shows only as
        // finely as the loft's rings are spaced.
        const float f = 0.9f + 0.09f * wave + 0.04f * figure;
        Vec4& c = m.colors[i];
        c = Vec4(Vec3(c) * f, c.w);
    }
}

void Occlude(Mesh& m) {
    for (size_t i = 0; i < m.positions.size() && i < m.normals.size(); ++i) {
        // The factor is 1 for a normal pointing straight up, 0.91 for a level one and 0.82 for one
        // pointing straight down.
        const float f = 0.82f + 0.18f * (m.normals[i].y * 0.5f + 0.5f);
        Vec4& c = m.colors[i];
        c = Vec4(Vec3(c) * f, c.w);
    }
}

Mesh FacingAny(const Mesh& m, std::span<const Vec3> eyes, float margin) {
    // The eyes in runs of neighbours, each inside a ball: a triangle facing away from the whole ball
    // by more than rounding can move a dot product faces away from every eye in it, so a run is asked
    // eye by eye only when its ball says some eye might see the triangle. The answer is the same.
    struct Run {
        size_t first, count;
        Vec3 centre;
        float radius;
    };
    constexpr size_t kRunLength = 32;
    std::vector<Run> runs;
    for (size_t first = 0; first < eyes.size(); first += kRunLength) {
        const auto run = eyes.subspan(first, std::min(kRunLength, eyes.size() - first));
        Vec3 lo = run[0], hi = run[0];
        for (const Vec3& e : run) {
            lo = glm::min(lo, e);
            hi = glm::max(hi, e);
        }
        const Vec3 centre = (lo + hi) * 0.5f;
        float radius = 0;
        for (const Vec3& e : run) radius = std::max(radius, glm::length(e - centre));
        runs.push_back({first, run.size(), centre, radius * 1.001f + 1e-4f});
    }
    // Only the index list shrinks; the vertices all stay. With no eyes there are no runs, and
    // every triangle is dropped.
    Mesh out = m;
    out.indices.clear();
    for (size_t k = 0; k + 2 < m.indices.size(); k += 3) {
        const Vec3 a = m.positions[m.indices[k]], b = m.positions[m.indices[k + 1]],
                   c = m.positions[m.indices[k + 2]];
        // Clockwise is the front: this normal points to the side the triangle is seen from.
        const Vec3 n = math::Normalized(glm::cross(b - a, c - a));
        // Lowering the plane by the margin keeps near misses: with margin 0.05, an eye 0.03 behind
        // the triangle still counts as seeing it, one 0.06 behind does not.
        const float plane = glm::dot(n, a) - margin;
        bool facing = false;
        for (const Run& run : runs) {
            if (glm::dot(n, run.centre) + run.radius <= plane) continue;
            for (size_t e = run.first; !facing && e < run.first + run.count; ++e)
                facing = glm::dot(n, eyes[e]) > plane;
            if (facing) break;
        }
        if (facing) out.indices.insert(out.indices.end(), {m.indices[k], m.indices[k + 1], m.indices[k + 2]});
    }
    return out;
}

}  // namespace rl::content::rifle_geometry
