/*
 * Builds noise-roughened spheres, tints vertices and wraps finished meshes for sharing. Roughen
 * moves positions only, so FinishedMesh, which works out the normals, belongs after the last
 * change of shape. ShadeByHeight multiplies into the colours already there, so repeated calls
 * compound.
 */
#include "content/kit/lumps.h"

#include "content/kit/paint.h"
#include "content/kit/shapes.h"

namespace rl::content {

void Roughen(Mesh& m, const Roughening& r) {
    if (r.amount <= 0) return;
    // Noise of 0.5 leaves a vertex in place; with amount 0.2, noise of 0.75 scales its offset by
    // 1.1.
    const auto push = [&](float n) { return 1 + r.amount * (2 * n - 1); };
    for (Vec3& p : m.positions) {
        if (r.noise == RoughNoise::OfDirection) {
            const Vec3 d = p / r.radius;
            p *= push(
                paint::Noise(Vec2(d.x * 1.7f + d.y * 0.9f, d.z * 1.7f - d.y * 0.6f) + Vec2(3.1f), r.seed));
        } else {
            const Vec3 d = p - r.centre;
            p = r.centre +
                d * push(paint::Noise(Vec2(p.x * 2.7f + p.z * 1.9f, p.y * 2.3f - p.z * 1.1f), r.seed));
        }
    }
}

Mesh Lump(const LumpDef& l) {
    Mesh m = shapes::Sphere(l.radius, l.rings, l.segments, l.color);
    Roughen(m, l.rough);
    if (l.under)
        for (size_t i = 0; i < m.positions.size(); ++i) {
            // Heights are read after roughening and can pass the radius, hence the clamp: y =
            // radius gives 0, y = 0 gives 0.5, y = -radius gives 1, fully `under`.
            const float shade = math::Clamp01(0.5f - m.positions[i].y / l.radius * 0.5f);
            const Color c = paint::Mix(l.color, *l.under, shade);
            m.colors[i] = {c.r, c.g, c.b, c.a};
        }
    return m;
}

void ShadeByHeight(Mesh& m, float bottom, float top, Color low, Color high) {
    // A mesh without vertex colours is left unchanged.
    for (size_t i = 0; i < m.positions.size() && i < m.colors.size(); ++i) {
        const float t = math::InverseLerp(bottom, top, m.positions[i].y);
        const Color k = paint::Mix(low, high, t);
        m.colors[i] *= Vec4(k.r, k.g, k.b, 1);
    }
}

MeshPtr FinishedMesh(Mesh&& m, const char* name) {
    auto out = std::make_shared<Mesh>(std::move(m));
    out->name = name;
    out->RecalculateNormals();
    return out;
}

}  // namespace rl::content
