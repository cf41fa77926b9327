/*
 * Checks rigid body behaviour by stepping a small world: forces and integration, moves made by
 * scripts, contact and trigger calls, layer filtering, sleep, fast bodies and the walking motor. A
 * test places colliders with the fixture's helpers, gives some of them a body, advances a number
 * of 0.02 s steps and compares transforms, velocities or callback counts with values worked out by
 * hand. Step counts are therefore durations, and tolerances leave room for the error of stepwise
 * integration. ContactLog is the shared recorder for the tests that watch callbacks.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/character_motor.h"

using namespace rl;
using namespace rl::testing;

namespace {

class Bodies : public PhysicsTest {};

TEST_F(Bodies, DynamicFallsUnderGravityKinematicStays) {
    GameObject& rock = Box({0, 100, 0});
    Rigidbody& falling = Body(rock);
    GameObject& post = Box({5, 100, 0});
    Body(post, true);
    Steps(50);  // one second
    EXPECT_NEAR(falling.velocity().y, -9.81f, 0.01f);
    // Velocity is updated before position, so 50 steps fall about 5.00 m where the exact formula
    // gives 4.905; the 0.15 margin absorbs that difference.
    EXPECT_NEAR(rock.transform().position().y, 100 - 0.5f * 9.81f, 0.15f);
    EXPECT_NEAR(rock.transform().position().x, 0, 1e-4f);
    EXPECT_EQ(post.transform().position(), Vec3(5, 100, 0));

    falling.useGravity = false;
    const float vy = falling.velocity().y;
    Steps(5);
    EXPECT_FLOAT_EQ(falling.velocity().y, vy);
}

TEST_F(Bodies, ForceModes) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // after one step, mass 2, push 4 along +X
    };
    // Impulse divides by mass (4 / 2 = 2) and VelocityChange ignores it (4). The two continuous
    // modes are also scaled by the step: Force gives 4 / 2 * 0.02 = 0.04 and Acceleration 4 * 0.02
    // = 0.08.
    const Case cases[] = {{ForceMode::Impulse, 2},
                          {ForceMode::VelocityChange, 4},
                          {ForceMode::Force, 4 / 2.f * kStep},
                          {ForceMode::Acceleration, 4 * kStep}};
    for (const Case& c : cases) {
        GameObject& o = Box({0, 0, 0});
        Rigidbody& rb = Body(o);
        rb.mass = 2;
        rb.useGravity = false;
        rb.AddForce({4, 0, 0}, c.mode);
        EXPECT_EQ(rb.velocity(), Vec3(0));  // applied in the step
        rt.Step(kStep);
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        EXPECT_NEAR(o.transform().position().x, c.expectedSpeed * kStep, 1e-4f);
        // Every case starts at the origin, so a box left behind would overlap the next one and
        // disturb its speed.
        rt.Destroy(o);
    }
}

TEST_F(Bodies, TorqueAndForceAtPositionSpin) {
    GameObject& o = Box({0, 0, 0});
    Rigidbody& rb = Body(o);
    rb.useGravity = false;
    rb.angularDrag = 0;
    rb.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    rt.Step(kStep);
    EXPECT_NEAR(rb.angularVelocity().y, 1, 1e-4f);
    // A push on the right edge toward +Z turns the body the other way about up.
    rb.SetAngularVelocity(Vec3(0));
    // The turning effect is offset cross force: (0.5, 0, 0) x (0, 0, 1) = (0, -0.5, 0), hence a
    // negative spin about y. The same impulse also moves the centre, at the full 1 m/s for a mass
    // of 1.
    rb.AddForceAtPosition({0, 0, 1}, {0.5f, 0, 0}, ForceMode::Impulse);
    rt.Step(kStep);
    EXPECT_LT(rb.angularVelocity().y, -0.1f);
    EXPECT_NEAR(rb.velocity().z, 1, 1e-4f);
}

TEST_F(Bodies, ZeroStepAndZeroTimeScaleAdvanceNothing) {
    GameObject& o = Box({0, 10, 0});
    Rigidbody& rb = Body(o);
    rb.SetVelocity({1, 0, 0});
    world().FixedStep(0);
    EXPECT_EQ(o.transform().position(), Vec3(0, 10, 0));
    rt.time().timeScale = 0;
    Steps(10);
    // Calling the world directly goes past the runtime's clock, so this shows that the world
    // itself honours a time scale of zero.
    world().FixedStep(kStep);
    EXPECT_EQ(o.transform().position(), Vec3(0, 10, 0));
    // Gravity is still on here, so even one step that got through would show as about 0.2 m/s
    // downward.
    EXPECT_EQ(rb.velocity(), Vec3(1, 0, 0));
    rt.time().timeScale = 1;
    rt.Step(kStep);
    EXPECT_GT(o.transform().position().x, 0);
}

TEST_F(Bodies, ABodyAddedAtRunTimeTakesTheObjectsColliders) {
    GameObject& bird = Sphere({0, 20, 10}, 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.rigidbody, nullptr);
    Steps(3);
    Rigidbody& rb = bird.AddComponent<Rigidbody>();  // shot: it falls from here
    // No step runs between adding the body and this ray: the existing collider must belong to the
    // new body at once.
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.rigidbody, &rb);
    Steps(25);
    EXPECT_LT(bird.transform().position().y, 19);
    // Half a second of falling takes the bird about 1.3 m down, so its top is near 19.2 and the
    // ray at height 20 passes over it. The sync comes first so that the query sees the current
    // pose.
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, {0, 0, 1}, hit, 100));
}

TEST_F(Bodies, ScriptsCanMoveDynamicAndKinematicBodies) {
    GameObject& crate = Box({0, 0, 0});
    Rigidbody& rb = Body(crate);
    rb.useGravity = false;
    Steps(2);
    crate.transform().SetPosition({7, 0, 0});  // a teleport
    Steps(1);
    // The step has to take over the pose written by the script; writing the body's old pose back
    // would return the crate to x = 0.
    EXPECT_NEAR(crate.transform().position().x, 7, 1e-4f);

    GameObject& door = Box({0, 0, 20});
    Rigidbody& kin = Body(door, true);
    Steps(1);
    kin.MovePosition({0, 1, 20});
    Steps(1);
    EXPECT_NEAR(kin.velocity().y, 1 / kStep, 1e-2f);  // the velocity its motion implies
    RaycastHit hit;
    // The door now spans y 0.5 to 1.5, so a ray at 1.3 hits it only if the collider moved too;
    // before the move its top was at 0.5.
    ASSERT_TRUE(Physics::Raycast({0, 1.3f, 0}, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject, &door);
}

// Counts the contact and trigger calls its object receives and keeps the latest details. With
// destroyOnContact set it destroys both objects from inside the call, while the world is still
// handing out contacts.
struct ContactLog : Component {
    int enters = 0, exits = 0, triggerEnters = 0, triggerExits = 0;
    Collision last;
    Collider* lastTrigger = nullptr;
    bool destroyOnContact = false;
    void OnCollisionEnter(const Collision& c) override {
        ++enters;
        last = c;
        if (destroyOnContact) {
            World().Destroy(gameObject());
            World().Destroy(*c.gameObject);
        }
    }
    void OnCollisionExit(const Collision&) override { ++exits; }
    void OnTriggerEnter(Collider& other) override {
        ++triggerEnters;
        lastTrigger = &other;
    }
    void OnTriggerExit(Collider&) override { ++triggerExits; }
};

TEST_F(Bodies, CollisionBeginsOncePerContactAndEndsOnSeparation) {
    GameObject& ground = Box({0, -0.5f, 0}, {20, 1, 20});
    auto& groundLog = ground.AddComponent<ContactLog>();
    GameObject& crate = Box({0, 3, 0});
    Rigidbody& rb = Body(crate);
    auto& crateLog = crate.AddComponent<ContactLog>();

    Steps(150);  // lands and settles
    EXPECT_EQ(crateLog.enters, 1);
    EXPECT_EQ(groundLog.enters, 1);
    EXPECT_EQ(crateLog.exits, 0);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    // Each side gets the contact from its own point of view: the other object, the other's body
    // (null for the ground, which has none) and a normal pointing towards the receiver.
    EXPECT_EQ(crateLog.last.gameObject, &ground);
    EXPECT_EQ(crateLog.last.rigidbody, nullptr);
    EXPECT_EQ(groundLog.last.rigidbody, &rb);
    EXPECT_GT(crateLog.last.normal.y, 0.9f);  // from the ground up into the crate
    EXPECT_LT(groundLog.last.normal.y, -0.9f);
    EXPECT_GT(crateLog.last.relativeVelocity.y, 5.f);  // the ground came up at it at ~7 m/s
    EXPECT_NEAR(crateLog.last.point.y, 0, 0.1f);       // one step's fall of overlap at most

    // At 8 m/s the crate is airborne for about 1.6 s, so 10 steps are enough to part from the
    // ground and the 150 after them enough to land again.
    rb.SetVelocity({0, 8, 0});
    Steps(10);
    EXPECT_EQ(crateLog.exits, 1);
    EXPECT_EQ(groundLog.exits, 1);
    Steps(150);  // and back down again: a second contact
    EXPECT_EQ(crateLog.enters, 2);
    EXPECT_EQ(groundLog.enters, 2);
}

TEST_F(Bodies, TriggersReportEntryAndExitWithoutStopping) {
    GameObject& zone = Box({0, 5, 0}, {4, 1, 4});
    zone.GetComponent<Collider>()->isTrigger = true;
    auto& zoneLog = zone.AddComponent<ContactLog>();
    GameObject& stone = Sphere({0, 10, 0}, 0.2f);
    Body(stone);
    auto& stoneLog = stone.AddComponent<ContactLog>();
    // In 1.5 s the stone falls about 11 m, from 10 to below zero, right through the zone between
    // 4.5 and 5.5. The zone has no body of its own and still gets its calls.
    Steps(75);
    EXPECT_LT(stone.transform().position().y, 0);
    EXPECT_EQ(zoneLog.triggerEnters, 1);
    EXPECT_EQ(zoneLog.triggerExits, 1);
    EXPECT_EQ(stoneLog.triggerEnters, 1);
    EXPECT_EQ(stoneLog.lastTrigger, zone.GetComponent<Collider>());
    EXPECT_EQ(zoneLog.enters + stoneLog.enters, 0);
}

TEST_F(Bodies, IgnoredLayerPairsPassThroughEachOther) {
    world().IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(world().GetIgnoreLayerCollision(9, 8));
    GameObject& floor = Box({0, -0.5f, 0}, {20, 1, 20}, 9);
    GameObject& ghost = Box({0, 2, 0}, Vec3(1), 8);
    Body(ghost);
    // The control case: a layer 0 crate lands on the same layer 9 floor, so the rule affects the
    // pair and not the whole layer. Its x of 3 keeps it clear of the ghost.
    GameObject& crate = Box({3, 2, 0}, Vec3(1), 0);
    Body(crate);
    Steps(60);
    EXPECT_LT(ghost.transform().position().y, -2);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    (void)floor;
}

TEST_F(Bodies, PartsOfOneRagdollDoNotPushEachOtherApart) {
    Box({0, -0.5f, 0}, {20, 1, 20});
    GameObject& hips = Box({0, 1, 0}, {0.6f, 0.6f, 0.6f});
    Body(hips);
    GameObject& thigh = rt.CreateObject("thigh", &hips.transform());
    thigh.transform().localPosition = {0.2f, -0.2f, 0};  // overlapping the hips
    thigh.AddComponent<BoxCollider>().size = {0.3f, 0.6f, 0.3f};
    Rigidbody& leg = Body(thigh);
    rt.Step(kStep);
    const Vec3 apart = thigh.transform().position() - hips.transform().position();
    // Eleven steps in all drop the pair about 0.26 m, while the thigh starts 0.5 m above the
    // floor. The floor therefore plays no part, and a drift could only come from the overlapping
    // parts pushing each other.
    Steps(10);  // falling together, nothing between them
    const Vec3 drift = thigh.transform().position() - hips.transform().position() - apart;
    EXPECT_LT(glm::length(drift), 0.01f) << drift.x << "," << drift.y << "," << drift.z;
    // A child with its own body keeps its collider; it is not merged into the parent's body.
    EXPECT_NE(leg.GetComponent<Collider>()->attachedRigidbody(), hips.GetComponent<Rigidbody>());
}

TEST_F(Bodies, SleepingBodiesFallWhenTheirSupportGoes) {
    GameObject& shelf = Box({0, 1, 0}, {4, 0.2f, 4});
    GameObject& crate = Box({0, 1.7f, 0});
    Rigidbody& rb = Body(crate);
    Steps(250);  // settles and falls asleep
    // This must hold before the shelf goes, or the fall below would not prove that losing a
    // support wakes a sleeping body.
    ASSERT_TRUE(rb.IsSleeping());
    rt.Destroy(shelf);
    Steps(25);
    EXPECT_LT(crate.transform().position().y, 1.f);
}

TEST_F(Bodies, DestroyingInsideContactCallsIsSafe) {
    Box({0, -0.5f, 0}, {20, 1, 20}).AddComponent<ContactLog>();
    for (int i = 0; i < 3; ++i) {
        GameObject& c = Box({static_cast<float>(i) * 2.f, 1, 0});
        Body(c);
        c.AddComponent<ContactLog>().destroyOnContact = true;
    }
    Steps(100);
    EXPECT_EQ(world().colliderCount(), 0u);  // each crate took the ground with it (the first did)
    // The three crates start at the same height and land in the same step, so later calls come
    // after the ground was already destroyed. A crate that missed its call would still be falling
    // and still be counted.
    EXPECT_EQ(world().bodyCount(), 0u);
}

TEST_F(Bodies, ContinuousDetectionStopsSmallFastBodiesAtThinWalls) {
    struct Case {
        CollisionDetectionMode mode;
        bool stopped;
    };
    for (const Case& c :
         {Case{CollisionDetectionMode::Continuous, true}, Case{CollisionDetectionMode::Discrete, false}}) {
        GameObject& wall = Box({0, 0, 20}, {4, 4, 0.1f});
        GameObject& bullet = Sphere({0, 0, 0}, 0.05f);
        Rigidbody& rb = Body(bullet);
        rb.useGravity = false;
        rb.collisionDetectionMode = c.mode;
        // 300 m/s is 6 m per step, so the bullet's positions run 12, 18, 24 and never touch the
        // 0.1 m wall at 20. Only a sweep between positions can find it.
        rb.SetVelocity({0, 0, 300});
        Steps(10);
        EXPECT_EQ(bullet.transform().position().z < 20, c.stopped) << bullet.transform().position().z;
        rt.Destroy(wall);
        rt.Destroy(bullet);
    }
}

TEST_F(Bodies, CharacterMotorStandsOnTheGroundAndWalksOnlyWhenTold) {
    GameObject& ground = rt.CreateObject("Terrain");
    ground.AddComponent<Terrain>().data = Hills();
    GameObject& hunter = rt.CreateObject("Hunter");
    hunter.transform().localPosition = {1, 30, 2};
    auto& motor = hunter.AddComponent<CharacterMotor>();
    Steps(150);
    const float groundY = ground.GetComponent<Terrain>()->SampleHeight({1, 0, 2});
    EXPECT_TRUE(motor.grounded());
    EXPECT_NEAR(hunter.transform().position().y, groundY + 0.9f, 0.05f);
    EXPECT_EQ(motor.speed(), 0.f);
    const Vec3 still = hunter.transform().position();
    Steps(20);
    // Exact equality on purpose: an idle motor must not creep or slide on sloping ground, not even
    // by a rounding error.
    EXPECT_EQ(hunter.transform().position(), still);

    motor.inputMoveDirection = {1, 0, 0};
    motor.speedMultiplier = 0.5f;
    Steps(25);
    EXPECT_NEAR(motor.speed(), motor.maxSpeed * 0.5f, 1e-3f);
    // Half the top speed for 25 steps, or 0.5 s. The narrow margin leaves no room for a slow
    // build-up of speed, and the slope must not shorten the horizontal distance.
    EXPECT_NEAR(hunter.transform().position().x, still.x + motor.maxSpeed * 0.5f * 0.5f, 1e-2f);
    EXPECT_TRUE(motor.grounded());
    EXPECT_NEAR(hunter.transform().position().y,
                ground.GetComponent<Terrain>()->SampleHeight(hunter.transform().position()) + 0.9f, 0.1f);

    motor.inputMoveDirection = Vec3(0);
    motor.inputJump = true;
    // The jump input is held for a single step, and the motor must have left the ground by the end
    // of it.
    rt.Step(kStep);
    motor.inputJump = false;
    EXPECT_FALSE(motor.grounded());
    Steps(100);
    EXPECT_TRUE(motor.grounded());
}

}  // namespace
