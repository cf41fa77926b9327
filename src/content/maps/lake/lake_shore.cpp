#include "content/maps/lake/lake_shore.h"

#include <cmath>
#include <random>

#include "content/kit/paint.h"
#include "content/kit/plants.h"
#include "content/kit/shapes.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/physics/heightfield.h"
#include "platform/render/render.h"

namespace rl::content::lake {

namespace {

const Color kPlank = Color::Rgb(112, 88, 62);
const Color kPlankDark = Color::Rgb(84, 64, 46);
const Color kPost = Color::Rgb(66, 52, 40);

// The jetty runs out from the bank beside the hide, on the hunter's right.
constexpr float kJettyX = 7;
constexpr float kJettyFrom = -5, kJettyTo = 22;
constexpr float kDeck = kSurface + 0.55f;

MeshPtr Finish(Mesh&& m, const char* name) {
    auto out = std::make_shared<Mesh>(std::move(m));
    out->name = name;
    out->RecalculateNormals();
    return out;
}

GameObject& Place(Runtime& rt, const char* name, Vec3 at, MeshPtr mesh) {
    GameObject& o = rt.CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<MeshRenderer>(std::move(mesh), Material{});
    return o;
}

// A hunter's hide: a plank floor on the bank, a waist-high front of planks (its top rail just in the
// foot of the view), short side screens and two corner posts; open behind and above, so the sky
// stays in view.
void Hide(Runtime& rt, const HeightField& f) {
    const float ground = f.SampleHeight(kStand.x, kStand.y);
    Mesh m;
    m.Append(shapes::Box({3.4f, 0.14f, 2.8f}, kPlankDark), shapes::Place({0, 0.02f, 0}));
    for (int i = 0; i < 4; ++i)
        m.Append(shapes::Box({3.4f, 0.2f, 0.08f}, i % 2 ? kPlank : kPlankDark),
                 shapes::Place({0, 0.2f + 0.22f * static_cast<float>(i), 1.45f}));
    for (float side : {-1.f, 1.f}) {
        m.Append(shapes::Box({0.08f, 0.7f, 2.4f}, kPlankDark), shapes::Place({side * 1.7f, 0.4f, 0.2f}));
        m.Append(shapes::Cylinder(0.07f, 1.1f, 7, kPost), shapes::Place({side * 1.7f, 0, 1.45f}));
    }
    Place(rt, "Hide", {kStand.x, ground, kStand.y}, Finish(std::move(m), "hide"));
}

// Planks on two stringers over posts driven into the lake bed.
void Jetty(Runtime& rt, const HeightField& f) {
    Mesh m;
    int n = 0;
    for (float z = kJettyFrom; z < kJettyTo; z += 0.36f, ++n)
        m.Append(shapes::Box({2.2f, 0.07f, 0.3f}, n % 3 ? kPlank : kPlankDark),
                 shapes::Place({0, 0, z}, {0, (paint::Noise(Vec2(z, 0.3f), 61) - 0.5f) * 3, 0}));
    for (float side : {-1.f, 1.f})
        m.Append(shapes::Box({0.14f, 0.16f, kJettyTo - kJettyFrom}, kPost),
                 shapes::Place({side * 0.9f, -0.12f, (kJettyFrom + kJettyTo) / 2}));
    for (float z = kJettyFrom + 1; z < kJettyTo; z += 3.5f)
        for (float side : {-1.f, 1.f}) {
            const float bed = f.SampleHeight(kJettyX + side * 0.95f, z);
            const float tall = kDeck + 0.3f - bed + 0.5f;
            m.Append(shapes::Cylinder(0.1f, tall, 5, kPost),
                     shapes::Place({side * 0.95f, bed - kDeck - 0.5f, z}));
        }
    Place(rt, "Jetty", {kJettyX, kDeck, 0}, Finish(std::move(m), "jetty"));
}

// Reeds in the shallows all round the shore, in clumps where a noise of the bearing runs high; the
// water in front of the hide and along the jetty stays open.
void Reeds(Runtime& rt, const HeightField& f) {
    GameObject& group = rt.CreateObject("Reeds");
    InstancedRenderer& reeds = group.AddComponent<InstancedRenderer>();
    reeds.mesh = content::Reeds(2.6f, false);
    reeds.farMesh = content::Reeds(2.6f, true);
    reeds.farDistance = 45;
    std::mt19937 rng(83);
    const auto u = [&rng] { return Random::Unit(rng); };
    for (int i = 0; i < 2600 && reeds.instances.size() < 520; ++i) {
        const float bearing = u() * 6.2831853f;
        const float clump = paint::Fbm(Vec2(std::cos(bearing), std::sin(bearing)) * 3.f + Vec2(7), 3, 29);
        if (clump < 0.48f) continue;
        const float r = kRadius - 7 + u() * 8;
        const Vec2 p = kCentre + Vec2(std::cos(bearing), std::sin(bearing)) * r;
        if (std::abs(p.x - kStand.x) < 16 && p.y < kJettyTo + 8) continue;
        const float s = 0.75f + u() * 0.6f;
        reeds.instances.push_back(
            shapes::Place({p.x, f.SampleHeight(p.x, p.y) - 0.1f, p.y}, {0, u() * 360, 0}, Vec3(s)));
    }
    reeds.MarkChanged();
}

}  // namespace

void BuildShore(Runtime& rt, const HeightField& ground) {
    Hide(rt, ground);
    Jetty(rt, ground);
    Reeds(rt, ground);
}

}  // namespace rl::content::lake
