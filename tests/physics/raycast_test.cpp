/*
 * Checks what rays find in small scenes built with the physics fixture: which colliders are hit,
 * in what order, at what distance, and which objects a hit names. Shapes stand on a line in front
 * of the ray, so an expected distance is the centre's distance less half the shape's depth.
 * Physics::Raycast fills in the nearest hit, while Physics::RaycastAll returns the hits sorted by
 * distance. Where a test changes the transform or shape of a collider already placed,
 * SyncTransforms or a step of the runtime comes before the next ray.
 */
#include <gtest/gtest.h>

#include <functional>

#include "physics_fixture.h"

using namespace rl;
using namespace rl::testing;

namespace {

class Raycasts : public PhysicsTest {};

TEST_F(Raycasts, AllHitsReportsEveryColliderOnTheLineNearestFirst) {
    GameObject& far = Box({0, 0, 15});
    GameObject& near = Box({0, 0, 5});
    GameObject& mid = Sphere({0, 0, 10}, 1);
    Box({3, 0, 8});  // beside the line

    // The direction has length 2, yet distances come back in world units: the near box spans z 4.5
    // to 5.5 and is reported at 4.5, not 2.25.
    const auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 2}, 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject, &near);
    EXPECT_EQ(hits[1].gameObject, &mid);
    EXPECT_EQ(hits[2].gameObject, &far);
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[1].distance, 9.f, 1e-2f);
    EXPECT_NEAR(hits[2].distance, 14.5f, 1e-3f);
    EXPECT_NEAR(hits[0].point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.z, -1.f, 1e-3f);
    EXPECT_EQ(hits[0].collider, near.GetComponent<Collider>());
    EXPECT_EQ(hits[0].rigidbody, nullptr);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject, &near);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 4));  // out of reach
    // A reach of 12 takes in the box at 4.5 and the sphere at 9, but stops short of the far box,
    // whose face is at 14.5.
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 12).size() == 2);
}

TEST_F(Raycasts, LayerMasksAndSwitchedOffCollidersExclude) {
    const int kRifleMask = static_cast<int>(0xD3FFFFEBu);  // skips layers 2, 4, 26, 27 and 29
    GameObject& ignored = Box({0, 0, 5}, Vec3(1), 2);
    GameObject& water = Box({0, 0, 7}, Vec3(1), 4);
    GameObject& target = Box({0, 0, 9}, Vec3(1), 8);
    GameObject& wall = Box({0, 0, 11}, Vec3(1), 0);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kRifleMask));
    EXPECT_EQ(hit.gameObject, &target);
    // With no mask given, layer 2 counts too, so the first box on the line is hit.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject, &ignored);
    // Bit n of the mask stands for layer n, so 1 << 0 leaves just the wall on layer 0, and a mask
    // of 0 leaves nothing.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, 1 << 0).size(), 1u);
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, 0).empty());

    target.GetComponent<Collider>()->SetEnabled(false);
    // A disabled collider lets the ray through to the wall behind it; enabling it brings it back
    // with no step in between.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kRifleMask));
    EXPECT_EQ(hit.gameObject, &wall);
    target.GetComponent<Collider>()->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kRifleMask));
    EXPECT_EQ(hit.gameObject, &target);

    water.SetActive(false);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100).size(), 3u);
}

// Destroys its object in the frame, then looks along the line before the removal has happened.
struct ShootsThroughRemoved : Component {
    GameObject* victim = nullptr;
    std::vector<RaycastHit> seen;
    void Update() override {
        if (!victim) return;
        World().Destroy(*victim);
        // Cleared so that a later frame neither destroys the object again nor overwrites what was
        // seen.
        victim = nullptr;
        // Removal waits for the end of the frame, so here the query has to skip a collider whose
        // object is still there.
        seen = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100);
    }
};

TEST_F(Raycasts, RemovedObjectsNeverAppear) {
    GameObject& doomed = Box({0, 0, 5});
    GameObject& kept = Box({0, 0, 9});
    auto& shooter = rt.CreateObject("shooter").AddComponent<ShootsThroughRemoved>();
    shooter.victim = &doomed;
    rt.Step(kStep);
    ASSERT_EQ(shooter.seen.size(), 1u);
    EXPECT_EQ(shooter.seen[0].gameObject, &kept);

    rt.Destroy(kept);  // outside a frame: gone at once
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100).empty());
    EXPECT_EQ(world().colliderCount(), 0u);
}

TEST_F(Raycasts, HitsOnABodyNameItAndTheColliderObject) {
    GameObject& deer = rt.CreateObject("deer");
    deer.transform().localPosition = {0, 0, 10};
    Rigidbody& rb = Body(deer, true);
    GameObject& head = rt.CreateObject("head", &deer.transform());
    head.transform().localPosition = {0, 1, 0};
    // The head's centre is at y 1, z 10 in the world, so a ray at that height meets the sphere at
    // 10 - 0.25 = 9.75.
    head.AddComponent<SphereCollider>().radius = 0.25f;
    deer.AddComponent<CapsuleCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100));
    // The hit names the child that holds the collider, while the rigidbody is the one on its
    // parent.
    EXPECT_EQ(hit.gameObject, &head);
    EXPECT_EQ(hit.rigidbody, &rb);
    EXPECT_NEAR(hit.distance, 9.75f, 1e-2f);
    EXPECT_EQ(hit.collider->attachedRigidbody(), &rb);
    // Both colliders of the one body are on the line.
    EXPECT_EQ(Physics::RaycastAll({0, 0.9f, 0}, {0, 0, 1}, 100).size(), 2u);

    // Without its body the capsule is scenery.
    rb.SetEnabled(false);
    // This ray runs at y 0, under the head, whose sphere reaches down only to 0.75, so it meets
    // the capsule alone.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject, &deer);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(Raycasts, CollidersFollowTheirTransformScaleAndShape) {
    GameObject& box = Box({0, 0, 10});
    // This first sync places the collider at z 10, so the next one has to move and resize a
    // collider that is already placed.
    Physics::SyncTransforms();
    box.transform().localPosition = {0, 0, 20};
    box.transform().localScale = {4, 4, 4};
    RaycastHit hit;
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    // Scaled by 4 the box is 4 deep, so its face is at 20 - 2 = 18.
    EXPECT_NEAR(hit.distance, 18.f, 1e-3f);

    box.GetComponent<BoxCollider>()->center = {0, 0, -1};  // local units, scaled by 4
    rt.Step(kStep);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 14.f, 1e-3f);

    // A plank 4 m long across the ray, then turned to lie along it.
    GameObject& plank = Box({0, 5, 10}, {4, 0.2f, 0.2f});
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 9.9f, 1e-3f);
    // Across the ray the plank is 0.2 deep and met at 9.9; turned 90 degrees about Y, its 4 m lie
    // along Z and it is met at 10 - 2 = 8.
    plank.transform().SetEulerAngles({0, 90, 0});
    rt.Step(kStep);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, 0, 1}, hit, 100));
    EXPECT_NEAR(hit.distance, 8.f, 5e-3f);

    auto& capsule = rt.CreateObject("lying").AddComponent<CapsuleCollider>();
    capsule.transform().localPosition = {10, 0, 0};
    // Direction 0 lays the capsule along X. The height includes the round ends, so the near tip is
    // at 10 - 4 / 2 = 8; standing upright it would be met at 9.5.
    capsule.direction = 0;
    capsule.height = 4;
    capsule.radius = 0.5f;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100));
    EXPECT_NEAR(hit.distance, 8.f, 1e-2f);

    // A box two objects down: whichever object on its way up moves, turns, grows or changes parent,
    // the box goes with it, and it stays put while none of them does.
    GameObject& herd = rt.CreateObject("herd");
    GameObject& animal = rt.CreateObject("animal", &herd.transform());
    GameObject& zone = Box({0, 0, 0});
    zone.transform().SetParent(&animal.transform(), false);
    herd.transform().localPosition = {0, -20, 30};
    // The ray runs at the herd's height, 20 below the earlier shapes, so none of them can be hit
    // instead.
    const Vec3 down{0, -20, 0};
    struct Move {
        const char* what;
        std::function<void()> move;
        float distance;
    };
    // The moves build on each other, so their order matters. Grown to 3, the box has its face 1.5
    // before its centre: 20 - 1.5 = 18.5. Turning the herd by 180 degrees flips the animal's local
    // z of 4, so the centre is at 20 - 4 = 16 and the face at 14.5. Leaving the herd keeps the
    // box's world place and size, which is why the last two distances stay at 14.5.
    const Move kMoves[] = {
        {"placed", [] {}, 29.5f},
        {"nothing moves", [] {}, 29.5f},
        {"the herd comes closer", [&] { herd.transform().localPosition.z = 20; }, 19.5f},
        {"the animal grows", [&] { animal.transform().localScale = Vec3(3); }, 18.5f},
        {"the herd turns the animal away",
         [&] {
             animal.transform().localPosition = {0, 0, 4};
             herd.transform().SetEulerAngles({0, 180, 0});
         },
         14.5f},
        {"the box leaves the herd", [&] { zone.transform().SetParent(nullptr); }, 14.5f},
        {"the herd moves on without it", [&] { herd.transform().localPosition.z = 40; }, 14.5f},
    };
    for (const Move& m : kMoves) {
        SCOPED_TRACE(m.what);
        m.move();
        rt.Step(kStep);
        ASSERT_TRUE(Physics::Raycast(down, {0, 0, 1}, hit, 100));
        EXPECT_NEAR(hit.distance, m.distance, 1e-3f);
    }
}

TEST_F(Raycasts, RaysStartingInsideAColliderDoNotSeeIt) {
    GameObject& hunter = rt.CreateObject("hunter");
    hunter.AddComponent<CapsuleCollider>();
    GameObject& box = Box({0, 0, 0.2f}, Vec3(1));
    GameObject& ball = Sphere({0, 0, -0.1f}, 0.5f);
    GameObject& wall = Box({0, 0, 10});
    for (Vec3 dir : {Vec3(0, 0, 1), Vec3(0.02f, 0.03f, 1)}) {
        // The start lies inside the capsule, the box (z -0.3 to 0.7) and the ball, and the ray
        // leaves through their far sides; those exits must not count as hits. The tilted ray still
        // meets the wall, at about x 0.19, y 0.39.
        const auto hits = Physics::RaycastAll({0, 0.1f, 0}, dir, 100);
        std::string names;
        for (auto& h : hits) names += h.gameObject->name + " ";
        ASSERT_EQ(hits.size(), 1u) << names;
        EXPECT_EQ(hits[0].gameObject, &wall);
    }
    (void)box, (void)ball;
}

TEST_F(Raycasts, BadRaysFindNothing) {
    Box({0, 0, 5});
    RaycastHit hit;
    // The box is on the line and the last ray finds it, so the misses come from the zero
    // direction, the negative reach and the NaN origin.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit, 100));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -1));
    EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, {0, 0, 1}, hit, 100));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));  // no limit
}

}  // namespace
