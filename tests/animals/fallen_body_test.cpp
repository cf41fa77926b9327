// A shot animal falls limp from the pose it had, pushed the way the bullet went, and comes to rest on
// the ground under it; the same shot falls the same way every time.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "animals/controller_names.h"
#include "content/animals/animal_placement.h"
#include "content/animals/body_plans.h"
#include "platform/physics/collider.h"
#include "platform/physics/ragdoll.h"
#include "platform/render/render.h"
#include "state/shot_log.h"
#include "waypoint_fixture.h"

namespace rl::test {
namespace {

using content::AnimalKind;

struct FallCase {
    const char* controller;
    AnimalKind kind;
    float height = 0;  // above the ground: birds are shot on the wing
};

const FallCase kFalls[] = {
    {controllers::StagController_Walking, AnimalKind::Stag},
    {controllers::Rabbit_ControllerNew, AnimalKind::Rabbit},
    {controllers::Wolf_Controller_New, AnimalKind::Wolf},
    {controllers::BoarController_Walk, AnimalKind::Boar},
    {controllers::BearEnemy1, AnimalKind::Bear},
    {controllers::LionController, AnimalKind::Lion},
    {controllers::Eagle_controllerNew, AnimalKind::Eagle, 14},
    {controllers::Duck_ControllerNew, AnimalKind::Duck, 9},
};

// Where a shot animal's bones came to rest, and what the test needs to judge it.
struct Rest {
    std::vector<Vec3> bones;  // positions and Euler angles, bone by bone
    Vec3 struck{0}, push{0}, trunk{0};
    float lowest = 0;      // the lowest bone's height above the ground
    float lowestSkin = 0;  // the lowest point of the body's skin (antler tips, ears, tusks too)
    bool settled = false;
    int killed = 0;
};

// The height of the lowest vertex of a skinned body as its parts pose it now.
float LowestSkin(const SkinnedMeshRenderer& skin) {
    const Mesh& mesh = *skin.mesh;
    const std::vector<const Transform*>& parts = skin.boneTransforms();
    float lowest = 1e9f;
    for (size_t v = 0; v < mesh.positions.size(); ++v) {
        Vec3 at(0);
        for (int k = 0; k < 4; ++k) {
            const float w = mesh.boneWeights[v][k];
            const auto part = static_cast<size_t>(mesh.boneIndices[v][k]);
            if (w <= 0 || !parts[part]) continue;
            at += w *
                  Vec3(parts[part]->localToWorldMatrix() * skin.bindPoses[part] * Vec4(mesh.positions[v], 1));
        }
        lowest = std::min(lowest, at.y);
    }
    return lowest;
}

// The waypoint fixture's flat ground and hunter, made afresh for each shot.
struct Field {
    Field() : player(&FlatHuntingGround(rt)) { FPSInputController::firestatus = false; }
    static constexpr float kFrame = 0.05f;
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) rt.Step(kFrame);
    }

    Rest Shoot(const FallCase& c) {
        const float y = kGroundHeight + c.height;
        const std::array<Vec3, 4> loop = {Vec3{0, y, 0}, Vec3{40, y, 0}, Vec3{40, y, 40}, Vec3{0, y, 40}};
        const std::array<Vec3, 3> targets = {Vec3{20, y, 0}, Vec3{20, y, 20}, Vec3{0, y, 20}};
        const std::array<Vec3, 4> points = {Vec3{0, y, -60}, Vec3{10, y, -60}, Vec3{-10, y, -60},
                                            Vec3{0, y, -30}};
        AnimalBehaviour* a = content::PlaceAnimal(rt,
                                                  {.controller = c.controller,
                                                   .kind = c.kind,
                                                   .name = "Quarry",
                                                   .at = {0, y, 0},
                                                   .waypoints = loop,
                                                   .points = points,
                                                   .targets = targets},
                                                  *player);
        EXPECT_NE(a, nullptr);
        Rest r;
        if (!a) return r;
        Run(1.5f);  // on its way, its clip playing
        GameObject& model = *a->model();
        Hit_Body& zone = *model.GetComponentInChildren<Hit_Body>(true);
        const auto& box = *zone.GetComponent<BoxCollider>();
        const Transform& zt = zone.transform();
        // A shot at its right flank: the bullet goes in to the left.
        r.struck = zt.TransformPoint(box.center + Vec3(box.size.x * 0.5f, 0, 0));
        r.push = -zt.right();
        zone.OnHit({r.struck, zt.right(), nullptr, &zone.gameObject()}, nullptr);
        FPSInputController::firestatus = true;
        const auto* limp = model.GetComponent<Ragdoll>();
        for (int i = 0; i < static_cast<int>(15 / kFrame) && !limp->settled(); ++i) rt.Step(kFrame);
        r.settled = limp->settled();
        r.killed = static_cast<int>(ShotLogState::kills.size());
        r.lowest = 1e9f;
        for (const RagdollBone& b : limp->bones()) {
            const Transform& t = *model.transform().Find(b.path);
            r.bones.push_back(t.position());
            r.bones.push_back(math::EulerAngles(t.rotation()));
            r.lowest = std::min(r.lowest, t.position().y - kGroundHeight);
        }
        r.trunk = model.transform().Find(limp->bones()[0].path)->position();
        r.lowestSkin = LowestSkin(*model.GetComponentInChildren<SkinnedMeshRenderer>(true)) - kGroundHeight;
        return r;
    }

    Runtime rt;
    GameObject* player;
};

TEST(FallenBodies, AShotAnimalComesToRestOnTheGroundBelowItPushedTheWayTheBulletWent) {
    for (const FallCase& c : kFalls) {
        SCOPED_TRACE(std::string(content::NameOf(c.kind)));
        const Rest r = Field().Shoot(c);
        ASSERT_TRUE(r.settled);
        EXPECT_EQ(r.killed, 1);
        const content::BodyPlan& plan = content::PlanOf(c.kind);
        // On the ground: no bone under it and no part sunk into it (a stag's antler tips), the trunk
        // lying no higher than it stands.
        EXPECT_GT(r.lowest, -0.05f);
        EXPECT_GT(r.lowestSkin, -0.03f);
        EXPECT_LT(r.trunk.y - kGroundHeight, plan.body.y + plan.body.x + 0.1f);
        // Near where it was hit, and moved the way the bullet went (a bird keeps its flight's way too).
        const Vec3 moved{r.trunk.x - r.struck.x, 0, r.trunk.z - r.struck.z};
        EXPECT_LT(glm::length(moved), c.height > 0 ? 12.f : 3.f);
        if (c.height == 0) {
            EXPECT_GT(glm::dot(moved, r.push), 0.02f);
        }
    }
}

TEST(FallenBodies, TheSameShotFallsTheSameWayEveryTime) {
    for (const FallCase& c : {kFalls[0], kFalls[7]}) {
        SCOPED_TRACE(std::string(content::NameOf(c.kind)));
        const std::vector<Vec3> first = Field().Shoot(c).bones;
        EXPECT_EQ(Field().Shoot(c).bones, first);
    }
}

}  // namespace
}  // namespace rl::test
