/*
 * Makes boulders out of roughened spheres, scatters stones round a point and sets them on the
 * ground. A Stone carries place, size and turn from the scattering to the placing, which shares
 * the stones out among a few instanced meshes and gives each its own collider object. Drawing and
 * hits are thus separate, and a change to a boulder's shape must be carried over to the collider's
 * figures.
 */
#include "content/kit/rocks.h"

#include <random>
#include <string>

#include "content/kit/lumps.h"
#include "content/kit/shapes.h"
#include "content/sounds/sounds.h"
#include "mission/hit_receivers.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"

namespace rl::content {

namespace {
constexpr int kKinds = 3;
}  // namespace

MeshPtr BoulderMesh(int seed, Color stone, Color lichen, bool far) {
    // Far off a stone is a few pixels across: the same lump on a coarser sphere.
    Mesh m = far ? shapes::Sphere(1, 3, 6, stone) : shapes::Sphere(1, 5, 8, stone);
    // Flattened a little and sheared, then broken up so no two kinds share an outline.
    for (Vec3& p : m.positions) p = {p.x * 1.15f + p.y * 0.15f, p.y * 0.72f, p.z * 0.95f};
    Roughen(m, {.amount = 0.3f, .seed = seed});
    Roughen(m, {.amount = 0.12f, .seed = seed + 7});
    for (size_t i = 0; i < m.positions.size(); ++i) {
        // Lichen in patches on the flanks; tops catch the light.
        const Vec3& p = m.positions[i];
        // `patch` runs from 0 to 1 and the flank factor falls with height, so lichen needs |p.y|
        // below 0.55: at 0.6 the product is at most 0.4 and the stone stays bare.
        const float patch = std::sin(p.x * 3.1f + p.z * 2.3f + static_cast<float>(seed)) * 0.5f + 0.5f;
        const float flank = 1 - std::abs(p.y);
        const Color c = patch * flank > 0.45f ? lichen : stone;
        m.colors[i] = {c.r, c.g, c.b, 1};
    }
    // The limits are heights about the sphere's centre, so this comes before the lift below, and
    // after the loop above, which overwrites the colours.
    ShadeByHeight(m, -0.7f, 0.7f, Color{0.62f, 0.62f, 0.66f, 1}, Color{1.08f, 1.08f, 1.06f, 1});
    for (Vec3& p : m.positions) p.y += 0.45f;  // rests on the ground with its foot sunk in
    auto out = std::make_shared<Mesh>(std::move(m));
    out->name = far ? "boulder_far" : "boulder";
    out->RecalculateNormals();
    return out;
}

std::vector<Stone> Outcrop(Vec2 centre, float radius, int count, float biggest, int seed) {
    std::mt19937 rng(static_cast<unsigned>(seed));
    std::uniform_real_distribution<float> u(0, 1);
    std::vector<Stone> out;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(std::max(1, count - 1));
        // The first stone has t = 0 and stands exactly at the centre; the last lies 0.6 to 1
        // radius out, at 0.28 to 0.42 of `biggest`. Every stone takes five draws in a fixed order,
        // so one more draw would change all the stones after it.
        const float a = u(rng) * 6.2831853f, r = radius * std::sqrt(t) * (0.6f + 0.4f * u(rng));
        out.push_back({centre + Vec2(std::cos(a), std::sin(a)) * r,
                       biggest * (1 - 0.65f * t) * (0.8f + 0.4f * u(rng)), u(rng) * 360,
                       (u(rng) - 0.5f) * 30});
    }
    return out;
}

void PlaceStones(Runtime& rt, std::string_view name, const HeightField& field,
                 const std::vector<Stone>& stones, Color stone, Color lichen, std::string_view impactSound) {
    GameObject& group = rt.CreateObject(std::string(name));
    InstancedRenderer* kinds[kKinds];
    for (int k = 0; k < kKinds; ++k) {
        GameObject& o = rt.CreateObject(std::string(name) + "Kind" + std::to_string(k + 1));
        o.transform().SetParent(&group.transform(), false);
        kinds[k] = &o.AddComponent<InstancedRenderer>();
        kinds[k]->mesh = BoulderMesh(61 + 13 * k, stone, lichen);
        kinds[k]->farMesh = BoulderMesh(61 + 13 * k, stone, lichen, true);
        kinds[k]->farDistance = 90;
        kinds[k]->cullDistance = 700;
    }
    for (size_t i = 0; i < stones.size(); ++i) {
        const Stone& s = stones[i];
        // Set on the lowest ground under it, so no side floats on a slope.
        float y = field.SampleHeight(s.at.x, s.at.y);
        for (Vec2 d : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
            y = std::min(y, field.SampleHeight(s.at.x + d.x * s.size * 0.5f, s.at.y + d.y * s.size * 0.5f));
        const Vec3 at{s.at.x, y - s.size * 0.08f, s.at.y};
        // The mesh is about 2 units across, so half the size scales it to the stone's width. Near
        // and far meshes share these instances.
        kinds[i % kKinds]->instances.push_back(
            shapes::Place(at, {s.tilt, s.yawDeg, s.tilt * 0.5f}, Vec3(s.size * 0.5f)));
        GameObject& c = rt.CreateObject(std::string(name) + "Stone" + std::to_string(i + 1));
        c.transform().SetParent(&group.transform(), false);
        // The mesh's centre was lifted by 0.45, which at half scale is 0.225 of the size, so the
        // sphere sits at the middle of the visible rock.
        c.transform().SetPosition(at + Vec3(0, s.size * 0.22f, 0));
        c.AddComponent<SphereCollider>().radius = s.size * 0.45f;
        c.AddComponent<Hit_Normal>().Sounds = {Sound(impactSound)};
    }
    for (InstancedRenderer* k : kinds) k->MarkChanged();
}

}  // namespace rl::content
