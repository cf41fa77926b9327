/*
 * Turns a few control points into a smooth line, measures how far a place lies from such a line
 * and lays a coloured strip along it. A Vec2 here is a place on the ground plane, its y standing
 * for world Z. The list SmoothPath returns can be handed to the other two, and no state is kept
 * between calls.
 */
#include "content/kit/ribbon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rl::content {

// Each gap gives its start and the samples inside it, while its end comes from the next gap, so no
// control is doubled. A single control comes back as one point.
std::vector<Vec2> SmoothPath(std::span<const Vec2> c, float step) {
    std::vector<Vec2> out;
    if (c.empty()) return out;
    auto at = [&](int i) { return c[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(c.size()) - 1))]; };
    for (int i = 0; i + 1 < static_cast<int>(c.size()); ++i) {
        // Catmull-Rom between c[i] and c[i + 1].
        const Vec2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // A gap 10 long with a step of 3 gives n = 3, sampled at t = 0, 1/3 and 2/3. A gap shorter
        // than `step` still gives its start.
        const int n = std::max(1, static_cast<int>(glm::length(p2 - p1) / step));
        for (int k = 0; k < n; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(n), t2 = t * t, t3 = t2 * t;
            out.push_back(0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                                  (3.f * p1 - p0 - 3.f * p2 + p3) * t3));
        }
    }
    out.push_back(c.back());
    return out;
}

float DistanceToPath(std::span<const Vec2> path, Vec2 p, float* along) {
    float best = std::numeric_limits<float>::max(), bestAlong = 0, run = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec2 a = path[i], ab = path[i + 1] - a;
        const float len2 = glm::dot(ab, ab), len = std::sqrt(len2);
        const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0;
        const float d = glm::length(p - (a + ab * t));
        // For the path (0,0), (10,0), (10,10) and p = (12,4), the first leg gives 4.47 at 10
        // along, then the second gives 2 at 10 + 4 = 14. On a tie the earlier leg stays.
        if (d < best) best = d, bestAlong = run + t * len;
        run += len;
    }
    if (path.size() == 1) best = glm::length(p - path[0]);
    if (along) *along = bestAlong;
    return best;
}

MeshPtr Ribbon(const HeightField& field, std::span<const Vec2> path, float halfWidth,
               std::span<const RibbonStop> profile, float lift, bool level) {
    auto m = std::make_shared<Mesh>();
    if (path.size() < 2 || profile.size() < 2) return m;
    const auto columns = static_cast<uint32_t>(profile.size());
    for (size_t i = 0; i < path.size(); ++i) {
        // The direction spans both neighbours, so the strip's edge turns evenly at a bend; an end
        // point has just its one leg.
        const Vec2 ahead = path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0];
        const Vec2 dir = glm::length(ahead) > 0 ? glm::normalize(ahead) : Vec2(1, 0);
        const Vec2 left(-dir.y, dir.x);
        const float centreY = field.SampleHeight(path[i].x, path[i].y) + lift;
        for (const RibbonStop& s : profile) {
            const Vec2 p = path[i] - left * (s.across * halfWidth);
            const float y = level ? centreY : field.SampleHeight(p.x, p.y) + lift;
            m->positions.push_back({p.x, y, p.y});
            m->normals.push_back(level ? math::kUp : field.NormalAt(p.x, p.y));
            m->colors.push_back({s.color.r, s.color.g, s.color.b, s.color.a});
        }
    }
    for (uint32_t r = 0; r + 1 < path.size(); ++r)
        for (uint32_t k = 0; k + 1 < columns; ++k) {
            // Vertices lie row by row, so a + columns is the same colour line at the next path
            // point.
            const uint32_t a = r * columns + k, b = a + 1, c = a + columns, d = c + 1;
            // Facing up whichever way the path turns: wound by the same rule as the terrain.
            const Vec3 n = glm::cross(m->positions[c] - m->positions[a], m->positions[b] - m->positions[a]);
            if (n.y >= 0)
                m->indices.insert(m->indices.end(), {a, c, b, b, c, d});
            else
                m->indices.insert(m->indices.end(), {a, b, c, b, d, c});
        }
    m->name = "ribbon";
    return m;
}

}  // namespace rl::content
