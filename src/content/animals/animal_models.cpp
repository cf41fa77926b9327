#include "content/animals/animal_models.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content/animals/animal_bodies.h"
#include "content/animals/animal_clips.h"
#include "content/animals/animal_ragdoll.h"
#include "content/animals/bird_wings.h"
#include "content/animals/body_plans.h"
#include "content/rifles/projectiles.h"
#include "content/sounds/sounds.h"
#include "mission/hit_receivers.h"
#include "platform/audio/audio.h"
#include "platform/core/animation.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider.h"
#include "platform/physics/ragdoll.h"
#include "platform/render/render.h"

namespace rl::content {

namespace {

// Beyond this (scaled by the lens) an animal is a few dozen pixels tall and wears its lighter skin.
constexpr float kFarSkin = 25;
// Spanning fewer pixels than this (of 720 rows, through the lens) it wears the lightest: a rabbit
// beyond about 30 m at the open sight, a stag beyond about 100 m, eight times as far through the
// scope's last step.
constexpr float kDistantSkinPixels = 20;
// How fast a four-legged body struck dead starts to turn onto its side (rad/s).
constexpr float kRollOnFalling = 2.2f;

GameObject& Part(Runtime& rt, Transform& parent, std::string name, Vec3 at, Vec3 euler) {
    GameObject& o = rt.CreateObject(std::move(name), &parent);
    o.transform().localPosition = at;
    o.transform().SetLocalEulerAngles(euler);
    return o;
}

// Every model of a kind wears the same skin, so it is made once and shared (one upload, and one
// draw for all of them), near and far.
struct PartZone {
    size_t bone;
    Bounds box;  // in the part's own space
};

struct SkinnedModel {
    MeshPtr near, far, distant;
    std::vector<std::string> bones;
    std::vector<Mat4> bindPoses;
    Bounds trunk;                     // the drawn trunk, in the trunk's space: the body zone
    std::vector<PartZone> bodyParts;  // drawn parts beyond the trunk that score as the body
    std::vector<RagdollBone> ragdoll;
};

// The pieces of a kind's skin that score as its body though they lie outside the trunk's box: the
// neck (with a mane), a head where the kind has no head zone of its own, a bird's wings.
bool ScoresAsBody(AnimalKind kind, std::string_view piece) {
    return piece == "neck" || (piece == "skull" && kind != AnimalKind::Stag) || piece == "wings";
}

// The box round what the trunk piece draws on the trunk itself.
Bounds TrunkOf(const AnimalSkin& skin, const Mat4& bindPose) {
    Bounds b{Vec3(1e9f), Vec3(-1e9f)};
    for (const SkinPiece& piece : skin.pieces) {
        if (piece.name != "trunk") continue;
        for (size_t i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; ++i) {
            const uint32_t v = skin.mesh.indices[i];
            if (CarrierOf(skin.mesh, v) != 0) continue;
            const Vec3 p = Vec3(bindPose * Vec4(skin.mesh.positions[v], 1));
            b = {glm::min(b.min, p), glm::max(b.max, p)};
        }
    }
    return b;
}

// A box on each part round the vertices of those pieces it carries most, so a zone covers what is
// drawn whatever the pose; a vertex shared across a joint counts for the part that carries more of it.
std::vector<PartZone> BodyPartsOf(AnimalKind kind, const AnimalSkin& skin, std::span<const Mat4> bindPoses) {
    std::vector<PartZone> zones;
    std::vector<bool> taken(skin.mesh.positions.size(), false);
    for (const SkinPiece& piece : skin.pieces) {
        if (!ScoresAsBody(kind, piece.name)) continue;
        for (size_t i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; ++i)
            taken[skin.mesh.indices[i]] = true;
    }
    for (size_t v = 0; v < taken.size(); ++v) {
        if (!taken[v]) continue;
        const size_t bone = CarrierOf(skin.mesh, v);
        // The trunk's own box covers what the trunk carries, a head zone what the head does.
        if (bone == 0 || (kind == AnimalKind::Stag && BonePaths(kind)[bone] == "Body/Neck/Head")) continue;
        const Vec3 p = Vec3(bindPoses[bone] * Vec4(skin.mesh.positions[v], 1));
        auto z = std::find_if(zones.begin(), zones.end(), [&](const PartZone& q) { return q.bone == bone; });
        if (z == zones.end())
            zones.push_back({bone, {p, p}});
        else
            z->box = {glm::min(z->box.min, p), glm::max(z->box.max, p)};
    }
    return zones;
}

const SkinnedModel& ModelOf(AnimalKind kind, const Transform& root) {
    static std::array<SkinnedModel, kAnimalKindNames.size()> made;
    SkinnedModel& m = made[static_cast<size_t>(kind)];
    if (m.near) return m;
    const Mat4 toRoot = root.worldToLocalMatrix();
    std::vector<Mat4> rest;
    for (std::string_view path : BonePaths(kind)) {
        const Transform* t = root.Find(std::string(path));
        rest.push_back(t ? toRoot * t->localToWorldMatrix() : Mat4(1));
        m.bones.emplace_back(path);
        m.bindPoses.push_back(glm::inverse(rest.back()));
    }
    AnimalSkin near = BuildAnimalSkin(kind, rest, SkinDetail::Near);
    m.trunk = TrunkOf(near, m.bindPoses[0]);
    m.bodyParts = BodyPartsOf(kind, near, m.bindPoses);
    m.ragdoll = RagdollBonesOf(kind, near, m.bindPoses);
    m.near = std::make_shared<Mesh>(std::move(near.mesh));
    m.far = std::make_shared<Mesh>(BuildAnimalSkin(kind, rest, SkinDetail::Far).mesh);
    m.distant = std::make_shared<Mesh>(BuildAnimalSkin(kind, rest, SkinDetail::Distant).mesh);
    return m;
}

// A coat of this animal's own: a little lighter or darker, warmer or greyer than the kind's, and
// its own dappling, fixed by its name so it looks the same every time it is seen.
SkinLook LookOf(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    const auto unit = [&h]() {
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return static_cast<float>(h & 0xffff) / 65535.f;
    };
    const float light = 0.86f + 0.26f * unit(), warm = (unit() - 0.5f) * 0.14f;
    SkinLook look;
    look.coat = {light * (1 + warm), light, light * (1 - warm), 1};
    look.pattern = unit() * 6.2831853f;
    look.rim = 0.7f;
    look.wrap = 0.45f;
    look.eyeShine = 1;
    return look;
}

}  // namespace

// The index in the table becomes the enum value, so both must keep the same order. `kind` is left
// untouched when no name matches.
bool AnimalKindFromName(std::string_view name, AnimalKind& kind) {
    for (size_t i = 0; i < kAnimalKindNames.size(); ++i)
        if (kAnimalKindNames[i] == name) {
            kind = static_cast<AnimalKind>(i);
            return true;
        }
    return false;
}

// Reads the same layout that BuildAnimalModel uses to place the Body's origin, so it needs no
// model in the scene.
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
    GameObject& body = Part(rt, rootT, "Body", {0, l.bodyY, 0}, Vec3(0));
    Transform& bodyT = body.transform();
    GameObject& neck = Part(rt, bodyT, "Neck", l.neckBase, {p.neckPitch, 0, 0});
    GameObject& head = Part(rt, neck.transform(), "Head", {0, p.neckLength, 0}, {-p.neckPitch, 0, 0});
    Part(rt, bodyT, "Tail", l.tailBase, {-(90 + p.tailDroop), 0, 0});
    if (bird) {
        for (float side : {-1.f, 1.f}) {
            GameObject& arm =
                Part(rt, bodyT, side < 0 ? "WingL" : "WingR", l.wingRoot * Vec3(side, 1, 1), Vec3(0));
            Part(rt, arm.transform(), side < 0 ? "HandL" : "HandR", WristOf(kind) * Vec3(side, 1, 1),
                 Vec3(0));
            Part(rt, bodyT, side < 0 ? "LegL" : "LegR", l.frontHip * Vec3(side, 1, 1), Vec3(0));
        }
    } else {
        for (const char* leg : {"LegFL", "LegFR", "LegBL", "LegBR"}) {
            const bool front = leg[3] == 'F';
            const float side = leg[4] == 'L' ? -1.f : 1.f;
            Part(rt, bodyT, leg, (front ? l.frontHip : l.backHip) * Vec3(side, 1, 1), Vec3(0));
        }
    }
    const SkinnedModel& model = ModelOf(kind, rootT);
    auto& skin = root.AddComponent<SkinnedMeshRenderer>();
    skin.mesh = model.near;
    skin.farMesh = model.far;
    skin.farDistance = kFarSkin;
    skin.distantMesh = model.distant;
    skin.distantPixels = kDistantSkinPixels;
    skin.bones = model.bones;
    skin.bindPoses = model.bindPoses;
    skin.look = LookOf(name);

    // The zones carry the animal's own name: a hit reports the name, and the animal knows it.
    GameObject& bodyZone = rt.CreateObject(std::string(name), &bodyT);
    auto& box = bodyZone.AddComponent<BoxCollider>();
    box.center = model.trunk.center();
    box.size = model.trunk.max - model.trunk.min;
    auto& bodyHit = bodyZone.AddComponent<Hit_Body>();
    bodyHit.Sounds = {Sound("impact_flesh")};
    bodyHit.ParticleHit = FurImpact(p.coat, p.belly);
    for (const PartZone& part : model.bodyParts) {
        Transform* bone = rootT.Find(model.bones[part.bone]);
        if (!bone) continue;
        GameObject& zone = rt.CreateObject(std::string(name), bone);
        auto& fit = zone.AddComponent<BoxCollider>();
        fit.center = part.box.center();
        fit.size = part.box.max - part.box.min;
        auto& scores = zone.AddComponent<Hit_BodyPart>();
        scores.body = &bodyHit;
        scores.RootObject = &bodyZone;
        scores.Sounds = bodyHit.Sounds;
        scores.ParticleHit = bodyHit.ParticleHit;
    }
    if (kind == AnimalKind::Stag) {
        GameObject& headZone = rt.CreateObject(std::string(name), &head.transform());
        // From the back of the skull to the nose: a shot at any of the drawn head is a head shot.
        const SkullReach skull = SkullOf(kind);
        auto& capsule = headZone.AddComponent<CapsuleCollider>();
        capsule.direction = 2;
        capsule.radius = std::max(p.head.x, p.head.y) * 1.05f;
        capsule.height = skull.front - skull.back + capsule.radius * 0.5f;
        capsule.center = {0, -p.head.y * 0.1f, (skull.front + skull.back) * 0.5f};
        auto& headHit = headZone.AddComponent<Hit_Head>();
        headHit.Sounds = {Sound("impact_flesh")};
        headHit.ParticleHit = bodyHit.ParticleHit;
    }

    // Made while the model stands in its rest pose: the joints' limits are measured from it.
    auto& limp = root.AddComponent<Ragdoll>();
    limp.SetBones(model.ragdoll);
    if (!bird) limp.roll = kRollOnFalling;
    auto& anim = root.AddComponent<Animation>();
    AddAnimalClips(anim, kind);
    auto& voice = root.AddComponent<AudioSource>();
    voice.playOnAwake = false;
    voice.spatialBlend = 1;
    voice.minDistance = 5;
    return root;
}

}  // namespace rl::content
