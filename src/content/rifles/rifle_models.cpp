#include "content/rifles/rifle_models.h"

#include <array>
#include <memory>

#include "content/menus/shapes.h"
#include "content/rifles/rifle_catalogue.h"
#include "platform/render.h"
#include "platform/runtime.h"

namespace rl::content {

namespace {
using shapes::Place;

const Color kGlass = Color::Rgb(40, 70, 96);

// A cylinder along +Z centred on the origin.
Mesh TubeZ(float radius, float length, Color c, float endRadius = -1) {
    Mesh m = shapes::Cylinder(radius, length, 12, c, endRadius);
    Mesh out;
    out.Append(m, Place({0, 0, -length * 0.5f}, {90, 0, 0}));
    return out;
}

void Add(Mesh& m, const Mesh& part, const Mat4& at) {
    m.Append(part, at);
}

Mesh Stock(const RifleLook& r) {
    Mesh m;
    const float len = r.stockLength;
    switch (r.stock) {
        case Stock::Sporter:
            Add(m, shapes::Box({0.044f, 0.09f, len}, r.furniture),
                Place({0, -0.035f, -0.06f - len * 0.5f}, {-5, 0, 0}));
            Add(m, shapes::Box({0.05f, 0.12f, 0.02f}, Color::Rgb(30, 30, 30)),
                Place({0, -0.05f, -0.06f - len}));  // butt pad
            Add(m, shapes::Box({0.036f, 0.09f, 0.05f}, r.furniture),
                Place({0, -0.07f, -0.05f}, {-20, 0, 0}));  // wrist
            break;
        case Stock::Thumbhole:
            Add(m, shapes::Box({0.044f, 0.035f, len}, r.furniture), Place({0, 0.0f, -0.06f - len * 0.5f}));
            Add(m, shapes::Box({0.044f, 0.04f, len}, r.furniture),
                Place({0, -0.1f, -0.06f - len * 0.5f}, {-6, 0, 0}));
            Add(m, shapes::Box({0.044f, 0.14f, 0.06f}, r.furniture),
                Place({0, -0.05f, -0.06f - len + 0.03f}));
            Add(m, shapes::Box({0.04f, 0.1f, 0.04f}, r.furniture), Place({0, -0.07f, -0.06f}, {-18, 0, 0}));
            Add(m, shapes::Box({0.03f, 0.03f, 0.12f}, r.accent),
                Place({0, 0.03f, -0.06f - len * 0.6f}));  // cheek rest
            break;
        case Stock::Tactical:
            Add(m, TubeZ(0.014f, len, r.metal), Place({0, -0.01f, -0.06f - len * 0.5f}));
            Add(m, shapes::Box({0.04f, 0.12f, 0.14f}, r.furniture), Place({0, -0.03f, -0.06f - len + 0.07f}));
            Add(m, shapes::Box({0.032f, 0.11f, 0.04f}, r.furniture), Place({0, -0.08f, -0.04f}, {-18, 0, 0}));
            break;
        case Stock::Chassis:
            Add(m, shapes::Box({0.02f, 0.02f, len}, r.furniture), Place({0, 0.0f, -0.06f - len * 0.5f}));
            Add(m, shapes::Box({0.02f, 0.02f, len}, r.furniture),
                Place({0, -0.1f, -0.06f - len * 0.5f}, {-4, 0, 0}));
            Add(m, shapes::Box({0.045f, 0.15f, 0.025f}, r.furniture), Place({0, -0.05f, -0.06f - len}));
            Add(m, shapes::Box({0.03f, 0.03f, 0.14f}, r.accent), Place({0, 0.03f, -0.06f - len * 0.7f}));
            Add(m, shapes::Box({0.032f, 0.11f, 0.04f}, r.furniture), Place({0, -0.08f, -0.04f}, {-18, 0, 0}));
            break;
    }
    return m;
}

Mesh Muzzle(const RifleLook& r, float at) {
    switch (r.muzzle) {
        case Muzzle::Brake: {
            Mesh m = TubeZ(r.barrelRadius * 1.6f, 0.07f, r.metal);
            for (float z : {-0.018f, 0.012f})
                Add(m,
                    shapes::Box({r.barrelRadius * 4.f, r.barrelRadius * 1.2f, 0.012f},
                                Color::Rgb(20, 20, 20)),
                    Place({0, 0, z}));
            Mesh out;
            out.Append(m, Place({0, 0, at + 0.035f}));
            return out;
        }
        case Muzzle::FlashHider: {
            Mesh out;
            out.Append(TubeZ(r.barrelRadius * 1.3f, 0.05f, Color::Rgb(20, 20, 22), r.barrelRadius * 1.5f),
                       Place({0, 0, at + 0.025f}));
            return out;
        }
        case Muzzle::Suppressor: {
            Mesh out;
            out.Append(TubeZ(r.barrelRadius * 2.2f, 0.16f, Color::Rgb(24, 26, 28)),
                       Place({0, 0, at + 0.08f}));
            return out;
        }
        case Muzzle::Crown:
            break;
    }
    return {};
}

Mesh Scope(const RifleLook& r) {
    Mesh m;
    const float y = 0.085f, z = 0.06f + r.scopeForward;
    Add(m, TubeZ(r.scopeRadius, r.scopeLength, Color::Rgb(22, 22, 24)), Place({0, y, z}));
    Add(m, TubeZ(r.objectiveRadius, 0.07f, Color::Rgb(22, 22, 24), r.scopeRadius),
        Place({0, y, z + r.scopeLength * 0.5f}));
    Add(m, TubeZ(r.scopeRadius * 1.3f, 0.05f, Color::Rgb(22, 22, 24)),
        Place({0, y, z - r.scopeLength * 0.5f}));
    Add(m, shapes::Disc(r.objectiveRadius * 0.85f, 12, kGlass),
        Place({0, y, z + r.scopeLength * 0.5f + 0.036f}, {90, 0, 0}));
    // Turrets: elevation on top, windage on the right; the long-range glass has tall ones.
    const float turret = r.objectiveRadius > 0.035f ? 0.03f : 0.018f;
    Add(m, shapes::Cylinder(0.012f, turret, 10, r.accent), Place({0, y + r.scopeRadius, z}));
    Add(m, shapes::Cylinder(0.012f, turret, 10, r.accent), Place({r.scopeRadius, y, z}, {0, 0, -90}));
    for (float dz : {-r.scopeLength * 0.3f, r.scopeLength * 0.3f})  // rings
        Add(m, shapes::Box({0.022f, 0.05f, 0.02f}, r.metal), Place({0, 0.055f, z + dz}));
    return m;
}

Mesh Body(const RifleSpec& s) {
    const RifleLook& r = s.look;
    Mesh m;
    Add(m, shapes::Box({0.05f, 0.06f, 0.26f}, r.metal), Place({0, 0.02f, 0.07f}));  // receiver
    const float barrelStart = 0.2f;
    const float muzzleAt = barrelStart + r.barrelLength;
    Add(m, TubeZ(r.barrelRadius, r.barrelLength, r.metal, r.barrelRadius * 0.85f),
        Place({0, 0.025f, barrelStart + r.barrelLength * 0.5f}));
    m.Append(Muzzle(r, muzzleAt));
    // Fore-end under the barrel, or a rail and hand guard for the tactical rifles.
    if (r.rail) {
        Add(m, shapes::Box({0.05f, 0.05f, r.barrelLength * 0.45f}, r.furniture),
            Place({0, 0.02f, barrelStart + r.barrelLength * 0.22f}));
        Add(m, shapes::Box({0.024f, 0.012f, 0.36f}, Color::Rgb(18, 18, 18)), Place({0, 0.056f, 0.12f}));
    } else {
        Add(m, shapes::Box({0.05f, 0.05f, 0.34f}, r.furniture), Place({0, -0.015f, 0.26f}));
    }
    m.Append(Stock(r));
    Add(m, shapes::Box({0.012f, 0.035f, 0.05f}, r.metal), Place({0, -0.035f, 0.0f}));  // trigger guard
    m.Append(Scope(r));
    if (r.bipod) {
        for (float x : {-0.03f, 0.03f})
            Add(m, shapes::Box({0.01f, 0.2f, 0.01f}, Color::Rgb(30, 30, 30)),
                Place({x, -0.09f, barrelStart + r.barrelLength * 0.55f}, {-60, 0, x > 0 ? 10.f : -10.f}));
    }
    return m;
}

Mesh BoltMesh(const RifleSpec& s) {
    const RifleLook& r = s.look;
    Mesh m;
    if (s.action == Action::Bolt) {
        // A handle that swings up and draws back; the knob reads from the right.
        Add(m, TubeZ(0.011f, 0.12f, Color::Rgb(170, 172, 176)), Place({0, 0, 0}));
        Add(m, shapes::Cylinder(0.006f, 0.06f, 8, r.metal), Place({0.0f, 0, -0.04f}, {0, 0, -80}));
        Add(m, shapes::Sphere(0.012f, 6, 8, r.metal), Place({0.06f, -0.008f, -0.04f}));
    } else {
        Add(m, shapes::Box({0.03f, 0.012f, 0.02f}, r.metal), Place({0.025f, 0, 0}));  // charging handle
    }
    return m;
}

Mesh MagazineMesh(const RifleLook& r) {
    Mesh m;
    switch (r.magazine) {
        case 0:
            Add(m, shapes::Box({0.04f, 0.025f, 0.09f}, r.metal), Place({0, 0, 0}));
            break;  // floorplate
        case 1:
            Add(m, shapes::Box({0.034f, 0.1f, 0.07f}, Color::Rgb(30, 30, 32)),
                Place({0, -0.04f, 0}, {8, 0, 0}));
            break;
        default:
            Add(m, shapes::Box({0.03f, 0.08f, 0.06f}, Color::Rgb(40, 40, 36)),
                Place({0, -0.035f, 0}, {10, 0, 0}));
            Add(m, shapes::Box({0.03f, 0.08f, 0.06f}, Color::Rgb(40, 40, 36)),
                Place({0, -0.1f, 0.02f}, {25, 0, 0}));
    }
    return m;
}

MeshPtr Share(Mesh m, std::string name) {
    auto p = std::make_shared<Mesh>(std::move(m));
    p->name = std::move(name);
    return p;
}
}  // namespace

const RifleParts& RifleMeshes(int number) {
    static std::array<std::unique_ptr<RifleParts>, kRifleCount> cache;
    auto& slot = cache[static_cast<size_t>(std::clamp(number, 1, kRifleCount) - 1)];
    if (!slot) {
        const RifleSpec& s = Rifle(number);
        slot = std::make_unique<RifleParts>();
        const std::string tag = "rifle " + std::to_string(number);
        slot->body = Share(Body(s), tag + " body");
        slot->bolt = Share(BoltMesh(s), tag + " bolt");
        slot->magazine = Share(MagazineMesh(s.look), tag + " magazine");
        slot->boltRest = {0.028f, 0.03f, -0.01f};
        slot->magazineRest = {0, -0.04f, 0.1f};
        slot->ejectionPort = {0.04f, 0.04f, 0.08f};
    }
    return *slot;
}

std::vector<AnimationClipPtr> RifleClips(int number) {
    const RifleSpec& s = Rifle(number);
    const RifleParts& p = RifleMeshes(number);
    const Quat rest = math::Identity();
    const float kick = s.recoil;

    auto idle = std::make_shared<AnimationClip>("Idle", 2.f, WrapMode::Loop);
    idle->AddPositionKey("Body", 0, Vec3(0))
        .AddPositionKey("Body", 1, {0, 0.002f, 0})
        .AddPositionKey("Body", 2, Vec3(0));
    idle->AddRotationKey("Body", 0, rest).AddRotationKey("Body", 2, rest);
    idle->AddPositionKey("Body/Bolt", 0, p.boltRest).AddRotationKey("Body/Bolt", 0, rest);
    idle->AddPositionKey("Body/Magazine", 0, p.magazineRest);

    // The shot: the rifle jumps back and its muzzle climbs, then settles.
    auto shoot = std::make_shared<AnimationClip>("Shoot", 0.35f, WrapMode::Once);
    shoot->AddPositionKey("Body", 0, Vec3(0))
        .AddPositionKey("Body", 0.04f, {0, 0.012f * kick, -0.06f * kick})
        .AddPositionKey("Body", 0.35f, Vec3(0));
    shoot->AddRotationKey("Body", 0, rest)
        .AddRotationKey("Body", 0.05f, math::Euler(-8 * kick, 0, 1.5f * kick))
        .AddRotationKey("Body", 0.35f, rest);

    // The bolt: lift, draw back (the casing flies out), push home, turn down.
    const bool bolt = s.action == Action::Bolt;
    const float len = bolt ? 0.9f : 0.45f;
    auto cycle = std::make_shared<AnimationClip>("Bolt", len, WrapMode::ClampForever);
    const Vec3 back = p.boltRest + Vec3(0, 0, -0.09f);
    const Quat lifted = bolt ? math::Euler(0, 0, -70) : rest;
    cycle->AddRotationKey("Body/Bolt", 0, rest)
        .AddRotationKey("Body/Bolt", len * 0.18f, lifted)
        .AddRotationKey("Body/Bolt", len * 0.7f, lifted)
        .AddRotationKey("Body/Bolt", len * 0.85f, rest);
    cycle->AddPositionKey("Body/Bolt", 0, p.boltRest)
        .AddPositionKey("Body/Bolt", len * 0.18f, p.boltRest)
        .AddPositionKey("Body/Bolt", len * 0.33f, back)
        .AddPositionKey("Body/Bolt", len * 0.55f, back)
        .AddPositionKey("Body/Bolt", len * 0.7f, p.boltRest);
    cycle->AddRotationKey("Body", 0, rest)
        .AddRotationKey("Body", len * 0.3f, math::Euler(2, -3, -10))
        .AddRotationKey("Body", len, rest);
    cycle->AddPositionKey("Body", 0, Vec3(0))
        .AddPositionKey("Body", len * 0.3f, {-0.01f, -0.01f, 0})
        .AddPositionKey("Body", len, Vec3(0));

    // The reload: tilt the rifle, drop the magazine, seat a fresh one, work the action.
    const float rl = 1.8f;
    auto reload = std::make_shared<AnimationClip>("Reload", rl, WrapMode::ClampForever);
    const Vec3 dropped = p.magazineRest + Vec3(0, -0.3f, 0.02f);
    reload->AddRotationKey("Body", 0, rest)
        .AddRotationKey("Body", 0.3f, math::Euler(-12, 10, 28))
        .AddRotationKey("Body", 1.4f, math::Euler(-12, 10, 28))
        .AddRotationKey("Body", rl, rest);
    reload->AddPositionKey("Body", 0, Vec3(0))
        .AddPositionKey("Body", 0.3f, {-0.03f, -0.05f, 0})
        .AddPositionKey("Body", 1.4f, {-0.03f, -0.05f, 0})
        .AddPositionKey("Body", rl, Vec3(0));
    reload->AddPositionKey("Body/Magazine", 0, p.magazineRest)
        .AddPositionKey("Body/Magazine", 0.35f, p.magazineRest)
        .AddPositionKey("Body/Magazine", 0.6f, dropped)
        .AddPositionKey("Body/Magazine", 0.9f, dropped)
        .AddPositionKey("Body/Magazine", 1.15f, p.magazineRest);
    reload->AddPositionKey("Body/Bolt", 0, p.boltRest)
        .AddPositionKey("Body/Bolt", 1.2f, p.boltRest)
        .AddPositionKey("Body/Bolt", 1.35f, back)
        .AddPositionKey("Body/Bolt", 1.5f, p.boltRest);
    reload->AddRotationKey("Body/Bolt", 0, rest).AddRotationKey("Body/Bolt", rl, rest);
    return {idle, shoot, cycle, reload};
}

GameObject& BuildRifleModel(Runtime& rt, int number, Transform* parent, int layer) {
    const RifleSpec& s = Rifle(number);
    const RifleParts& p = RifleMeshes(number);
    GameObject& root = rt.CreateObject(s.model, parent);
    GameObject& body = rt.CreateObject("Body", &root.transform());
    body.AddComponent<MeshRenderer>(p.body, Material{});
    GameObject& boltPart = rt.CreateObject("Bolt", &body.transform());
    boltPart.transform().localPosition = p.boltRest;
    boltPart.AddComponent<MeshRenderer>(p.bolt, Material{});
    GameObject& mag = rt.CreateObject("Magazine", &body.transform());
    mag.transform().localPosition = p.magazineRest;
    mag.AddComponent<MeshRenderer>(p.magazine, Material{});
    GameObject& port = rt.CreateObject("ShellSpawn", &body.transform());
    port.transform().localPosition = p.ejectionPort;
    for (GameObject* o : {&root, &body, &boltPart, &mag, &port}) o->layer = layer;

    Animation& anim = root.AddComponent<Animation>();
    const std::vector<AnimationClipPtr> clips = RifleClips(number);
    for (const AnimationClipPtr& c : clips) anim.AddClip(c);
    anim.clip = clips.front();
    return root;
}

}  // namespace rl::content
