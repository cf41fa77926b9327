// The flying birds, placed as a map places them: their flight, the moment their kill counts, the
// fall under gravity onto the ground or the water, and the take-off and menu birds.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "animals/duck_fly.h"
#include "animals/wander_bird.h"
#include "animals/waypoint_bird.h"
#include "content/animals/animal_placement.h"
#include "menus/menu_eagle.h"
#include "platform/physics/ragdoll.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/water.h"
#include "waypoint_fixture.h"

namespace rl::test {
namespace {

using content::AnimalKind;

constexpr float kAir = 20;  // the birds fly this high above the fixture's ground
// A loop that climbs and dives: its points at different heights.
constexpr std::array<Vec3, 4> kFlightLoop = {
    Vec3{0, kGroundHeight + kAir, 0}, Vec3{40, kGroundHeight + kAir + 8, 0},
    Vec3{40, kGroundHeight + kAir - 6, 40}, Vec3{0, kGroundHeight + kAir + 4, 40}};
// Wander targets at ground level: the birds keep their own height.
constexpr std::array<Vec3, 3> kTargets = {Vec3{20, kGroundHeight, 0}, Vec3{20, kGroundHeight, 20},
                                          Vec3{0, kGroundHeight, 20}};

// One placed bird and what to expect of it. The member gives the controller's class name and the
// clips it plays in flight and on landing.
struct BirdCase {
    const BirdMember* member;
    AnimalKind kind;
    // Also decides when the kill counts: at the hit for a loop bird, at the landing for a
    // wanderer.
    bool loop;  // flies the waypoint loop (else wanders)
};

const BirdCase kBirds[] = {{&kDuckWaypoint, AnimalKind::Duck, true},
                           {&kEagleWaypoint, AnimalKind::Eagle, true},
                           {&kDuckWander, AnimalKind::Duck, false},
                           {&kEagleWander, AnimalKind::Eagle, false}};

class Birds : public WaypointWorld, public ::testing::WithParamInterface<BirdCase> {
protected:
    AnimalBehaviour& Put(const BirdCase& c, std::string_view name = "Bird1",
                         Vec3 at = {0, kGroundHeight + kAir, -30}) {
        AnimalBehaviour* a = content::PlaceAnimal(rt,
                                                  {.controller = c.member->className,
                                                   .kind = c.kind,
                                                   .name = name,
                                                   .at = at,
                                                   .waypoints = kFlightLoop,
                                                   .targets = kTargets},
                                                  *player);
        EXPECT_NE(a, nullptr) << c.member->className;
        return *a;
    }
    static bool Plays(const AnimalBehaviour& a, std::string_view clip) {
        return a.model()->GetComponent<Animation>()->IsPlaying(clip);
    }
    static Vec3 Where(const AnimalBehaviour& a) { return a.model()->transform().position(); }
    static Rigidbody* Body(const AnimalBehaviour& a) { return a.model()->GetComponent<Rigidbody>(); }
    static const Ragdoll& Limp(const AnimalBehaviour& a) { return *a.model()->GetComponent<Ragdoll>(); }
    static Vec3 Trunk(const AnimalBehaviour& a) { return a.model()->transform().Find("Body")->position(); }
    static bool Grounded(const AnimalBehaviour& a) {
        if (auto* w = dynamic_cast<const WaypointBird*>(&a)) return w->grounded;
        return dynamic_cast<const WanderBird&>(a).grounded;
    }
    static float WaypointLeg(const AnimalBehaviour& a) { return dynamic_cast<const WaypointBird&>(a).number; }
    void Shoot(const AnimalBehaviour& a) { Hit_Body::name = a.identity(); }
};

TEST_P(Birds, FlyTheirCourseWithTheirFlyClip) {
    const BirdCase& c = GetParam();
    AnimalBehaviour& a = Put(c);
    Step();
    EXPECT_EQ(a.state(), AnimalState::Flying);
    EXPECT_TRUE(Plays(a, c.member->flyClip));
    if (c.loop) {
        // Start point, then the loop 2, 3, 4, start, 2 with no pause, climbing and diving to each.
        const std::array<int, 5> legs = {2, 3, 4, 1, 2};
        // Indexes into kFlightLoop, one less than the leg number at the same place: leg 2 is
        // reached at index 1, leg 1 at index 0.
        const std::array<size_t, 5> goals = {1, 2, 3, 0, 1};
        // The first point lies 30 units away, about ten seconds at the 3 units a second checked
        // below, well inside the limit.
        ASSERT_TRUE(RunUntil([&] { return WaypointLeg(a) == 1; }, 30));
        for (size_t i = 0; i < legs.size(); ++i) {
            SCOPED_TRACE("to point " + std::to_string(goals[i] + 1));
            ASSERT_TRUE(RunUntil([&] { return WaypointLeg(a) == static_cast<float>(legs[i]); }, 60));
            // The half unit on top of the radius allows for the movement within the frame that
            // notices the arrival.
            EXPECT_LT(math::Distance(Where(a), kFlightLoop[goals[i]]), WaypointBird::kPointRadius + 0.5f);
            const Vec3 before = Where(a);
            Step();
            // One frame at 3 units a second. A bird that paused at the point would have moved
            // nothing.
            EXPECT_NEAR(math::Distance(before, Where(a)), 3 * kFrame, 1e-3f) << "flies on at once";
        }
    } else {
        // way3, way1, way2, way3 ..., level at its own height however high the targets stand.
        const auto& w = dynamic_cast<const WanderBird&>(a);
        // Read from the bird because it picks its own order. The values run from 1 to 3, so 2, 1
        // and 3 for way3, way1 and way2 mean the targets at indexes 1, 0, 2 and then 1 again.
        const std::array<int, 4> ways = {w.way3, w.way1, w.way2, w.way3};
        for (size_t i = 0; i < ways.size(); ++i) {
            SCOPED_TRACE("visit " + std::to_string(i));
            const Vec3 goal = kTargets[static_cast<size_t>(ways[i] - 1)];
            ASSERT_TRUE(RunUntil(
                [&] {
                    // Height is left out: the targets lie on the ground while the bird stays 20
                    // above it.
                    return std::abs(Where(a).x - goal.x) < 1e-4f && std::abs(Where(a).z - goal.z) < 1e-4f;
                },
                30));
            EXPECT_FLOAT_EQ(Where(a).y, kGroundHeight + kAir);
            // The next visit may be to the same target. The bird is already there, so the steps
            // that would let it fly off are skipped and the next wait is met at once.
            if (i + 1 < ways.size() && ways[i + 1] == ways[i]) continue;
            Step(2);
        }
    }
    EXPECT_FALSE(a.death());
    EXPECT_EQ(DragonCounter::killedanimals, 0);
}

TEST_P(Birds, CountAtTheHitOrAtTheLandingAndLieOnTheGround) {
    const BirdCase& c = GetParam();
    AnimalBehaviour& a = Put(c);
    Step(4);
    Shoot(a);
    Step();
    EXPECT_TRUE(a.death());
    EXPECT_EQ(a.state(), AnimalState::Falling);
    EXPECT_EQ(DragonCounter::killedanimals, c.loop ? 1 : 0) << "a waypoint bird counts at the hit";
    EXPECT_TRUE(Limp(a).fallen()) << "it falls limp";
    EXPECT_FALSE(Plays(a, c.member->flyClip));

    // It drops under gravity; a wander bird counts in the frame it comes down.
    int killedWhileFalling = DragonCounter::killedanimals;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!Grounded(a)) killedWhileFalling = DragonCounter::killedanimals;
            return Grounded(a);
        },
        10));
    EXPECT_EQ(killedWhileFalling, c.loop ? 1 : 0) << "nothing more counts while it falls";
    EXPECT_EQ(DragonCounter::killedanimals, 1);
    EXPECT_EQ(a.state(), AnimalState::Grounded);
    EXPECT_LT(Trunk(a).y - kGroundHeight, 0.5f) << "on the ground";

    Step();
    EXPECT_EQ(a.state(), AnimalState::Dead) << "lies still a frame later";
    ASSERT_TRUE(RunUntil([&] { return Limp(a).settled(); }, 10));
    EXPECT_GT(Trunk(a).y, kGroundHeight) << "on it, not in it";
    const Vec3 lying = Trunk(a);
    Step(20);
    EXPECT_EQ(lying, Trunk(a));
    EXPECT_EQ(DragonCounter::killedanimals, 1) << "counted once";
    EXPECT_TRUE(a.model()->GetComponentInChildren<Collider>()->enabled()) << "keeps its shape";
}

// Mended: a bird's kill was a plain ++, which a counter at its top would carry round to the lowest
// int; it stops at the top as every other kill does.
TEST_P(Birds, AKillAtTheCountersTopLeavesItThere) {
    const BirdCase& c = GetParam();
    AnimalBehaviour& a = Put(c);
    Step(4);
    DragonCounter::killedanimals = std::numeric_limits<int>::max();
    Shoot(a);
    Step();
    ASSERT_TRUE(RunUntil([&] { return Grounded(a); }, 10));
    Step(2);
    EXPECT_EQ(DragonCounter::killedanimals, std::numeric_limits<int>::max());
}

// A bird whose model has no limp body of its own falls as one body, once the named clip plays.
TEST_P(Birds, StartTheirFallOnlyWhenTheNamedClipPlaysElseHangInTheAir) {
    const BirdCase& c = GetParam();
    AnimalBehaviour& a = Put(c);
    rt.Destroy(*a.model()->GetComponent<Ragdoll>());
    // A scene that named another clip as the one that starts the fall.
    auto wrongClip = a.model()->GetComponent<Animation>()->GetClip("idle");
    if (auto* w = dynamic_cast<WaypointBird*>(&a))
        w->falltogroud = wrongClip;
    else
        dynamic_cast<WanderBird&>(a).falltogroud = wrongClip;
    Step(2);
    const Vec3 at = Where(a);
    Shoot(a);
    Step(40);
    EXPECT_EQ(a.state(), AnimalState::Falling);
    EXPECT_EQ(Body(a), nullptr);
    EXPECT_NEAR(math::Distance(Where(a), at), 0, 1e-4f) << "hangs where it was hit";
    EXPECT_TRUE(Plays(a, "falling"));
    EXPECT_EQ(DragonCounter::killedanimals, c.loop ? 1 : 0) << "a wander bird that never lands never counts";
}

TEST_P(Birds, HitNearTheGroundLieThereWithoutABody) {
    // Within 0.3 of the ground the bird is down at once: it lies there, on the ground, and counts.
    const BirdCase& c = GetParam();
    AnimalBehaviour& a = Put(c, "Bird1", {0, kGroundHeight + 0.2f, -30});
    Step();
    Shoot(a);
    Step();
    EXPECT_EQ(Body(a), nullptr);
    EXPECT_EQ(a.state(), AnimalState::Grounded);
    EXPECT_NEAR(Where(a).y, kGroundHeight, 0.25f);
    Step(3);
    EXPECT_EQ(a.state(), AnimalState::Dead);
    EXPECT_EQ(DragonCounter::killedanimals, 1);
}

TEST_P(Birds, HitWhereTheProbeMeetsNothingCountAsGroundedAtOnce) {
    // Far off the ground's edge nothing lies under the bird: its height is still 0.
    const BirdCase& c = GetParam();
    AnimalBehaviour& a = Put(c, "Bird1", {1000, kGroundHeight + kAir, 1000});
    Step();
    Shoot(a);
    Step(3);
    EXPECT_EQ(Body(a), nullptr);
    EXPECT_EQ(a.state(), AnimalState::Dead);
    EXPECT_EQ(DragonCounter::killedanimals, 1);
}

TEST_P(Birds, ShotOverWaterComeDownFloatingOnItAndCount) {
    const BirdCase& c = GetParam();
    GameObject& lake = rt.CreateObject("Lake");
    auto& water = lake.AddComponent<WaterSurface>();
    water.centre = {0, -30};
    water.radius = 60;
    water.height = kGroundHeight + 1.5f;  // a pond over the flat bed
    AnimalBehaviour& a = Put(c);
    Step();
    Shoot(a);
    ASSERT_TRUE(RunUntil([&] { return a.state() == AnimalState::Dead; }, 10));
    EXPECT_EQ(DragonCounter::killedanimals, 1);
    ASSERT_TRUE(RunUntil([&] { return Limp(a).settled(); }, 10));
    EXPECT_NEAR(Trunk(a).y, water.height, 0.25f) << "floats on the surface";
}

TEST_P(Birds, StandStillWhileTheGameIsOverFlyingOrFalling) {
    const BirdCase& c = GetParam();
    AnimalBehaviour& a = Put(c);
    Step(2);
    GUI_Controller::gameover = true;
    Vec3 at = Where(a);
    Step(10);
    EXPECT_NEAR(math::Distance(Where(a), at), 0, 1e-4f);
    // The hit is stored while the birds stand still and is still waiting when the game goes on, so
    // the single step below is enough to kill the bird.
    Shoot(a);
    Step(10);
    EXPECT_FALSE(a.death()) << "a hit is seen only once the game goes on";
    GUI_Controller::gameover = false;
    Step();
    EXPECT_TRUE(a.death());
    // Two steps with the game running let the fall begin before it is held again.
    Step(2);
    GUI_Controller::gameover = true;
    at = Where(a);
    // The body still drops, but the fall's steps wait: not grounded, nothing counted.
    Step(60);
    EXPECT_FALSE(Grounded(a));
    // The waypoint bird had counted at its hit, before the game was over; the wanderer counts on
    // landing, and that step is waiting.
    EXPECT_EQ(DragonCounter::killedanimals, c.loop ? 1 : 0);
}

// The class name becomes the end of each test's name. GoogleTest needs these to be unique and made
// of letters, digits and underscores, so a new entry must bring a class name of its own.
INSTANTIATE_TEST_SUITE_P(Members, Birds, ::testing::ValuesIn(kBirds),
                         [](const auto& info) { return std::string(info.param.member->className); });

TEST_F(WaypointWorld, TwoBirdsOfOneSceneNeverShareANameSoOneShotKillsOne) {
    std::array<AnimalBehaviour*, 2> birds{};
    // Both birds ask for the same name at the same place, so only the placement can tell them
    // apart. Hits are matched by identity, and a shared one would let a single shot kill both.
    for (auto*& b : birds)
        b = content::PlaceAnimal(rt,
                                 {.controller = "Duck_ControllerNew",
                                  .kind = AnimalKind::Duck,
                                  .name = "Duck1",
                                  .at = {0, kGroundHeight + kAir, -30},
                                  .waypoints = kFlightLoop},
                                 *player);
    Step();
    EXPECT_NE(birds[0]->identity(), birds[1]->identity());
    Hit_Body::name = birds[0]->identity();
    Step();
    EXPECT_TRUE(birds[0]->death());
    EXPECT_FALSE(birds[1]->death());
}

TEST_F(WaypointWorld, DuckFlyTakesOffASecondAfterTheSignalAndCirclesItsPoints) {
    GameObject& duck = content::BuildAnimalModel(rt, AnimalKind::Duck, "TakeOff");
    duck.transform().SetPosition({0, kGroundHeight, 0});
    auto& fly = duck.AddComponent<DuckFly>();
    const std::array<Vec3, 4> points = {Vec3{0, 12, 30}, Vec3{30, 12, 30}, Vec3{30, 12, 0}, Vec3{0, 12, 0}};
    // Pointers to the four fields, so that the loop below can fill them in order with the marker
    // objects P1 to P4.
    Ref<GameObject>* refs[] = {&fly.one, &fly.two, &fly.three, &fly.four};
    for (size_t i = 0; i < 4; ++i) *refs[i] = Point("P" + std::to_string(i + 1), points[i]);
    // Raised before the component has started, to show that an old signal does not carry over: the
    // start clears it and the duck stays down.
    DuckFly::fire = true;
    Run(3);
    EXPECT_FALSE(DuckFly::fire) << "cleared on start";
    EXPECT_FALSE(fly.flystate) << "nothing raises the flag: it sits";
    EXPECT_NEAR(math::Distance(duck.transform().position(), {0, kGroundHeight, 0}), 0, 1e-4f);

    DuckFly::fire = true;
    // 0.9 s after the signal it must still sit, and 0.2 s later, at 1.1 s, it must fly, which
    // brackets the delay of one second.
    Run(0.9f);
    EXPECT_FALSE(fly.flystate);
    Run(0.2f);
    EXPECT_TRUE(fly.flystate);
    EXPECT_TRUE(duck.GetComponent<Animation>()->IsPlaying("fly"));
    // It takes each point in turn, and the first again after the fourth.
    std::array<GameObject*, 5> order = {fly.two.get(), fly.three.get(), fly.four.get(), fly.one.get(),
                                        fly.two.get()};
    // The target moves on when a point is reached, so seeing the second as target means the first
    // was passed. The fifth entry shows that the round starts again.
    for (GameObject* next : order)
        ASSERT_TRUE(RunUntil([&] { return fly.target.get() == next; }, 30)) << next->name;
}

TEST_F(WaypointWorld, MenuEagleTakesItsFirstLegOnStartAndHoldsStill) {
    GameObject& eagle = content::BuildAnimalModel(rt, AnimalKind::Eagle, "MenuEagle1");
    eagle.transform().SetPosition({5, 30, 5});
    auto& e = eagle.AddComponent<MenuEagle>();
    Run(2);
    EXPECT_EQ(e.path, 1);
    EXPECT_EQ(e.speed, 6.f);
    // At its speed of 6 the eagle would have covered 12 units in these two seconds, so an
    // unchanged place shows that the speed is set but not used to move it.
    EXPECT_NEAR(math::Distance(eagle.transform().position(), {5, 30, 5}), 0, 1e-4f);
}

}  // namespace
}  // namespace rl::test
