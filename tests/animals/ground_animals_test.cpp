// The walkers, the standing animals and the wanderers, placed as a map places them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "animals/animal_dump.h"
#include "animals/charging_animal.h"
#include "animals/controller_catalogue.h"
#include "animals/enemy_ai.h"
#include "animals/idle_animal.h"
#include "content/animals/animal_placement.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/gui/screen_elements.h"
#include "platform/physics/collider.h"
#include "platform/physics/ragdoll.h"
#include "waypoint_fixture.h"

namespace rl::test {
namespace {

using content::AnimalKind;

// The loop of the waypoint fixture: a 40-unit square from the origin.
constexpr std::array<Vec3, 4> kLoop = {Vec3{0, kGroundHeight, 0}, Vec3{40, kGroundHeight, 0},
                                       Vec3{40, kGroundHeight, 40}, Vec3{0, kGroundHeight, 40}};
// Wander targets 1 to 3 and attack points 1, 2, 3, 5.
constexpr std::array<Vec3, 3> kTargets = {Vec3{20, kGroundHeight, 0}, Vec3{20, kGroundHeight, 20},
                                          Vec3{0, kGroundHeight, 20}};
// Point numbers and indices part company at the end: attack points 1 to 3 sit at indices 0 to 2,
// but point 5 sits at index 3. The first three lie 60 units south of the origin and point 5
// halfway back, so a bear that takes them in order closes in on a hunter standing at the origin.
constexpr std::array<Vec3, 4> kAttack = {Vec3{0, kGroundHeight, -60}, Vec3{10, kGroundHeight, -60},
                                         Vec3{-10, kGroundHeight, -60}, Vec3{0, kGroundHeight, -30}};

// Puts animals on the waypoint fixture's ground through the same PlaceAnimal call that maps use,
// and reads back where they stand and which clip they play.
class Ground : public WaypointWorld {
protected:
    // Hands over the loop, the attack points and the targets whatever the controller is, so one
    // call serves walkers, standing animals and chargers alike. PlaceAnimal refuses a walker
    // without waypoints and a wanderer without targets, as the last test shows. Pass other targets
    // to steer or pin down a wander.
    AnimalBehaviour& Put(std::string_view controller, AnimalKind kind, std::string_view name = "Animal1",
                         Vec3 at = {0, kGroundHeight, 0}, std::span<const Vec3> targets = kTargets) {
        AnimalBehaviour* a = content::PlaceAnimal(rt,
                                                  {.controller = controller,
                                                   .kind = kind,
                                                   .name = name,
                                                   .at = at,
                                                   .waypoints = kLoop,
                                                   .points = kAttack,
                                                   .targets = targets},
                                                  *player);
        EXPECT_NE(a, nullptr) << controller;
        return *a;
    }
    // The cast is unchecked: T must be the class that the catalogue builds for this controller
    // name, or the fields read through the result are meaningless.
    template <class T>
    T& PutAs(std::string_view controller, AnimalKind kind, std::string_view name = "Animal1",
             Vec3 at = {0, kGroundHeight, 0}) {
        return static_cast<T&>(Put(controller, kind, name, at));
    }
    static bool Plays(const AnimalBehaviour& a, std::string_view clip) {
        return a.model()->GetComponent<Animation>()->IsPlaying(clip);
    }
    static Vec3 Where(const AnimalBehaviour& a) { return a.gameObject().transform().position(); }
    // Steps with a frame length of the caller's choosing, for the tests that compare frame rates.
    void StepAt(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) rt.Step(dt);
    }
};

// ---- walkers ----

struct WalkerCase {
    // The row of expected values: the clips and waits at the stops, the patrol clip, and whether
    // the walk begins with a stop.
    const WaypointMember* member;
    AnimalKind kind;
};

class Walkers : public Ground, public ::testing::WithParamInterface<WalkerCase> {};

// Follows one full round and the start of the next. On leg n the wait before it is waits[n - 1]
// and the clip on arrival is arrivalClips[n]; index 0 of both belongs to the stop at the start,
// which members without firstLeg skip.
TEST_P(Walkers, WalkTheLoopInOrderWithTheirClipsAndWaitsWhateverIsShot) {
    const WaypointMember& m = *GetParam().member;
    auto& a = PutAs<WaypointAnimal>(m.className, GetParam().kind);
    FPSInputController::firestatus = true;  // shots change nothing in a walk
    // A name that no placed animal has, so the walk is tested with shots fired but without a hit.
    Hit_Body::name = "SomeoneElse";
    Step();
    // Leg 1 leads to target2 and leg 4 back to starttarget, so the goal of a leg is at index leg -
    // 1.
    std::array<GameObject*, 4> goals = {a.target2.get(), a.target3.get(), a.target4.get(),
                                        a.starttarget.get()};
    // The time the current stop began. Placement counts as the first arrival, so the first wait is
    // measured from here.
    double arrived = rt.time().time;
    if (m.firstLeg) {
        EXPECT_FALSE(a.starttar);
        EXPECT_TRUE(Plays(a, m.arrivalClips[0]));
    } else {
        // No first stop: it is on the leg to its second waypoint in its first frame.
        EXPECT_EQ(a.number, 1.f);
        EXPECT_TRUE(Plays(a, m.patrolClip));
    }
    for (int leg = 1; leg <= 4; ++leg) {
        SCOPED_TRACE("leg " + std::to_string(leg));
        // A member without a first stop already has number 1 at this point, so there is no wait to
        // measure before its first leg.
        if (leg > 1 || m.firstLeg) {
            ASSERT_TRUE(RunUntil([&] { return a.number == static_cast<float>(leg); }, 10));
            // A wait can end only on a frame, and the arrival was also read after a whole frame,
            // hence the tolerance of one and a half frames.
            EXPECT_NEAR(rt.time().time - arrived, m.waits[static_cast<size_t>(leg - 1)], 1.5 * kFrame);
            // The number changes when the wait ends; the walk's clip and state are read one frame
            // later.
            Step();
        }
        EXPECT_TRUE(Plays(a, m.patrolClip));
        EXPECT_EQ(a.state(), AnimalState::Patrolling);
        const Vec3 before = At(a);
        Step();
        // One frame's travel must match the walking speed even though firestatus is set, which
        // would show up here if the shot made the animal run.
        EXPECT_NEAR(math::Distance(before, At(a)), a.moveSpeed * kFrame, 1e-3f) << "walks, never runs";
        // A leg ends within 3 units of its goal, not on it, so a 40-unit side is cut short and the
        // next leg starts from slightly off the corner.
        ASSERT_TRUE(RunUntil([&] { return a.distance < 3; }, 40));
        arrived = rt.time().time;
        EXPECT_LT(math::Distance(At(a), goals[static_cast<size_t>(leg - 1)]->transform().position()), 3.f);
        EXPECT_TRUE(Plays(a, m.arrivalClips[static_cast<size_t>(leg)]));
        EXPECT_EQ(a.state(), AnimalState::Waiting);
    }
    // After the fourth leg the number goes back to 1 instead of on to 5. The wait in between is
    // waits[4], the stop at the start point after a full round, which is separate from waits[0].
    ASSERT_TRUE(RunUntil([&] { return a.number == 1.f; }, 10));
    EXPECT_NEAR(rt.time().time - arrived, m.waits[4], 1.5 * kFrame);
    EXPECT_FALSE(a.death());
    EXPECT_EQ(PlayerHealth::playerhealth, 100.f);
}

INSTANTIATE_TEST_SUITE_P(Members, Walkers,
                         ::testing::Values(WalkerCase{&kStagWalking, AnimalKind::Stag},
                                           WalkerCase{&kStagHeadShoot, AnimalKind::Stag},
                                           WalkerCase{&kBoarWalk, AnimalKind::Boar},
                                           WalkerCase{&kWolfNew, AnimalKind::Wolf},
                                           WalkerCase{&kRabbitNew, AnimalKind::Rabbit}),
                         [](const auto& info) { return std::string(info.param.member->className); });

// The clock is slowed before the stag is placed, so only its own start can have put it back.
TEST_F(Ground, TheHeadShotStagWalkerPutsTheClockBackToFullSpeedOnStart) {
    rt.time().timeScale = 0.01f;
    Put("StagHeadShoot_Controller", AnimalKind::Stag, "Stag1");
    Step();
    EXPECT_EQ(Time::timeScale(), 1.f);
}

// ---- the name-match kill of every member that has one, placed twice under one name ----

struct KillCase {
    const char* controller;
    AnimalKind kind;
    // The clip that must not be playing after the kill, because the ragdoll poses the body
    // instead.
    const char* deathClip;
    int counted;  // added to killedanimals
};

class NameMatchKill : public Ground, public ::testing::WithParamInterface<KillCase> {};

// Kills go by name, so two animals sharing one would both die from a single hit. Placement has to
// give the twins different identities, and the shot then names only the first.
TEST_P(NameMatchKill, AHitNamesOneAnimalOnlyAndItDiesOnce) {
    const KillCase& c = GetParam();
    AnimalBehaviour& a = Put(c.controller, c.kind, "Twin", {0, kGroundHeight, 0});
    AnimalBehaviour& b = Put(c.controller, c.kind, "Twin", {30, kGroundHeight, 30});
    Step();
    EXPECT_NE(a.identity(), b.identity()) << "a scene never holds two animals of one name";
    FPSInputController::firestatus = true;
    // The hit is matched against identity(), not against the name asked for at placement, which
    // was "Twin" for both.
    Hit_Body::name = a.identity();
    Step();
    EXPECT_TRUE(a.death());
    EXPECT_EQ(a.state(), AnimalState::Dead);
    EXPECT_FALSE(b.death());
    EXPECT_EQ(a.gameObject().tag, "deadbody");
    // It falls limp; its death clip does not pose it.
    EXPECT_TRUE(a.model()->GetComponent<Ragdoll>()->fallen());
    EXPECT_FALSE(Plays(a, c.deathClip));
    for (Collider* col : a.model()->GetComponentsInChildren<Collider>(true)) EXPECT_FALSE(col->enabled());
    EXPECT_EQ(DragonCounter::killedanimals, c.counted);
    // Hit_Body::name still holds the dead animal's identity during these frames, so a controller
    // that looked at it again after death would raise the count.
    Step(5);
    EXPECT_EQ(DragonCounter::killedanimals, c.counted) << "credited once";
}

INSTANTIATE_TEST_SUITE_P(Members, NameMatchKill,
                         ::testing::Values(KillCase{"BoarController_Walk", AnimalKind::Boar, "death", 1},
                                           KillCase{"Wolf_Controller_New", AnimalKind::Wolf, "death", 1},
                                           KillCase{"Rabbit_ControllerNew", AnimalKind::Rabbit, "death", 1},
                                           KillCase{"BoarController_Idle", AnimalKind::Boar, "death", 1},
                                           KillCase{"Wolf_Idle", AnimalKind::Wolf, "death", 1},
                                           KillCase{"Rabbit_Idle", AnimalKind::Rabbit, "death", 1},
                                           KillCase{"BearEnemy1", AnimalKind::Bear, "4LegsDeath", 1},
                                           KillCase{"Rabbit_Controller", AnimalKind::Rabbit, "death", 1},
                                           // A threat, not a quarry: its death counts for nothing.
                                           KillCase{"BearEnemy", AnimalKind::Bear, "die", 0}),
                         [](const auto& info) { return std::string(info.param.controller); });

// ---- the standing animals ----

TEST_F(Ground, StandingAnimalsKeepTheirPlaceAndClip) {
    struct Case {
        const char* controller;
        AnimalKind kind;
        const char* clip;  // the clip it shows while alive
        // Whether the controller brings the animal down to the ground or leaves it at the height
        // it was placed at.
        bool snapped;
    };
    const Case cases[] = {{"BoarController_Idle", AnimalKind::Boar, "idle1", true},
                          // Plays nothing of its own: the model's first clip stays.
                          {"Wolf_Idle", AnimalKind::Wolf, "idle", true},
                          {"Rabbit_Idle", AnimalKind::Rabbit, "idle1", false}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        // Placed at height 9 so that snapping shows: the boar and the wolf must end at
        // kGroundHeight, the rabbit stay at 9. x grows inside the call, giving 20, 40 and 60, and
        // the position check below relies on the new value.
        AnimalBehaviour& a = Put(c.controller, c.kind, c.controller, {x += 20, 9, 0});
        FPSInputController::firestatus = true;
        Run(2);
        EXPECT_EQ(a.state(), AnimalState::Standing);
        EXPECT_TRUE(Plays(a, c.clip));
        EXPECT_EQ(Where(a), Vec3(x, c.snapped ? kGroundHeight : 9, 0));
    }
}

// The rabbit is given a separate model with a name of its own. A hit on the model's name must
// leave it alive and a hit on the rabbit's name must kill it, yet the body that falls is the
// model.
TEST_F(Ground, TheStandingRabbitAnswersToItsOwnObjectsName) {
    auto& a = PutAs<IdleAnimal>("Rabbit_Idle", AnimalKind::Rabbit, "Rabbit1");
    GameObject& model = content::BuildAnimalModel(rt, AnimalKind::Rabbit, "RabbitModel");
    a.myTransform = model;
    Step();
    Hit_Body::name = "RabbitModel";
    Step(2);
    EXPECT_FALSE(a.death());
    Hit_Body::name = "Rabbit1";
    Step();
    EXPECT_TRUE(a.death());
    EXPECT_TRUE(model.GetComponent<Ragdoll>()->fallen()) << "its own model falls";
}

// ---- the wander ----

TEST_F(Ground, WanderersVisitTheirTargetsInTheDrawnOrderForever) {
    // Seeded before the rabbit is placed, so the draw of way1 to way3 comes out the same on every
    // run.
    Random::Seed(11);
    auto& a =
        PutAs<ChargingAnimal>("Rabbit_Controller", AnimalKind::Rabbit, "Rabbit1", {0, kGroundHeight, -10});
    a.Speed = 12;
    Step();
    // The visits begin with the third draw, then take the first and the second, and repeat from
    // there.
    const std::array<int, 3> cycle = {a.way3, a.way1, a.way2};
    std::vector<int> visits;
    Vec3 last = Where(a);
    for (int i = 0; i < 4000 && visits.size() < 7; ++i) {
        Step();
        EXPECT_TRUE(Plays(a, "run"));
        const Vec3 now = Where(a);
        // Exact equality works because the last move of a leg ends precisely on the target.
        // Comparing with the previous position counts the arrival once and ignores frames spent
        // standing there. k + 1 turns the index into the target number that the draws use.
        for (int k = 0; k < 3; ++k)
            if (Vec3(kTargets[static_cast<size_t>(k)]) == now && !(last == now)) visits.push_back(k + 1);
        last = now;
    }
    // Repeated numbers are standing visits, without a move: collapse them as the walk shows them.
    std::vector<int> expected;
    // With a cycle of 2, 2, 1 the rabbit is seen to visit 2, 1, 2, 1, because the second 2
    // involves no move. The limit of 30 ends the loop when all three draws are equal, since the
    // list then never grows past one entry.
    for (size_t i = 0; expected.size() < visits.size() && i < 30; ++i) {
        const int t = cycle[i % 3];
        if (expected.empty() || expected.back() != t) expected.push_back(t);
    }
    ASSERT_FALSE(visits.empty());
    EXPECT_EQ(visits, expected);
}

// With three equal targets the result does not depend on the draw. The walk clip goes on playing
// after arrival, and the second run shows that the bear does not drift off again.
TEST_F(Ground, AWandererWithOneTargetThriceGoesThereAndStays) {
    const std::array<Vec3, 3> same = {Vec3{20, kGroundHeight, 0}, Vec3{20, kGroundHeight, 0},
                                      Vec3{20, kGroundHeight, 0}};
    AnimalBehaviour& a = Put("BearEnemy1", AnimalKind::Bear, "Bear1", {0, kGroundHeight, 0}, same);
    Run(10);
    EXPECT_EQ(Where(a), same[0]);
    EXPECT_TRUE(Plays(a, "walk"));
    Run(2);
    EXPECT_EQ(Where(a), same[0]);
}

// ---- the charges ----

// The hunter at the origin; the bear placed `d` to the north, its wander targets far off.
class Charge : public Ground {
protected:
    // The hunter goes back to the origin at the same height as the bear, so d is exactly the
    // distance between them. Each call adds another bear, which is why the loops below switch
    // theirs off at the end of a case.
    ChargingAnimal& Bear(const char* controller, float d) {
        player->transform().SetPosition({0, kGroundHeight, 0});
        const std::array<Vec3, 3> far = {Vec3{300, kGroundHeight, 300}, Vec3{300, kGroundHeight, 300},
                                         Vec3{300, kGroundHeight, 300}};
        auto& b = static_cast<ChargingAnimal&>(
            Put(controller, AnimalKind::Bear, "Bear1", {0, kGroundHeight, d}, far));
        b.Speed = 0;  // the wander holds still, so a wandering frame is plain to see
        return b;
    }
};

// The cases sit on both sides of the two limits. Charging needs a distance strictly under 50, so
// 50 still wanders and 49.9 charges; biting includes its limit, so 5 bites and 5.01 still runs.
TEST_F(Charge, BearEnemy1WandersAtFiftyChargesNearerAndBitesAtFive) {
    struct Case {
        float d;
        AnimalState state;
        const char* clip;
        bool moves;
        bool drains;
    };
    for (const Case& c : {Case{50, AnimalState::Wandering, "walk", false, false},
                          Case{49.9f, AnimalState::Charging, "run", true, false},
                          Case{5.01f, AnimalState::Charging, "run", true, false},
                          Case{5, AnimalState::Biting, "2LegsBiteAttack", false, true},
                          Case{1, AnimalState::Biting, "2LegsBiteAttack", false, true}}) {
        SCOPED_TRACE(c.d);
        ResetMissionState();
        GUI_Controller::gameover = false;
        PlayerHealth::playerhealth = 100;
        ChargingAnimal& b = Bear("BearEnemy1", c.d);
        // Slow enough that one frame cannot carry the bear from 5.01 across the biting limit, yet
        // not zero, so a charging frame still changes its position.
        b.runspeed = 0.001f;
        Step();
        EXPECT_EQ(b.state(), AnimalState::Wandering) << "no notice of the hunter before the first shot";
        FPSInputController::firestatus = true;
        const Vec3 before = Where(b);
        Step();
        EXPECT_EQ(b.state(), c.state);
        EXPECT_TRUE(Plays(b, c.clip));
        EXPECT_EQ(Where(b) != before, c.moves);
        EXPECT_EQ(PlayerHealth::playerhealth < 100, c.drains);
        // Left active, this bear would go on charging or biting during the next case and spoil its
        // health check.
        b.gameObject().SetActive(false);
    }
}

// The bite drains per frame as tuned at 60 frames per second, whatever the frame rate, and holds
// while the clock is slowed for the action camera.
TEST_F(Charge, BitesDrainByGameTimeNotByFrames) {
    struct Case {
        float frame;
        float timeScale;
        int frames;
        float drained;
    };
    // The drain is 48 health per second of game time, or 0.8 per frame at 60 frames per second.
    // One second therefore costs 48 at 30, 60 or 144 frames per second; at time scale 0.01 the
    // same 60 frames cost 0.48, and with the clock stopped nothing.
    for (const Case& c : {Case{1.f / 60, 1, 60, 48}, Case{1.f / 30, 1, 30, 48}, Case{1.f / 144, 1, 144, 48},
                          Case{1.f / 60, 0.01f, 60, 0.48f}, Case{1.f / 60, 0, 60, 0}}) {
        SCOPED_TRACE(testing::Message() << c.frame << " s at time scale " << c.timeScale);
        ResetMissionState();
        GUI_Controller::gameover = false;
        FPSInputController::firestatus = true;
        ChargingAnimal& b = Bear("BearEnemy1", 2);
        // This frame brings the bear into its bite. Health is refilled afterwards so that only the
        // counted frames are measured.
        StepAt(c.frame);
        PlayerHealth::playerhealth = 100;
        rt.time().timeScale = c.timeScale;
        StepAt(c.frame, c.frames);
        EXPECT_NEAR(100 - PlayerHealth::playerhealth, c.drained, 0.05f);
        // The clock must run again before the next case, whose bear needs a normal first frame to
        // start biting.
        rt.time().timeScale = 1;
        b.gameObject().SetActive(false);
    }
}

TEST_F(Charge, TheWaypointPredatorsBiteByGameTimeToo) {
    WaypointAnimal& a = Place({&kWolf, AnimalKind::Wolf});
    Step();
    // The attack is set by hand, so the bite is measured without first playing out the wolf's
    // approach.
    a.attacknumber = 6;
    a.EnterState(AnimalState::Attacking);
    player->transform().SetPosition({0, kGroundHeight, 2});
    PlayerHealth::playerhealth = 100;
    StepAt(1.f / 60, 30);
    // This bite takes 60 health per second of game time: 30 frames at 60 per second are half a
    // second and cost 30. The next 60 frames at time scale 0.01 amount to 0.01 s and cost 0.6,
    // leaving 69.4.
    EXPECT_NEAR(PlayerHealth::playerhealth, 70, 1e-3f) << "identical to the old per-frame drain at 60 fps";
    rt.time().timeScale = 0.01f;
    StepAt(1.f / 60, 60);
    EXPECT_NEAR(PlayerHealth::playerhealth, 69.4f, 1e-3f);
}

// Walks through the whole attack: a drawn point from 1 to 3, then point 5, then the hunter
// himself. The member point counts the attack points chosen so far and must survive a spell out of
// range.
TEST_F(Charge, BearEnemyTakesItsAttackPointsInOrderWithinEighty) {
    Random::Seed(3);
    ChargingAnimal& b = Bear("BearEnemy", 80);
    Step();
    FPSInputController::firestatus = true;
    Step(5);
    EXPECT_EQ(b.state(), AnimalState::Wandering) << "at exactly 80 it keeps wandering";
    EXPECT_EQ(b.point, 0);
    b.transform().SetPosition({0, kGroundHeight, 79.9f});
    Step();
    EXPECT_EQ(b.state(), AnimalState::Attacking);
    EXPECT_GE(b.attackpoint, 1);
    EXPECT_LE(b.attackpoint, 3);
    EXPECT_EQ(b.point, 1);
    EXPECT_TRUE(Plays(b, "Run"));
    // attackpoint counts from 1: if 2 is drawn, the bear must reach kAttack[1], at x 10 and z -60.
    const Vec3 first = kAttack[static_cast<size_t>(b.attackpoint - 1)];
    ASSERT_TRUE(RunUntil([&] { return Where(b) == first; }, 60));
    // The turn to the next point takes two frames after arrival: the first sets runattack2, the
    // second chooses point 5.
    Step();
    EXPECT_TRUE(b.runattack2);
    Step();
    EXPECT_EQ(b.attackpoint, 5);
    EXPECT_EQ(b.point, 2);
    // Out of range it wanders and, near again, goes on where it stopped.
    b.transform().SetPosition({0, kGroundHeight, 200});
    Step(3);
    EXPECT_EQ(b.state(), AnimalState::Wandering);
    // 70 units from the hunter, so inside the range of 80 again. The bear must still be heading
    // for point 5 and not draw a new first point.
    b.transform().SetPosition({0, kGroundHeight, -70});
    Step();
    EXPECT_EQ(b.attackpoint, 5);
    ASSERT_TRUE(RunUntil([&] { return b.playertarget; }, 60));
    // It reached point 5 and, in the same frame, set off at the hunter.
    EXPECT_NEAR(math::Distance(Where(b), kAttack[3]), 6 * kFrame, 1e-4f);
    ASSERT_TRUE(RunUntil([&] { return b.state() == AnimalState::Biting; }, 60));
    // This controller bites from 3 units, where BearEnemy1 does so from 5.
    EXPECT_LE(math::Distance(Where(b), player->transform().position()), 3.f);
    EXPECT_TRUE(Plays(b, "2LegsBiteAttack"));
}

TEST_F(Charge, BearEnemysBiteLosesTheHuntTwoSecondsOnUnlessItDies) {
    for (bool shotInTime : {false, true}) {
        SCOPED_TRACE(shotInTime ? "shot within 2 s" : "left alive");
        ResetMissionState();
        GUI_Controller::gameover = false;
        FPSInputController::firestatus = true;
        ChargingAnimal& b = Bear("BearEnemy", 2);
        Step();
        // Skips the attack points and sends the bear straight at the hunter, who at 2 units is
        // already within its bite.
        b.playertarget = true;
        b.runattack1 = false;
        Step();
        ASSERT_EQ(b.state(), AnimalState::Biting);
        // The shot falls 1.5 s into the bite, before the 2 s are up. The further second takes the
        // clock past that limit, so a loss still pending after the bear's death would show.
        Run(1.5f);
        if (shotInTime) Hit_Body::name = b.identity();
        Run(1);
        EXPECT_EQ(GUI_Controller::missionfailed, !shotInTime);
        EXPECT_EQ(GUI_Controller::failreason, shotInTime ? "" : "KILLED BY A BEAR");
        EXPECT_EQ(GUI_Controller::gameover, !shotInTime);
        EXPECT_EQ(Time::timeScale(), 1.f) << "the game is never frozen: the failure screen takes over";
        // Holds in both cases: a BearEnemy that is shot does not count as a kill.
        EXPECT_EQ(DragonCounter::allKills(), 0);
        // The hit name is shared by all animals and outlives the bear, so it is cleared before
        // another case begins.
        Hit_Body::name.clear();
        b.gameObject().SetActive(false);
    }
}

// The hunter is tagged before the first frame and then moved along one axis, so d is his distance
// from the watcher. The limit is strict: at 50 he is not seen, at 49.9 he is.
TEST_F(Ground, EnemyAISeesTheHunterWithinItsDistance) {
    GameObject& watcher = rt.CreateObject("Watcher");
    auto& ai = watcher.AddComponent<EnemyAI>();
    player->tag = "Player";
    for (float d : {60.f, 50.f, 49.9f, 10.f}) {
        player->transform().SetPosition({0, 0, d});
        Step();
        EXPECT_EQ(ai.isChasing, d < 50) << d;
    }
}

// Every ground controller of the catalogue, placed by its class name as a map slot places it.
TEST_F(Ground, EveryControllerOfTheCatalogueCanBePlacedByName) {
    float x = -300;
    std::vector<std::pair<const ControllerRow*, AnimalBehaviour*>> placed;
    for (const ControllerRow& row : ControllerRows()) {
        if (row.family == ControllerFamily::Bird) continue;
        // Each animal gets the wolf's body, since placement by class name does not depend on a
        // matching kind. Using the class name as the object name as well makes the dump entry
        // searched for below unique.
        placed.emplace_back(
            &row, &Put(row.className, AnimalKind::Wolf, row.className, {x += 20, kGroundHeight, 100}));
    }
    Run(1);
    const std::string dump = AnimalDumpJson(rt);
    for (auto [row, c] : placed) {
        EXPECT_EQ(c->className(), row->className);
        // Compares addresses: the lookup must return the catalogue's own row, not an equal copy.
        EXPECT_EQ(FindController(row->className), row);
        EXPECT_FALSE(c->death());
        // The state dump lists it with its class and its state.
        const std::string entry = "\"class\": \"" + std::string(row->className) + "\", \"name\": \"" +
                                  std::string(row->className) + "\"";
        const size_t at = dump.find(entry);
        ASSERT_NE(at, std::string::npos) << entry;
        // The search starts at the animal's own entry, so it finds that entry's state and not an
        // earlier animal's. The 10 added below is the length of the searched text, which leaves
        // the position at the first letter of the state.
        const size_t state = dump.find("\"state\": \"", at);
        EXPECT_EQ(dump.substr(state + 10, StateName(c->state()).size()), StateName(c->state()));
    }
    // An unknown class name yields null, and so do the two incomplete placements after it, which
    // leave out the points their controllers need.
    EXPECT_EQ(content::PlaceAnimal(rt, {.controller = "NoSuchController"}, *player), nullptr);
    EXPECT_EQ(content::PlaceAnimal(rt, {.controller = "Wolf_Controller_New", .name = "Short"}, *player),
              nullptr)
        << "a walker without its four waypoints is refused";
    EXPECT_EQ(content::PlaceAnimal(rt, {.controller = "BearEnemy1", .name = "Lost"}, *player), nullptr)
        << "a wanderer without its three targets is refused";
}

}  // namespace
}  // namespace rl::test
