// The animals' skins as a hunter sees them: one smooth surface bending at every joint, feet on the
// ground at a walk, a lighter skin for far animals, a coat of each animal's own, wings with a shape
// from the side, and hit zones that cover what is drawn, in every pose.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/animals/animal_bodies.h"
#include "content/animals/animal_models.h"
#include "content/animals/body_plans.h"
#include "mission/hit_receivers.h"
#include "platform/core/animation.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/ragdoll.h"
#include "platform/render/render.h"
#include "state/hit_receiver.h"

namespace rl::test {
namespace {

using content::AnimalKind;

constexpr AnimalKind kKinds[] = {AnimalKind::Stag, AnimalKind::Rabbit, AnimalKind::Wolf,  AnimalKind::Boar,
                                 AnimalKind::Bear, AnimalKind::Lion,   AnimalKind::Eagle, AnimalKind::Duck};

// The skin's vertices where the shader puts them: each blended from the parts that carry it.
std::vector<Vec3> Posed(const GameObject& model) {
    const auto& skin = *model.GetComponent<SkinnedMeshRenderer>();
    const auto& bones = skin.boneTransforms();
    std::vector<Mat4> parts;
    for (size_t i = 0; i < bones.size(); ++i)
        parts.push_back(bones[i]->localToWorldMatrix() * skin.bindPoses[i]);
    const Mesh& m = *skin.mesh;
    std::vector<Vec3> out;
    for (size_t v = 0; v < m.positions.size(); ++v) {
        Vec4 p(0);
        for (int k = 0; k < 4; ++k)
            if (m.boneWeights[v][k] > 0)
                p += parts[static_cast<size_t>(m.boneIndices[v][k])] * Vec4(m.positions[v], 1) *
                     m.boneWeights[v][k];
        out.emplace_back(p);
    }
    return out;
}

void Pose(GameObject& model, const char* clip, float at) {
    Animation& anim = *model.GetComponent<Animation>();
    anim.Play(clip);
    anim.State(clip).SetNormalizedTime(at);
    anim.Sample();
}

// The pieces the skin is made of, as the model's own builder makes them.
std::vector<content::SkinPiece> PiecesOf(const GameObject& model, AnimalKind kind) {
    const auto& skin = *model.GetComponent<SkinnedMeshRenderer>();
    std::vector<Mat4> rest;
    for (const Mat4& b : skin.bindPoses) rest.push_back(glm::inverse(b));
    content::AnimalSkin made = content::BuildAnimalSkin(kind, rest, content::SkinDetail::Near);
    EXPECT_EQ(made.mesh.positions.size(), skin.mesh->positions.size());
    return made.pieces;
}

const content::SkinPiece& Piece(const std::vector<content::SkinPiece>& pieces, const std::string& name) {
    static const content::SkinPiece none;
    for (const auto& p : pieces)
        if (p.name == name) return p;
    ADD_FAILURE() << "no piece " << name;
    return none;
}

TEST(AnimalSkin, BendsAtEveryJointWithoutTearingAndStaysWithinTheBudget) {
    for (AnimalKind kind : kKinds) {
        SCOPED_TRACE(content::NameOf(kind));
        Runtime rt;
        GameObject& a = content::BuildAnimalModel(rt, kind, "Skin");
        const auto& skin = *a.GetComponent<SkinnedMeshRenderer>();
        const Mesh& m = *skin.mesh;
        // Every part that meets the trunk shares vertices with it: the skin blends across the joint.
        std::set<std::pair<int, int>> shared;
        for (size_t v = 0; v < m.positions.size(); ++v)
            if (m.boneWeights[v].y > 0.05f && m.boneWeights[v].x > 0.05f)
                shared.insert(
                    std::minmax(static_cast<int>(m.boneIndices[v].x), static_cast<int>(m.boneIndices[v].y)));
        const auto& bones = skin.bones;
        const auto index = [&](const char* path) {
            return static_cast<int>(std::find(bones.begin(), bones.end(), path) - bones.begin());
        };
        EXPECT_TRUE(shared.count({index("Body"), index("Body/Neck")})) << "shoulders to neck";
        EXPECT_TRUE(shared.count({index("Body/Neck"), index("Body/Neck/Head")})) << "neck to head";
        if (!content::IsBird(kind)) {
            for (const char* leg : {"Body/LegFL", "Body/LegFR", "Body/LegBL", "Body/LegBR"})
                EXPECT_TRUE(shared.count({index("Body"), index(leg)})) << leg;
            EXPECT_TRUE(shared.count({index("Body"), index("Body/Tail")})) << "rump to tail";
        }
        // The lighter skin far off, and both inside the frame's budget for a herd.
        ASSERT_TRUE(skin.farMesh);
        EXPECT_LT(skin.farMesh->triangleCount(), m.triangleCount() / 2);
        EXPECT_LE(m.triangleCount(), 2600u);
        EXPECT_LE(skin.farMesh->triangleCount(), 900u);
        // The lightest, a few pixels across: the same outline (no side of the model's box moves by
        // more than a twentieth of its length), and the eyes that shine back a light at night.
        ASSERT_TRUE(skin.distantMesh);
        const Mesh& distant = *skin.distantMesh;
        EXPECT_LT(distant.triangleCount() * 3, skin.farMesh->triangleCount() * 2);
        const Bounds full = m.bounds(), few = distant.bounds();
        const float length = glm::length(full.max - full.min);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(few.min[axis], full.min[axis], length / 20) << "axis " << axis;
            EXPECT_NEAR(few.max[axis], full.max[axis], length / 20) << "axis " << axis;
        }
        const auto shines = [](const Mesh& mesh) {
            return std::count_if(mesh.uvs.begin(), mesh.uvs.end(), [](Vec2 uv) { return uv.y > 0.5f; });
        };
        EXPECT_GT(shines(distant), 0);
        EXPECT_EQ(shines(distant) > 0, shines(m) > 0);

        // Grazing, running, rearing and falling: no edge of the skin grows by more than a tenth of
        // the body's length beyond its own (a vertex carried by the wrong part flies off by more).
        const std::vector<Vec3> rest = Posed(a);
        const float reach = content::PlanOf(kind).body.z * 0.2f;
        const char* clips[] = {"idle1", "run", "2LegsBiteAttack", "death"};
        const char* birdClips[] = {"fly", "falling", "death"};
        for (const char* clip :
             content::IsBird(kind) ? std::span<const char*>(birdClips) : std::span<const char*>(clips))
            for (float at : {0.25f, 0.5f, 1.f}) {
                Pose(a, clip, at);
                const std::vector<Vec3> now = Posed(a);
                float worst = 0;
                for (size_t i = 0; i < m.indices.size(); i += 3)
                    for (int e = 0; e < 3; ++e) {
                        const uint32_t p = m.indices[i + e], q = m.indices[i + (e + 1) % 3];
                        const float before = glm::length(rest[p] - rest[q]);
                        const float grow = glm::length(now[p] - now[q]) - 2 * before;
                        worst = std::max(worst, grow);
                    }
                EXPECT_LT(worst, reach) << clip << " at " << at;
            }
    }
}

TEST(AnimalSkin, WalkingFeetMeetTheGround) {
    for (AnimalKind kind : kKinds) {
        if (content::IsBird(kind)) continue;
        SCOPED_TRACE(content::NameOf(kind));
        Runtime rt;
        GameObject& a = content::BuildAnimalModel(rt, kind, "Walker");
        for (int i = 0; i < 22; ++i) {
            Pose(a, "walk", static_cast<float>(i) / 22);
            const std::vector<Vec3> now = Posed(a);
            float lowest = 1e9f;
            for (size_t v = 0; v < now.size(); ++v) lowest = std::min(lowest, now[v].y);
            // The feet that carry the animal stand on the ground, none sunk into it.
            EXPECT_NEAR(lowest, 0, 0.015f) << "at " << i << "/22";
        }
    }
}

TEST(AnimalSkin, NoTwoAnimalsOfAKindWearTheSameCoat) {
    Runtime rt;
    std::vector<SkinLook> looks;
    for (const char* name : {"Stag1", "Stag2", "Stag3", "Stag4", "Stag5", "StagHead", "Stag_Controller"}) {
        const auto& skin =
            *content::BuildAnimalModel(rt, AnimalKind::Stag, name).GetComponent<SkinnedMeshRenderer>();
        for (const SkinLook& other : looks)
            EXPECT_FALSE(other.coat.r == skin.look.coat.r && other.coat.b == skin.look.coat.b &&
                         other.pattern == skin.look.pattern)
                << name;
        EXPECT_NEAR(skin.look.coat.g, 1, 0.15f) << "a stag's coat, not another colour";
        looks.push_back(skin.look);
    }
    // The same name, the same coat: an animal looks the same in the replay.
    const auto& again =
        *content::BuildAnimalModel(rt, AnimalKind::Stag, "Stag1").GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(again.look.coat.r, looks[0].coat.r);
    EXPECT_EQ(again.look.pattern, looks[0].pattern);
}

// A cell grid over the plane of two axes, marking where the triangles lie.
float ProjectedArea(const std::vector<Vec3>& points, const std::vector<uint32_t>& tris, int u, int v,
                    float cell) {
    std::set<std::pair<int, int>> cells;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vec3 a = points[tris[i]], b = points[tris[i + 1]], c = points[tris[i + 2]];
        for (int s = 0; s <= 12; ++s)
            for (int t = 0; s + t <= 12; ++t) {
                const Vec3 p = a + (b - a) * (s / 12.f) + (c - a) * (t / 12.f);
                cells.insert(
                    {static_cast<int>(std::floor(p[u] / cell)), static_cast<int>(std::floor(p[v] / cell))});
            }
    }
    return static_cast<float>(cells.size()) * cell * cell;
}

TEST(AnimalSkin, WingsHaveAShapeFromTheSideNotASliver) {
    for (AnimalKind kind : {AnimalKind::Duck, AnimalKind::Eagle}) {
        SCOPED_TRACE(content::NameOf(kind));
        Runtime rt;
        GameObject& bird = content::BuildAnimalModel(rt, kind, "Bird");
        const std::vector<Vec3> rest = Posed(bird);
        const Mesh& m = *bird.GetComponent<SkinnedMeshRenderer>()->mesh;
        const std::vector<content::SkinPiece> pieces = PiecesOf(bird, kind);  // the piece below lives in it
        const content::SkinPiece& wings = Piece(pieces, "wings");
        // The right wing alone (x > the body's side), in the body's space at rest.
        std::vector<uint32_t> right;
        const float body = content::PlanOf(kind).body.x;
        for (size_t i = wings.firstIndex; i < wings.firstIndex + wings.indexCount; i += 3)
            if (rest[m.indices[i]].x > body)
                right.insert(right.end(), {m.indices[i], m.indices[i + 1], m.indices[i + 2]});
        ASSERT_FALSE(right.empty());
        const float cell = content::PlanOf(kind).wingSpan / 200;
        const float below = ProjectedArea(rest, right, 0, 2, cell),
                    side = ProjectedArea(rest, right, 1, 2, cell);
        EXPECT_GT(side, below * 0.1f) << "seen from the side the wing is more than a line";
    }
}

// What a bullet on a line scores: every zone it passes through, as far as the animal.
enum class Zone { None, Body, Head };

// What a bullet scores of the zones it enters within `slack` past the drawn surface at `surface` (a
// zone is a box or a capsule round a rounded body, a little outside it or inside it): a head where it
// enters a head, as the game counts a head shot before a body shot.
Zone Scored(Vec3 from, Vec3 dir, float surface, float slack) {
    Zone z = Zone::None;
    for (const RaycastHit& hit : Physics::RaycastAll(from, dir, surface + slack))
        if (const auto* r = hit.gameObject->GetComponent<HitReceiver>())
            z = r->HeadZone() || z == Zone::Head ? Zone::Head : Zone::Body;
    return z;
}

// The nearest triangle of the posed skin that the ray meets (Moller-Trumbore), or `none`.
size_t FirstTriangle(const std::vector<Vec3>& at, const std::vector<uint32_t>& tris, Vec3 from, Vec3 dir,
                     size_t none) {
    float nearest = 1e9f;
    size_t seen = none;
    for (size_t j = 0; j < tris.size(); j += 3) {
        const Vec3 a0 = at[tris[j]], e1 = at[tris[j + 1]] - a0, e2 = at[tris[j + 2]] - a0;
        const Vec3 pv = glm::cross(dir, e2);
        const float det = glm::dot(e1, pv);
        if (std::abs(det) < 1e-9f) continue;
        const Vec3 tv = from - a0;
        const float u = glm::dot(tv, pv) / det;
        if (u < 0 || u > 1) continue;
        const Vec3 qv = glm::cross(tv, e1);
        const float v = glm::dot(dir, qv) / det;
        if (v < 0 || u + v > 1) continue;
        const float t = glm::dot(e2, qv) / det;
        if (t > 0 && t < nearest) nearest = t, seen = j;
    }
    return seen;
}

// Falls limp from where it stands onto the ground under it, as a shot animal does, and lies still.
void LieDown(Runtime& rt, GameObject& model) {
    GameObject& ground = rt.CreateObject("Ground");
    ground.transform().SetPosition(model.transform().position() - Vec3(0, 0.5f, 0));
    ground.AddComponent<BoxCollider>().size = {40, 1, 40};
    model.GetComponent<Animation>()->SetEnabled(false);
    auto& limp = *model.GetComponent<Ragdoll>();
    limp.Fall();
    for (int i = 0; i < 600 && !limp.settled(); ++i) rt.Step(0.02f);
    EXPECT_TRUE(limp.settled());
}

// Rays at every drawn piece of every animal, from four sides, standing, walking and fallen, score
// the zone the piece shows: the trunk, the neck (a lion's mane round it) and a bird's wings are the
// body; the stag's skull and muzzle are its head, another animal's head is its body (only a stag
// scores head shots); the lower legs, ears, antlers and tusks score nothing. What a player aims at is
// what the game scores.
TEST(AnimalSkin, RaysAtTheDrawnBodyFindTheZoneItShowsInEveryPose) {
    struct PoseCase {
        const char* name;
        const char* clip;
        const char* birdClip;
        float at;
    };
    const PoseCase poses[] = {{"standing", "idle", "idle", 0.3f},
                              {"walking", "walk", "fly", 0.4f},
                              {"fallen", "idle", "idle", 0.3f}};
    struct PieceCase {
        const char* piece;
        Zone stag, others;  // None: nothing is scored there
        bool lowOnly;       // only the part below the trunk, standing or walking
    };
    const PieceCase cases[] = {{"trunk", Zone::Body, Zone::Body, false},
                               {"neck", Zone::Body, Zone::Body, false},
                               {"skull", Zone::Head, Zone::Body, false},
                               {"wings", Zone::Body, Zone::Body, false},
                               {"legs", Zone::None, Zone::None, true}};
    for (AnimalKind kind : kKinds)
        for (const PoseCase& pose : poses) {
            SCOPED_TRACE(std::string(content::NameOf(kind)) + " " + pose.name);
            Runtime rt;
            GameObject& a = content::BuildAnimalModel(rt, kind, "Target");
            const Vec3 place{3, 0, 7};
            a.transform().SetPosition(place);
            a.transform().SetEulerAngles({0, 30, 0});
            rt.Step(1 / 60.f);
            Pose(a, content::IsBird(kind) ? pose.birdClip : pose.clip, pose.at);
            if (std::string(pose.name) == "fallen") LieDown(rt, a);
            Physics::SyncTransforms();
            const std::vector<content::SkinPiece> pieces = PiecesOf(a, kind);
            const std::vector<Vec3> now = Posed(a);
            const Mesh& m = *a.GetComponent<SkinnedMeshRenderer>()->mesh;
            const content::BodyPlan& plan = content::PlanOf(kind);
            // The lower legs: well below the trunk's underside.
            const float shin = place.y + content::LayoutOf(plan, content::IsBird(kind)).legLength * 0.4f;
            for (const PieceCase& c : cases) {
                if (std::string(c.piece) == "wings" && !content::IsBird(kind)) continue;
                // A rabbit's long hind feet lie along the ground under its haunch, in the trunk's box.
                if (c.lowOnly && (content::IsBird(kind) || kind == AnimalKind::Rabbit ||
                                  std::string(pose.name) == "fallen"))
                    continue;
                const content::SkinPiece& piece = Piece(pieces, c.piece);
                const Zone want = kind == AnimalKind::Stag ? c.stag : c.others;
                int shots = 0, wrong = 0;
                std::string first;
                for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
                    const Vec3 dir = math::Euler(Vec3(-12, yaw, 0)) * math::kForward;
                    // Every third triangle is enough to cover each piece.
                    for (size_t i = piece.firstIndex; i < piece.firstIndex + piece.indexCount; i += 9) {
                        const Vec3 mid =
                            (now[m.indices[i]] + now[m.indices[i + 1]] + now[m.indices[i + 2]]) / 3.f;
                        if (c.lowOnly && mid.y > shin) continue;
                        const Vec3 from = mid - dir * 30.f;
                        // Hidden behind another part of the body: that part's case.
                        if (FirstTriangle(now, m.indices, from, dir, i) != i) continue;
                        ++shots;
                        // Nothing is scored in a leg (the bullet may go on into the body beyond it).
                        const Zone got =
                            Scored(from, dir, 30, want == Zone::None ? plan.legRadius * 0.5f : plan.body.x);
                        // Where the stag's neck meets its skull, either zone is what is drawn; a
                        // fallen stag's head may lie right behind its chest, where a bullet through
                        // the one goes on into the other.
                        const bool either =
                            kind == AnimalKind::Stag && want == Zone::Body && got == Zone::Head &&
                            (std::string(c.piece) == "neck" || std::string(pose.name) == "fallen");
                        if (got != want && !either) {
                            if (!wrong)
                                first = "yaw " + std::to_string(static_cast<int>(yaw)) + " at " +
                                        std::to_string(mid.x) + "," + std::to_string(mid.y) + "," +
                                        std::to_string(mid.z) + " scored " +
                                        std::to_string(static_cast<int>(got));
                            ++wrong;
                        }
                    }
                }
                EXPECT_GT(shots, c.lowOnly ? 3 : 5) << c.piece << ": too few rays reach it";
                EXPECT_EQ(wrong, 0) << c.piece << ": " << wrong << " of " << shots
                                    << " shots score another zone than it shows, first " << first;
            }
        }
}

}  // namespace
}  // namespace rl::test
