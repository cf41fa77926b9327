#include "platform/physics/ragdoll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "physics_fixture.h"

using namespace rl;
using namespace rl::testing;

namespace {

constexpr float kPi = 3.14159265f;

// A small four-legged body standing on y = 0 at `at`: a trunk, a neck with a head, four legs on hinges.
struct Beast {
    GameObject* root = nullptr;
    Ragdoll* ragdoll = nullptr;
};

Beast MakeBeast(Runtime& rt, Vec3 at, float yaw = 0) {
    GameObject& root = rt.CreateObject("beast");
    root.transform().SetPosition(at);
    root.transform().SetEulerAngles({0, yaw, 0});
    auto part = [&](const char* name, Transform& parent, Vec3 local) -> Transform& {
        GameObject& o = rt.CreateObject(name, &parent);
        o.transform().localPosition = local;
        return o.transform();
    };
    Transform& body = part("Body", root.transform(), {0, 0.8f, 0});
    Transform& neck = part("Neck", body, {0, 0.1f, 0.4f});
    part("Head", neck, {0, 0.4f, 0});
    for (const char* leg : {"LegFL", "LegFR", "LegBL", "LegBR"})
        part(leg, body, {leg[4] == 'L' ? -0.15f : 0.15f, -0.1f, leg[3] == 'F' ? 0.35f : -0.35f});

    std::vector<RagdollBone> bones;
    bones.push_back({.path = "Body", .shape = RagdollShape::Box, .halfSize = {0.2f, 0.2f, 0.5f}, .mass = 40});
    bones.push_back({.path = "Body/Neck",
                     .parent = 0,
                     .center = {0, 0.2f, 0},
                     .halfSize = {0.07f, 0.2f, 0.07f},
                     .mass = 5,
                     // The neck twists about its own length (the bone's up).
                     .jointAxes = math::AngleAxis(90, {0, 0, 1}),
                     .swingY = 0.6f,
                     .swingZ = 0.6f,
                     .twist = 0.3f});
    bones.push_back({.path = "Body/Neck/Head",
                     .parent = 1,
                     .center = {0, 0.05f, 0.08f},
                     .halfSize = {0.07f, 0.07f, 0.12f},
                     .axis = 2,
                     .mass = 4,
                     .jointAxes = math::AngleAxis(90, {0, 0, 1})});
    for (const char* leg : {"Body/LegFL", "Body/LegFR", "Body/LegBL", "Body/LegBR"})
        bones.push_back({.path = leg,
                         .parent = 0,
                         .center = {0, -0.33f, 0},
                         .halfSize = {0.05f, 0.35f, 0.05f},
                         .mass = 3,
                         .joint = RagdollJoint::Hinge,
                         // Legs swing fore and aft: the hinge is the bone's across axis.
                         .jointAxes = math::AngleAxis(90, {0, 1, 0}),
                         .low = -0.9f,
                         .high = 0.6f});
    auto& ragdoll = root.AddComponent<Ragdoll>();
    ragdoll.SetBones(std::move(bones));
    return {&root, &ragdoll};
}

class Ragdolls : public PhysicsTest {
protected:
    void Ground(bool hills) {
        GameObject& g = rt.CreateObject("ground");
        if (hills) {
            field = Hills();
            g.AddComponent<TerrainCollider>().terrainData = field;
        } else {
            g.transform().localPosition = {0, -0.5f, 0};
            g.AddComponent<BoxCollider>().size = {200, 1, 200};
        }
    }
    float GroundAt(Vec3 p) const { return field ? field->SampleHeight(p.x, p.z) : 0.f; }
    // Steps until it has settled (at most `limit` seconds).
    void Settle(const Ragdoll& r, float limit = 12) {
        for (int i = 0; i < static_cast<int>(limit / kStep) && !r.settled(); ++i) rt.Step(kStep);
    }
    std::shared_ptr<const HeightField> field;
};

std::vector<Transform*> Bones(GameObject& root) {
    std::vector<Transform*> out;
    for (const char* p :
         {"Body", "Body/Neck", "Body/Neck/Head", "Body/LegFL", "Body/LegFR", "Body/LegBL", "Body/LegBR"})
        out.push_back(root.transform().Find(p));
    return out;
}

// The blow pushes it over the way it went, it comes to rest on what lies under it (ground, slope,
// water), lets its solids go, and every bone lies within its joint's reach of its parent.
TEST_F(Ragdolls, FallsTheWayItWasStruckAndComesToRestOnWhatIsBelow) {
    struct Case {
        const char* name;
        bool hills;
        std::optional<float> water;
        Vec3 at;
        Vec3 push;  // N s, at the flank
    };
    const Case cases[] = {
        {"flat ground, pushed +x", false, {}, {0, 0, 0}, {60, 0, 0}},
        {"flat ground, pushed -z, turned", false, {}, {3, 0, -2}, {0, 0, -60}},
        {"hill slope", true, {}, {-10, 0, 6}, {50, 0, 20}},
        {"deep water over the ground", false, 1.5f, {0, 0, 0}, {40, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ground(c.hills);
        Vec3 at = c.at;
        at.y = GroundAt(at);
        Beast b = MakeBeast(rt, at, c.push.z != 0 ? 90.f : 0.f);
        Steps(2);
        const Vec3 trunk0 = b.root->transform().Find("Body")->position();
        b.ragdoll->water = c.water;
        b.ragdoll->Strike(trunk0 + Vec3(0, 0.1f, 0), c.push);
        b.ragdoll->Fall();
        EXPECT_TRUE(b.ragdoll->fallen());
        Settle(*b.ragdoll);
        ASSERT_TRUE(b.ragdoll->settled());
        EXPECT_EQ(world().ragdollCount(), 0u);

        const Vec3 trunk = b.root->transform().Find("Body")->position();
        const Vec3 moved = trunk - trunk0;
        EXPECT_LT(glm::length(Vec3(moved.x, 0, moved.z)), 4.f);
        EXPECT_GT(glm::dot(Vec3(moved.x, 0, moved.z), glm::normalize(Vec3(c.push.x, 0, c.push.z))), 0.05f);
        const float floor = c.water ? *c.water : GroundAt(trunk);
        // Resting on it: not under it, not above it by more than the trunk's height.
        EXPECT_GT(trunk.y, floor - (c.water ? 0.3f : 0.05f));
        EXPECT_LT(trunk.y, floor + 0.45f);
        for (Transform* t : Bones(*b.root)) EXPECT_GT(t->position().y, GroundAt(t->position()) - 0.1f);

        // Hinges within their range, cones within theirs (a little give allowed).
        const auto bones = Bones(*b.root);
        const Quat body = bones[0]->rotation();
        for (size_t i = 3; i < bones.size(); ++i) {
            const Quat rel = glm::inverse(body) * bones[i]->rotation();
            EXPECT_LT(math::Angle(rel, math::Identity()), (0.9f + 0.15f) * 180 / kPi)
                << bones[i]->gameObject().name;
        }
        EXPECT_LT(math::Angle(glm::inverse(body) * bones[1]->rotation(), math::Identity()),
                  (0.6f + 0.3f + 0.15f) * 180 / kPi);

        // Let go: the pose stays as it is.
        const Vec3 lying = trunk;
        Steps(20);
        EXPECT_EQ(b.root->transform().Find("Body")->position(), lying);
        rt.Destroy(*b.root);
        for (auto& o : rt.objects())
            if (o->name == "ground") rt.Destroy(*o);
        field.reset();
        Steps(1);
    }
}

// The same blow on the same pose falls the same way, to the last bit.
TEST_F(Ragdolls, TheSameBlowFallsTheSameWayEveryTime) {
    auto fall = [] {
        Runtime world;
        world.time().fixedDeltaTime = kStep;
        GameObject& g = world.CreateObject("ground");
        const auto hills = Hills();
        g.AddComponent<TerrainCollider>().terrainData = hills;
        Beast b = MakeBeast(world, {4, hills->SampleHeight(4, 4), 4}, 30);
        for (int i = 0; i < 3; ++i) world.Step(kStep);
        b.ragdoll->Strike(b.root->transform().Find("Body/Neck/Head")->position(), {-20, 5, 30});
        b.ragdoll->Fall();
        std::vector<Vec3> poses;
        for (int i = 0; i < 400 && !b.ragdoll->settled(); ++i) world.Step(kStep);
        for (Transform* t : Bones(*b.root)) {
            poses.push_back(t->position());
            poses.push_back(math::EulerAngles(t->rotation()));
        }
        return poses;
    };
    EXPECT_EQ(fall(), fall());
}

}  // namespace
