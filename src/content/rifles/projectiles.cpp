/*
 * Makes the recipes for the objects a shot brings into the scene. Each public function returns a
 * Prefab around a builder, which creates the object on the runtime it is given. Meshes are kept in
 * statics inside the builders, so they are made on first use and shared by later copies. A bullet
 * carries its ground and water impacts, and a casing its dust, while flesh and fur impacts are
 * asked for separately. Impacts get their shape from Burst and their life and growth from Effect;
 * HitSound is added just to flesh and ground.
 */
#include "content/rifles/projectiles.h"

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "content/kit/shapes.h"
#include "content/rifles/rifle_models.h"
#include "content/sounds/sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render.h"
#include "platform/store/prefs.h"
#include "shooting/as_bullet.h"
#include "shooting/scope_extras.h"
#include "state/pref_keys.h"

namespace rl::content {

namespace {
using shapes::Place;

// Takes the mesh by value and moves it into shared ownership, so callers with a finished mesh
// should move it in.
MeshPtr Shared(Mesh m, const char* name) {
    auto p = std::make_shared<Mesh>(std::move(m));
    p->name = name;
    return p;
}

// A burst of small chips around the hit point, thrown along the effect's forward axis.
MeshPtr Burst(Color a, Color b, float size, int count, int seed, const char* name) {
    // The seed fixes the shape: the same arguments give the same burst.
    std::mt19937 gen(static_cast<unsigned>(seed));
    const auto u = [](std::mt19937& g) { return Random::Between(g, -1, 1); };
    Mesh m;
    for (int i = 0; i < count; ++i) {
        // One draw sets both colour and size: t = 0 gives colour `a` and a chip of 0.15 times
        // `size`, t = 1 gives colour `b` and 0.35 times.
        const float t = (u(gen) + 1) * 0.5f;
        const Color c{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
        // Sideways the chips spread both ways, but z stays between 0.2 and 2.2 times `size`, so
        // their centres lie in front of the hit point. For a size of 0.25 that is 0.05 to 0.55.
        const Vec3 at{u(gen) * size, u(gen) * size, (u(gen) + 1.2f) * size};
        const float s = size * (0.15f + 0.2f * t);
        m.Append(shapes::Box(Vec3(s), c), Place(at, {u(gen) * 180, u(gen) * 180, 0}));
    }
    return Shared(std::move(m), name);
}

void HitSound(GameObject& o, const char* clip) {
    auto& src = o.AddComponent<AudioSource>();
    src.clip = Sound(clip);
    src.spatialBlend = 1;
    src.minDistance = 5;
    // The setting is read as the effect is built, so a change applies from the next hit. Any value
    // but 1 mutes.
    src.mute = PlayerPrefs::GetInt(keys::FX) != 1;
}

// Shared base of the impact effects: an unlit mesh, with its lifetime and growth handed to
// ParticleSetting. The default `grow` of 0 is what flesh and casing dust use.
GameObject& Effect(Runtime& rt, const char* name, const MeshPtr& mesh, float life, float grow = 0) {
    GameObject& o = rt.CreateObject(name);
    Material mat;
    mat.unlit = true;
    o.AddComponent<MeshRenderer>(mesh, mat);
    auto& p = o.AddComponent<ParticleSetting>();
    p.LifeTime = life;
    p.Grow = grow;
    return o;
}
}  // namespace

Prefab BulletPrefab(Ground ground) {
    return Prefab([ground](Runtime& rt) -> GameObject& {
        // These statics are shared by bullets for both kinds of ground, so nothing that depends on
        // `ground` may go into them.
        static const MeshPtr slug =
            Shared(shapes::Cylinder(0.006f, 0.03f, 8, Color::Rgb(200, 150, 70)), "bullet");
        static const MeshPtr tracer =
            Shared(shapes::Box({0.03f, 0.03f, 2.5f}, Color{1, 0.72f, 0.3f, 0.85f}), "tracer");
        GameObject& b = rt.CreateObject("Bullet");
        b.tag = "Bullet";
        b.layer = 2;  // the bullet's own rays never see another bullet
        auto& rb = b.AddComponent<Rigidbody>();
        rb.mass = kBulletMass;
        rb.useGravity = false;  // straight flight
        rb.drag = 0;
        rb.angularDrag = 0;
        // At 300 units per second a bullet covers 6 units in one 0.02 s step, and 40 at 2000, far
        // more than its own size.
        rb.collisionDetectionMode = CollisionDetectionMode::Continuous;
        // A trigger, so the body never bounces off what its rays are about to strike.
        auto& col = b.AddComponent<SphereCollider>();
        col.radius = 0.02f;
        col.isTrigger = true;
        GameObject& s = rt.CreateObject("Slug", &b.transform());
        // The cylinder is built along y; this turns it to lie along z, the bullet's forward axis.
        s.transform().localRotation = math::Euler(90, 0, 0);
        s.AddComponent<MeshRenderer>(slug, Material{});
        // The tracer trails behind the slug, glowing.
        GameObject& t = rt.CreateObject("Tracer", &b.transform());
        // The 2.5 long box is centred here, so it spans z = -2.55 to -0.05 and ends just behind
        // the slug.
        t.transform().localPosition = {0, 0, -1.3f};
        Material glow;
        glow.unlit = true;
        glow.transparent = true;
        t.AddComponent<MeshRenderer>(tracer, glow);
        auto& bullet = b.AddComponent<AS_Bullet>();
        // The ground is fixed when the prefab is made, so a map with other ground needs its own
        // bullet prefab.
        bullet.ParticleHit = GroundImpact(ground);
        bullet.WaterHit = WaterImpact();
        return b;
    });
}

Prefab ShellPrefab() {
    return Prefab([](Runtime& rt) -> GameObject& {
        static const MeshPtr mesh = [] {
            Mesh m;
            // Turned onto z and moved back by half its 0.05 length, the casing is centred on the
            // origin and fits the box collider below.
            m.Append(shapes::Cylinder(0.0065f, 0.05f, 8, Color::Rgb(206, 164, 74)),
                     Place({0, 0, -0.025f}, {90, 0, 0}));
            return Shared(std::move(m), "shell casing");
        }();
        GameObject& s = rt.CreateObject("Shell");
        s.layer = kGunViewLayer;
        s.AddComponent<MeshRenderer>(mesh, Material{});
        auto& box = s.AddComponent<BoxCollider>();
        box.size = {0.013f, 0.013f, 0.05f};
        auto& rb = s.AddComponent<Rigidbody>();
        rb.mass = 0.01f;
        rb.collisionDetectionMode = CollisionDetectionMode::Continuous;
        auto& src = s.AddComponent<AudioSource>();
        // This source is given no clip; the clink goes to ShellDrop instead.
        src.playOnAwake = false;
        src.spatialBlend = 1;
        auto& drop = s.AddComponent<ShellDrop>();
        drop.Sounds = {Sound("shell_clink")};
        drop.ParticleHit = Prefab([](Runtime& r) -> GameObject& {
            static const MeshPtr puff =
                Burst(Color::Rgb(150, 130, 100), Color::Rgb(190, 170, 140), 0.02f, 5, 7, "casing dust");
            return Effect(r, "ShellDust", puff, 0.5f);
        });
        return s;
    });
}

Prefab FleshImpact() {
    return Prefab([](Runtime& rt) -> GameObject& {
        static const MeshPtr mesh =
            Burst(Color::Rgb(120, 10, 12), Color::Rgb(190, 30, 24), 0.12f, 14, 3, "flesh impact");
        GameObject& o = Effect(rt, "FleshImpact", mesh, 0.8f);
        HitSound(o, "impact_flesh");
        return o;
    });
}

Prefab FurImpact(Color coat, Color belly) {
    // Both colours are captured by value, so the prefab can outlive the caller's variables.
    return Prefab([coat, belly](Runtime& rt) -> GameObject& {
        // One burst per coat, made once: animals of a kind share it.
        static std::vector<std::pair<std::array<float, 6>, MeshPtr>> made;
        // Colours are compared exactly and alpha is left out, so the slightest difference in a
        // coat makes and keeps another mesh.
        const std::array<float, 6> key{coat.r, coat.g, coat.b, belly.r, belly.g, belly.b};
        auto it = std::find_if(made.begin(), made.end(), [&](const auto& m) { return m.first == key; });
        // The insert may move the vector's storage, so `it` is taken afresh from its result.
        if (it == made.end())
            it = made.insert(made.end(), {key, Burst(coat, belly, 0.09f, 12, 11, "fur impact")});
        // No sound of its own: the struck zone sounds.
        return Effect(rt, "FurImpact", it->second, 0.6f, 1.5f);
    });
}

Prefab WaterImpact() {
    return Prefab([](Runtime& rt) -> GameObject& {
        static const MeshPtr splash =
            Burst(Color::Rgb(170, 196, 210), Color::Rgb(235, 245, 250), 0.3f, 18, 13, "water impact");
        return Effect(rt, "WaterImpact", splash, 0.9f, 1.2f);
    });
}

Prefab GroundImpact(Ground ground) {
    return Prefab([ground](Runtime& rt) -> GameObject& {
        // Both meshes are made on the first run, whichever ground is asked for, since the statics
        // are common to both kinds of prefab.
        static const MeshPtr dust =
            Burst(Color::Rgb(110, 92, 66), Color::Rgb(176, 156, 120), 0.25f, 18, 5, "dust impact");
        static const MeshPtr snow =
            Burst(Color::Rgb(220, 228, 240), Color::Rgb(250, 252, 255), 0.3f, 18, 9, "snow impact");
        const bool isSnow = ground == Ground::Snow;
        GameObject& o = Effect(rt, isSnow ? "SnowImpact" : "DustImpact", isSnow ? snow : dust, 1.0f, 1.2f);
        HitSound(o, isSnow ? "impact_snow" : "impact_ground");
        return o;
    });
}

}  // namespace rl::content
