#include "content/animals/animal_models.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content/animals/animal_clips.h"
#include "content/animals/bird_wings.h"
#include "content/animals/body_plans.h"
#include "content/menus/shapes.h"
#include "content/sounds/sounds.h"
#include "mission/hit_receivers.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/render.h"
#include "platform/runtime.h"

namespace rl::content {

namespace {

using shapes::Place;

// Few facets: the animals are seen far off through a scope, where outline is everything.
constexpr int kRings = 6, kSegments = 9;

Mesh Blob(Vec3 half, Color c) {
    Mesh m;
    m.Append(shapes::Sphere(1, kRings, kSegments, c), Place(Vec3(0), Vec3(0), half));
    return m;
}

// The parts of a model as they are built, each with the mesh it carries.
struct PartList {
    std::vector<std::pair<Transform*, Mesh>> parts;
};

GameObject& Part(Runtime& rt, PartList& list, Transform& parent, std::string name, Vec3 at, Vec3 euler,
                 Mesh mesh) {
    GameObject& o = rt.CreateObject(std::move(name), &parent);
    o.transform().localPosition = at;
    o.transform().SetLocalEulerAngles(euler);
    if (!mesh.positions.empty()) list.parts.emplace_back(&o.transform(), std::move(mesh));
    return o;
}

// A part's path below the model's root, as the renderer finds it again.
std::string PathBelow(const Transform& root, const Transform& part) {
    std::string path;
    for (const Transform* t = &part; t && t != &root; t = t->parent())
        path = path.empty() ? t->gameObject().name : t->gameObject().name + "/" + path;
    return path;
}

// The whole model as one mesh in its rest pose, each part's vertices carried by that part alone.
// Every model of a kind is the same, so the mesh is made once and shared (one upload, and one draw
// for all of them).
struct SkinnedModel {
    MeshPtr mesh;
    std::vector<std::string> bones;
    std::vector<Mat4> bindPoses;
};

const SkinnedModel& ModelOf(AnimalKind kind, const Transform& root, PartList& list) {
    static std::array<SkinnedModel, kAnimalKindNames.size()> made;
    SkinnedModel& m = made[static_cast<size_t>(kind)];
    if (m.mesh) return m;
    Mesh whole;
    const Mat4 toRoot = root.worldToLocalMatrix();
    for (auto& [t, mesh] : list.parts) {
        mesh.RecalculateNormals();  // per part, as each was shaded on its own
        const Mat4 rest = toRoot * t->localToWorldMatrix();
        const auto index = static_cast<float>(m.bones.size());
        mesh.boneIndices.assign(mesh.positions.size(), Vec4(index, 0, 0, 0));
        mesh.boneWeights.assign(mesh.positions.size(), Vec4(1, 0, 0, 0));
        whole.Append(mesh, rest);
        m.bones.push_back(PathBelow(root, *t));
        m.bindPoses.push_back(glm::inverse(rest));
    }
    whole.name = std::string(NameOf(kind));
    m.mesh = std::make_shared<Mesh>(std::move(whole));
    return m;
}

Mesh Trunk(const BodyPlan& p, AnimalKind kind) {
    Mesh m = Blob(p.body, p.coat);
    m.Append(Blob(p.body * Vec3(0.85f, 0.55f, 0.8f), p.belly), Place({0, -p.body.y * 0.42f, 0}));
    if (kind == AnimalKind::Bear)  // the shoulder hump
        m.Append(Blob(p.body * Vec3(0.8f, 0.55f, 0.45f), p.coat),
                 Place({0, p.body.y * 0.45f, p.body.z * 0.35f}));
    if (kind == AnimalKind::Boar)  // bristled ridge along the back
        m.Append(Blob({0.07f, 0.1f, p.body.z * 0.8f}, p.dark), Place({0, p.body.y * 0.88f, p.body.z * 0.1f}));
    if (kind == AnimalKind::Stag)  // the pale rump patch that shows when it flees
        m.Append(Blob({p.body.x * 0.7f, p.body.y * 0.55f, 0.06f}, p.belly),
                 Place({0, p.body.y * 0.2f, -p.body.z * 0.96f}));
    return m;
}

Mesh Leg(const BodyPlan& p, float length, bool bird) {
    Mesh m;
    const float r = p.legRadius;
    // Thigh thick at the hip, a thin shank, the hoof or paw in the dark colour.
    m.Append(shapes::Cylinder(r * 0.8f, length * 0.55f, 6, p.coat, r * 1.5f), Place({0, -length * 0.55f, 0}));
    m.Append(shapes::Cylinder(r * 0.6f, length * 0.45f, 5, bird ? p.dark : p.coat, r * 0.8f),
             Place({0, -length, 0}));
    m.Append(shapes::Box({r * 2.f, r * 1.2f, r * (bird ? 4.f : 2.4f)}, p.dark),
             Place({0, -length + r * 0.6f, r * 0.3f}));
    return m;
}

Mesh Neck(const BodyPlan& p) {
    Mesh m;
    const float r = p.head.x * 0.75f;
    m.Append(shapes::Cylinder(r * 1.3f, p.neckLength, 7, p.coat, r));
    return m;
}

void AddEars(Mesh& m, const BodyPlan& p) {
    const Vec3 h = p.head;
    for (float side : {-1.f, 1.f}) {
        switch (p.ears) {
            case Extra::LongEars:
                m.Append(Blob({h.x * 0.25f, h.y * 1.6f, h.z * 0.25f}, p.coat),
                         Place({side * h.x * 0.45f, h.y * 2.2f, -h.z * 0.3f}, {-15, 0, side * -10}));
                break;
            case Extra::PointedEars:
                m.Append(shapes::Cylinder(h.x * 0.28f, h.y * 0.9f, 4, p.dark, 0),
                         Place({side * h.x * 0.55f, h.y * 0.7f, -h.z * 0.25f}, {-10, 0, side * -20}));
                break;
            case Extra::RoundEars:
                m.Append(Blob({h.x * 0.28f, h.y * 0.28f, h.z * 0.12f}, p.dark),
                         Place({side * h.x * 0.7f, h.y * 0.85f, -h.z * 0.2f}));
                break;
            default:
                break;
        }
    }
}

// Two beams sweeping up and back with three tines each: the outline that says "stag" from afar.
void AddAntlers(Mesh& m, const BodyPlan& p) {
    const Color bone = Color::Rgb(206, 190, 160);
    const float beam = 0.62f;
    for (float side : {-1.f, 1.f}) {
        const Vec3 base{side * p.head.x * 0.5f, p.head.y * 0.8f, -p.head.z * 0.2f};
        const Vec3 tilt{-25, 0, side * -32};
        m.Append(shapes::Cylinder(0.028f, beam, 5, bone, 0.012f), Place(base, tilt));
        const Mat4 along = Place(base, tilt);
        for (int t = 0; t < 3; ++t) {
            const float at = beam * (0.3f + 0.3f * static_cast<float>(t));
            const Vec3 root = Vec3(along * Vec4(0, at, 0, 1));
            m.Append(shapes::Cylinder(0.018f, 0.24f - 0.04f * static_cast<float>(t), 4, bone, 0.006f),
                     Place(root, {35.f - 10.f * static_cast<float>(t), 0, side * (t == 2 ? -10.f : 15.f)}));
        }
    }
}

Mesh Head(const BodyPlan& p, AnimalKind kind) {
    const Vec3 h = p.head;
    Mesh m = Blob(h, kind == AnimalKind::Eagle ? p.belly : (kind == AnimalKind::Duck ? p.belly : p.coat));
    if (p.snout > 0) {
        const Color muzzle = IsBird(kind) ? p.dark : p.coat;
        const float r = IsBird(kind) ? h.x * 0.4f : h.x * 0.62f;
        m.Append(shapes::Cylinder(r, p.snout + h.z * 0.5f, 6, muzzle, r * (IsBird(kind) ? 0.2f : 0.75f)),
                 Place({0, -h.y * 0.2f, h.z * 0.4f}, {IsBird(kind) ? 100.f : 95.f, 0, 0}));
        if (!IsBird(kind))  // the nose
            m.Append(Blob(Vec3(r * 0.55f), p.dark), Place({0, -h.y * 0.25f, h.z * 0.9f + p.snout}));
    }
    AddEars(m, p);
    if (p.extra == Extra::Antlers) AddAntlers(m, p);
    if (p.extra == Extra::Tusks)
        for (float side : {-1.f, 1.f})
            m.Append(
                shapes::Cylinder(0.022f, 0.12f, 4, Color::Rgb(236, 230, 210), 0),
                Place({side * h.x * 0.5f, -h.y * 0.45f, h.z * 0.7f + p.snout * 0.6f}, {-30, 0, side * -25}));
    if (p.extra == Extra::Mane)
        m.Append(Blob({h.x * 2.0f, h.y * 2.0f, h.z * 1.3f}, p.dark), Place({0, 0, -h.z * 0.5f}));
    return m;
}

Mesh Tail(const BodyPlan& p, AnimalKind kind) {
    Mesh m;
    const float len = p.tailLength;
    if (kind == AnimalKind::Wolf) {
        m.Append(Blob({0.07f, len * 0.5f, 0.07f}, p.coat), Place({0, len * 0.5f, 0}));
    } else if (kind == AnimalKind::Rabbit || kind == AnimalKind::Stag) {
        m.Append(Blob(Vec3(len * 0.5f), p.belly), Place({0, len * 0.4f, 0}));
    } else if (IsBird(kind)) {
        m = BirdTail(kind);
    } else {
        m.Append(shapes::Cylinder(0.03f, len, 5, p.coat, 0.018f));
        if (kind == AnimalKind::Lion) m.Append(Blob(Vec3(0.06f), p.dark), Place({0, len, 0}));
    }
    return m;
}

}  // namespace

bool AnimalKindFromName(std::string_view name, AnimalKind& kind) {
    for (size_t i = 0; i < kAnimalKindNames.size(); ++i)
        if (kAnimalKindNames[i] == name) {
            kind = static_cast<AnimalKind>(i);
            return true;
        }
    return false;
}

float AimHeight(AnimalKind kind) {
    const BodyPlan& p = PlanOf(kind);
    return LayoutOf(p, IsBird(kind)).bodyY;
}

GameObject& BuildAnimalModel(Runtime& rt, AnimalKind kind, std::string_view name) {
    const BodyPlan& p = PlanOf(kind);
    const bool bird = IsBird(kind);
    const BodyLayout l = LayoutOf(p, bird);

    GameObject& root = rt.CreateObject(std::string(name));
    Transform& rootT = root.transform();
    PartList list;
    GameObject& body = Part(rt, list, rootT, "Body", {0, l.bodyY, 0}, Vec3(0), Trunk(p, kind));
    Transform& bodyT = body.transform();
    GameObject& neck = Part(rt, list, bodyT, "Neck", l.neckBase, {p.neckPitch, 0, 0}, Neck(p));
    GameObject& head =
        Part(rt, list, neck.transform(), "Head", {0, p.neckLength, 0}, {-p.neckPitch, 0, 0}, Head(p, kind));
    Part(rt, list, bodyT, "Tail", l.tailBase, {-(90 + p.tailDroop), 0, 0}, Tail(p, kind));
    if (bird) {
        for (float side : {-1.f, 1.f}) {
            GameObject& arm = Part(rt, list, bodyT, side < 0 ? "WingL" : "WingR",
                                   l.wingRoot * Vec3(side, 1, 1), Vec3(0), ArmMesh(kind, side));
            Part(rt, list, arm.transform(), side < 0 ? "HandL" : "HandR", WristOf(kind) * Vec3(side, 1, 1),
                 Vec3(0), HandMesh(kind, side));
            Part(rt, list, bodyT, side < 0 ? "LegL" : "LegR", l.frontHip * Vec3(side, 1, 1), Vec3(0),
                 Leg(p, l.legLength, true));
        }
    } else {
        for (const char* leg : {"LegFL", "LegFR", "LegBL", "LegBR"}) {
            const bool front = leg[4] == 'F';
            const float side = leg[5] == 'L' ? -1.f : 1.f;
            Part(rt, list, bodyT, leg, (front ? l.frontHip : l.backHip) * Vec3(side, 1, 1), Vec3(0),
                 Leg(p, l.legLength, false));
        }
    }
    const SkinnedModel& model = ModelOf(kind, rootT, list);
    auto& skin = root.AddComponent<SkinnedMeshRenderer>();
    skin.mesh = model.mesh;
    skin.bones = model.bones;
    skin.bindPoses = model.bindPoses;

    // The zones carry the animal's own name: a hit reports the name, and the animal knows it.
    GameObject& bodyZone = rt.CreateObject(std::string(name), &bodyT);
    auto& box = bodyZone.AddComponent<BoxCollider>();
    box.size = p.body * 2.f;
    auto& bodyHit = bodyZone.AddComponent<Hit_Body>();
    bodyHit.Sounds = {Sound("impact_flesh")};
    if (kind == AnimalKind::Stag) {
        GameObject& headZone = rt.CreateObject(std::string(name), &head.transform());
        auto& sphere = headZone.AddComponent<SphereCollider>();
        sphere.radius = p.head.y * 1.15f;
        sphere.center = {0, 0, p.snout * 0.4f};
        auto& headHit = headZone.AddComponent<Hit_Head>();
        headHit.Sounds = {Sound("impact_flesh")};
    }

    auto& anim = root.AddComponent<Animation>();
    AddAnimalClips(anim, kind);
    auto& voice = root.AddComponent<AudioSource>();
    voice.playOnAwake = false;
    voice.spatialBlend = 1;
    voice.minDistance = 5;
    return root;
}

}  // namespace rl::content
