/*
 * Builds simple animal figures from coloured boxes, cylinders and spheres, one mesh per name, made
 * on first request and then shared. AnimalShowcaseMesh picks the builder; Stag, Wolf and Boar have
 * AddQuadruped lay down body, legs, neck and head, then append their own parts, while Rabbit and
 * Bird are put together piece by piece. The figures stand at about y = 0 and face +Z, and most
 * paired parts come from loops over -1 and 1 that mirror x.
 */
#include <cmath>
#include <map>
#include <string>

#include "content/kit/shapes.h"
#include "content/showcase_models.h"

namespace rl::content {

using shapes::Place;

namespace {

// The cylinder grows from its base along +Y; 90 degrees about X lays it along +Z, and the
// half-length shift centres it on the origin.
Mesh CylinderZ(float radius, float length, Color c, float topRadius = -1) {
    Mesh m;
    m.Append(shapes::Cylinder(radius, length, 12, c, topRadius), Place({0, 0, -length * 0.5f}, {90, 0, 0}));
    return m;
}

struct Quadruped {
    Vec3 body;  // box size
    float legHeight, legRadius;
    Color coat, belly, dark;
    Vec3 head;
    float neckLift;  // how high the head sits above the back
};

void AddQuadruped(Mesh& m, const Quadruped& q) {
    const float bodyY = q.legHeight + q.body.y * 0.5f;
    m.Append(shapes::Box(q.body, q.coat), Place({0, bodyY, 0}));
    // Narrower than the body, so its sides stay hidden. It reaches 0.575 of the body's height
    // below the centre against the body's own 0.5, so it shows only underneath.
    m.Append(shapes::Box({q.body.x * 0.9f, q.body.y * 0.35f, q.body.z * 0.9f}, q.belly),
             Place({0, bodyY - q.body.y * 0.4f, 0}));
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the side and i / 2 the end: 0 and 1 are the hind legs, 2 and 3 the front.
        const float x = (i % 2 ? 1.f : -1.f) * q.body.x * 0.32f, z = (i / 2 ? 1.f : -1.f) * q.body.z * 0.38f;
        // The extra 0.05 sinks the leg's top into the body so that no gap shows.
        m.Append(shapes::Cylinder(q.legRadius, q.legHeight + 0.05f, 8, q.coat, q.legRadius * 0.7f),
                 Place({x, 0, z}));
        m.Append(shapes::Box(Vec3(q.legRadius * 1.8f, 0.06f, q.legRadius * 2.2f), q.dark),
                 Place({x, 0.03f, z}));
    }
    // Starts inside the trunk, at 0.8 of its height; neckLift counts from here.
    const Vec3 neckBase(0, bodyY + q.body.y * 0.3f, q.body.z * 0.45f);
    const Vec3 headAt = neckBase + Vec3(0, q.neckLift, q.head.z * 0.6f);
    const Vec3 mid = (neckBase + headAt) * 0.5f;
    const float neckLen = glm::length(headAt - neckBase);
    // The angle leans the box from upright toward +Z. For the stag, 0.65 up and 0.3 forward give
    // 24.8 degrees; the boar's slightly negative lift gives about 95, a neck just past level.
    m.Append(shapes::Box({q.head.x * 0.7f, neckLen, q.head.y * 0.8f}, q.coat),
             Place(mid, {glm::degrees(std::atan2(headAt.z - neckBase.z, headAt.y - neckBase.y)), 0, 0}));
    m.Append(shapes::Box(q.head, q.coat), Place(headAt));
    m.Append(shapes::Box({q.head.x * 0.6f, q.head.y * 0.6f, q.head.z * 0.5f}, q.dark),
             Place(headAt + Vec3(0, -q.head.y * 0.15f, q.head.z * 0.6f)));
    for (float s : {-1.f, 1.f})
        m.Append(shapes::Box({0.05f, 0.05f, 0.02f}, Color{0.05f, 0.05f, 0.05f, 1}),
                 Place(headAt + Vec3(s * q.head.x * 0.5f, q.head.y * 0.2f, q.head.z * 0.25f)));
}

Mesh Stag() {
    Mesh m;
    const Color coat = Color::Rgb(136, 90, 52), belly = Color::Rgb(206, 176, 130),
                dark = Color::Rgb(50, 34, 22);
    AddQuadruped(m, {{0.55f, 0.75f, 1.6f}, 1.0f, 0.06f, coat, belly, dark, {0.28f, 0.3f, 0.5f}, 0.65f});
    // The height repeats AddQuadruped's sum: leg height + 0.8 of the body's height + neck lift =
    // 2.25. Change those figures in both places, or the antlers leave the head. Wolf and Boar
    // repeat it too.
    const Vec3 head(0, 1.0f + 0.75f * 0.8f + 0.65f, 0.8f + 0.3f);
    const Color antler = Color::Rgb(214, 196, 160);
    for (float s : {-1.f, 1.f}) {
        Vec3 base = head + Vec3(s * 0.1f, 0.15f, -0.05f);
        Vec3 tip = base + Vec3(s * 0.35f, 0.55f, -0.15f);
        // A tapering cylinder from a to b. The points must differ, because glm::rotation needs
        // unit vectors and d is divided by its length.
        auto Branch = [&](Vec3 a, Vec3 b, float r) {
            const Vec3 d = b - a;
            const float len = glm::length(d);
            Mesh seg = shapes::Cylinder(r, len, 6, antler, r * 0.6f);
            const Quat rot = glm::rotation(Vec3(0, 1, 0), d / len);
            m.Append(seg, glm::translate(Mat4(1), a) * glm::mat4_cast(rot));
        };
        Branch(base, tip, 0.035f);
        // The side tines leave the beam at 35 and 65 percent of its length, but their ends are
        // measured from the base.
        Branch(base + (tip - base) * 0.35f, base + Vec3(s * 0.1f, 0.3f, 0.25f), 0.025f);
        Branch(base + (tip - base) * 0.65f, base + Vec3(s * 0.3f, 0.6f, 0.2f), 0.022f);
        Branch(tip, tip + Vec3(s * 0.15f, 0.2f, 0.1f), 0.018f);
        Branch(tip, tip + Vec3(-s * 0.05f, 0.22f, -0.1f), 0.018f);
    }
    m.Append(shapes::Box({0.12f, 0.18f, 0.06f}, belly), Place({0, 1.6f, -0.82f}));
    return m;
}

Mesh Wolf() {
    Mesh m;
    const Color coat = Color::Rgb(120, 118, 112), belly = Color::Rgb(200, 196, 186),
                dark = Color::Rgb(40, 38, 36);
    AddQuadruped(m, {{0.38f, 0.45f, 1.1f}, 0.55f, 0.05f, coat, belly, dark, {0.28f, 0.26f, 0.36f}, 0.18f});
    const Vec3 head(0, 0.55f + 0.45f * 0.8f + 0.18f, 0.55f + 0.22f);
    for (float s : {-1.f, 1.f})
        m.Append(shapes::Cylinder(0.06f, 0.16f, 6, coat, 0), Place(head + Vec3(s * 0.09f, 0.12f, -0.06f)));
    Mesh tail = shapes::Cylinder(0.07f, 0.5f, 8, coat, 0.03f);
    // Turning +Y by -125 degrees points the tail back and down, its tip near y = 0.61.
    m.Append(tail, Place({0, 0.9f, -0.55f}, {-125, 0, 0}));
    return m;
}

Mesh Boar() {
    Mesh m;
    const Color coat = Color::Rgb(70, 54, 42), belly = Color::Rgb(100, 80, 62), dark = Color::Rgb(30, 22, 18);
    AddQuadruped(m, {{0.5f, 0.6f, 1.15f}, 0.35f, 0.06f, coat, belly, dark, {0.36f, 0.36f, 0.4f}, -0.02f});
    const Vec3 head(0, 0.35f + 0.6f * 0.8f - 0.02f, 0.57f + 0.24f);
    m.Append(shapes::Cylinder(0.1f, 0.16f, 10, Color::Rgb(150, 110, 100)),
             Place(head + Vec3(0, -0.08f, 0.22f), {90, 0, 0}));
    for (float s : {-1.f, 1.f}) {
        m.Append(shapes::Cylinder(0.025f, 0.16f, 6, Color::Rgb(236, 228, 210), 0),
                 Place(head + Vec3(s * 0.12f, -0.14f, 0.24f), {-20, 0, s * 25}));
        m.Append(shapes::Box({0.08f, 0.12f, 0.03f}, coat), Place(head + Vec3(s * 0.13f, 0.2f, -0.08f)));
    }
    m.Append(shapes::Box({0.08f, 0.16f, 0.9f}, dark), Place({0, 0.98f, -0.05f}));  // the bristly ridge
    return m;
}

Mesh Rabbit() {
    Mesh m;
    const Color fur = Color::Rgb(158, 130, 100), light = Color::Rgb(226, 214, 196);
    // Scaling stretches the sphere to 0.25 each way along z, so the tail ball at -0.26 is about
    // half sunk in its end.
    m.Append(shapes::Sphere(0.2f, 8, 12, fur), Place({0, 0.2f, 0}, {}, {0.9f, 0.85f, 1.25f}));
    m.Append(shapes::Sphere(0.12f, 8, 12, fur), Place({0, 0.36f, 0.22f}));
    m.Append(shapes::Sphere(0.06f, 6, 8, light), Place({0, 0.26f, -0.26f}));
    for (float s : {-1.f, 1.f}) {
        m.Append(shapes::Box({0.05f, 0.24f, 0.03f}, fur), Place({s * 0.05f, 0.55f, 0.18f}, {-12, 0, s * 10}));
        m.Append(shapes::Box({0.07f, 0.06f, 0.2f}, fur), Place({s * 0.1f, 0.04f, -0.05f}));
        m.Append(shapes::Box({0.03f, 0.03f, 0.01f}, Color{0.05f, 0.05f, 0.05f, 1}),
                 Place({s * 0.08f, 0.39f, 0.3f}));
    }
    return m;
}

Mesh Bird(bool eagle) {
    Mesh m;
    const Color body = eagle ? Color::Rgb(90, 62, 36) : Color::Rgb(140, 110, 80);
    const Color head = eagle ? Color::Rgb(240, 238, 230) : Color::Rgb(30, 100, 60);
    const Color beak = eagle ? Color::Rgb(236, 190, 40) : Color::Rgb(230, 140, 40);
    // The eagle is the same build 1.4 times larger; the plates' thicknesses stay unscaled.
    const float s = eagle ? 1.4f : 1.f;
    m.Append(shapes::Sphere(0.18f * s, 8, 12, body), Place({0, 0.3f * s, 0}, {}, {0.9f, 0.8f, 1.6f}));
    m.Append(shapes::Sphere(0.1f * s, 8, 10, head), Place({0, 0.44f * s, 0.26f * s}));
    m.Append(CylinderZ(0.035f * s, 0.12f * s, beak, 0.005f), Place({0, 0.42f * s, 0.38f * s}));
    // side also flips the roll, so both wings tilt alike, the eagle's less: 8 degrees against 18
    // on the inner panel.
    for (float side : {-1.f, 1.f}) {
        m.Append(shapes::Box({0.55f * s, 0.03f, 0.24f * s}, body),
                 Place({side * 0.32f * s, 0.36f * s, 0}, {0, 0, side * (eagle ? -8.f : -18.f)}));
        m.Append(shapes::Box({0.3f * s, 0.025f, 0.16f * s},
                             eagle ? Color::Rgb(40, 28, 18) : Color::Rgb(60, 90, 150)),
                 Place({side * 0.72f * s, 0.4f * s, -0.02f}, {0, 0, side * (eagle ? -4.f : -12.f)}));
        m.Append(shapes::Cylinder(0.015f * s, 0.18f * s, 5, beak), Place({side * 0.06f * s, 0.02f, 0}));
    }
    m.Append(shapes::Box({0.18f * s, 0.03f, 0.2f * s}, eagle ? head : body),
             Place({0, 0.3f * s, -0.32f * s}));
    return m;
}

}  // namespace

MeshPtr AnimalShowcaseMesh(std::string_view name) {
    static std::map<std::string, MeshPtr, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    // A name not listed here falls through to Bird(false) and is cached under its own name.
    Mesh m = name == "stag"     ? Stag()
             : name == "rabbit" ? Rabbit()
             : name == "wolf"   ? Wolf()
             : name == "boar"   ? Boar()
             : name == "eagle"  ? Bird(true)
                                : Bird(false);
    m.name = "showcase " + std::string(name);
    auto mesh = std::make_shared<Mesh>(std::move(m));
    cache.emplace(std::string(name), mesh);
    return mesh;
}

}  // namespace rl::content
