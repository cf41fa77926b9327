// The five waypoint animals, each case run for every member of the family table.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/gui/screen_elements.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/ragdoll.h"
#include "waypoint_fixture.h"

namespace rl::test {
namespace {

class EveryMember : public WaypointWorld, public ::testing::WithParamInterface<MemberCase> {
protected:
    // Placed on its first waypoint: it arrives in its first frame and stands.
    WaypointAnimal& Standing(std::string name = "Animal1") {
        WaypointAnimal& a = Place(GetParam(), std::move(name));
        Step();
        return a;
    }
    const WaypointMember& m() const { return *GetParam().member; }
    // Splits the members into those that go for the hunter and those that flee, which decides the
    // points they follow and the end state a test expects.
    bool Attacker() const { return m().reaction == AlertReaction::Attack; }
};

// `number` changes when a wait ends and the next leg begins. The start point has two entries in
// the member's tables: index 0 for the first stand and index 4 for the return after the fourth
// leg, whose wait leads back to `number` 1, not 5.
TEST_P(EveryMember, PatrolVisitsTheLoopInOrderWithItsClipsAndWaits) {
    WaypointAnimal& a = Standing();
    EXPECT_FALSE(a.starttar);
    EXPECT_TRUE(Playing(a, m().arrivalClips[0]));
    GameObject* goals[] = {a.target2.get(), a.target3.get(), a.target4.get(), a.starttarget.get()};
    double arrived = rt.time().time;
    for (int leg = 1; leg <= 4; ++leg) {
        SCOPED_TRACE("leg " + std::to_string(leg));
        // Stands with the arrival clip until the route step of this waypoint fires.
        ASSERT_TRUE(RunUntil([&] { return a.number == static_cast<float>(leg); }, 10));
        // A wait can only end on a frame, so the measured time may be off by up to 1.5 frames,
        // 0.075 s.
        EXPECT_NEAR(rt.time().time - arrived, m().waits[static_cast<size_t>(leg - 1)], 1.5 * kFrame);
        // Then walks the leg and arrives.
        Step();
        EXPECT_TRUE(Playing(a, "walk"));
        // `distance` is a stored field that was below 3 at the last waypoint, so the step above
        // must come first or this could succeed before the walk. A leg is 40 units long, so 40 s
        // fails an animal slower than roughly one unit a second.
        ASSERT_TRUE(RunUntil([&] { return a.distance < 3; }, 40));
        arrived = rt.time().time;
        EXPECT_LT(math::Distance(At(a), goals[leg - 1]->transform().position()), 3.f);
        EXPECT_TRUE(Playing(a, m().arrivalClips[static_cast<size_t>(leg)]));
    }
    ASSERT_TRUE(RunUntil([&] { return a.number == 1.f; }, 10));  // round again
    EXPECT_NEAR(rt.time().time - arrived, m().waits[4], 1.5 * kFrame);
}

// Both comparisons with the radius of 3 are strict. At x = 37 the goal at x = 40 is exactly 3
// away, so the animal neither walks nor arrives; at 37.05 it is 2.95 away and arrives, which
// starts the wait that leads to `number` 2.
TEST_P(EveryMember, AGoalExactlyAtTheLegRadiusIsNeitherWalkedToNorReached) {
    WaypointAnimal& a = Standing();
    a.number = 1;
    a.myTransform->transform().SetPosition({37, kGroundHeight, 0});  // 3 from target2
    Run(6);
    EXPECT_EQ(At(a), Vec3(37, kGroundHeight, 0));
    EXPECT_EQ(a.number, 1.f);
    a.myTransform->transform().SetPosition({37.05f, kGroundHeight, 0});
    Step();
    EXPECT_TRUE(Playing(a, m().arrivalClips[1]));
    Run(m().waits[1] + kFrame);
    EXPECT_EQ(a.number, 2.f);
}

// The first of the three frames starts the timer and the other two count it down, so the delay
// less 0.1 s remains. Running the delay less four frames leaves two frames on the timer, and the
// mode must still be off; three more frames carry it past the end.
TEST_P(EveryMember, TheShotAlertsAfterTheMembersDelay) {
    WaypointAnimal& a = Standing();
    player->transform().SetPosition({0, kGroundHeight, -20});  // within every alert range
    // Counted before the shot, so that a routine started by the alert would show as a difference.
    const size_t pending = rt.pendingRoutines();
    FPSInputController::firestatus = true;
    Step(3);
    EXPECT_TRUE(a.bulletfire());
    // Members whose patrol stops only on the run mode are exempt from the clip check, but not from
    // the timer checks below.
    EXPECT_TRUE(Playing(a, m().alertClip) || m().patrolStop == PatrolStop::RunmodeOnly);
    // One alert timer, started at the first alert frame and not again; no routine is left pending.
    EXPECT_EQ(a.state(), AnimalState::Alerted);
    EXPECT_NEAR(a.stateTimer().remaining(), m().alertDelay - 2 * kFrame, 1e-3f);
    EXPECT_EQ(rt.pendingRoutines(), pending);
    Run(m().alertDelay - 4 * kFrame);
    EXPECT_FALSE(a.modeOn());
    Run(3 * kFrame);
    EXPECT_TRUE(a.modeOn());
    // A member uses either the run mode or the attack mode; this checks that the one its table row
    // names is on, not just that some mode is.
    EXPECT_EQ(a.member().usesRunmode ? a.runmode() : a.attackmode(), true);
}

// The animal is given every reason to act: a leg to walk, a shot, and body and head hits on its
// own name. Only its height may change, from 9 down to the ground at 2, while x stays at 10.
TEST_P(EveryMember, GameOverFreezesAllButTheGround) {
    WaypointAnimal& a = Standing();
    a.number = 1;
    a.myTransform->transform().SetPosition({10, 9, 0});
    GUI_Controller::gameover = true;
    FPSInputController::firestatus = true;
    Hit_Body::name = a.transformname;
    // The comma joins both assignments into one statement, so the check guards them both.
    if (a.headhit) a.headhit->headshoot = true, a.headhit->headname = a.transformname;
    Run(1);
    EXPECT_EQ(At(a), Vec3(10, kGroundHeight, 0));
    EXPECT_FALSE(a.bulletfire());
    EXPECT_FALSE(a.death());
    EXPECT_EQ(DragonCounter::allKills(), 0);
    EXPECT_TRUE(Playing(a, m().arrivalClips[0]));
}

// The hunter stands at x = 260, beyond the last attack point at 220, so an attacker must first use
// up its points and then close in. A fleeing animal stops at the third run point, x = 160, and
// leaves the health at 100.
TEST_P(EveryMember, AlarmRunEndsWhereTheMemberSays) {
    WaypointAnimal& a = Standing();
    a.runSpeed = 20;
    player->transform().SetPosition({260, kGroundHeight, 0});
    // The lion claws only nearer than this distance; without it the health would not drain and the
    // check below would fail for it.
    if (Attacker()) a.attackdistance = 5;
    // Entering the state directly skips the shot and the alert delay. At 20 units a second the 260
    // units to the hunter take about 13 s, well within the 30 s run.
    a.EnterState(Attacker() ? AnimalState::Attacking : AnimalState::Fleeing);
    Run(30);
    if (Attacker()) {
        EXPECT_EQ(a.attacknumber, static_cast<float>(m().attackPoints + 1));
        EXPECT_LT(math::Distance(At(a), player->transform().position()), 4.f);
        EXPECT_TRUE(Playing(a, m().biteClip));
        EXPECT_EQ(PlayerHealth::playerhealth, 0.f);  // drained to the end, never below
    } else {
        EXPECT_EQ(a.runnumber, 3.f);
        EXPECT_LT(math::Distance(At(a), a.runpoint3->transform().position()), 3.f);
        EXPECT_TRUE(Playing(a, "idle2"));
        EXPECT_EQ(PlayerHealth::playerhealth, 100.f);
    }
}

// Uneven frames (alternating 1/30 and 1/144 s) must neither pile up waits nor send a route backwards:
// each animal walks its loop in order and leaves no routine behind.
TEST_P(EveryMember, PatrolsAtUnevenFrameTimesKeepOrderAndLeaveNoRoutinesBehind) {
    std::vector<WaypointAnimal*> pack;
    for (int i = 0; i < 6; ++i) {
        WaypointAnimal& a = Place(GetParam(), "Animal" + std::to_string(i + 1), {0, kGroundHeight, 0});
        a.moveSpeed = 8;  // legs shorter than the waits, where stale waits used to overtake the walk
        pack.push_back(&a);
    }
    const size_t before = rt.pendingRoutines();
    std::vector<float> last(pack.size(), 0);
    std::vector<int> legsDone(pack.size(), 0);
    size_t most = 0;
    // Each pair of frames lasts 1/30 + 1/144 s, so 9000 frames make about 181 s of game time.
    for (int frame = 0; frame < 9000; ++frame) {
        rt.Step(frame % 2 ? 1.f / 144 : 1.f / 30);
        // The peak is kept over all frames, because a count taken only at the end would miss
        // routines that piled up and then finished.
        most = std::max(most, rt.pendingRoutines());
        for (size_t i = 0; i < pack.size(); ++i) {
            const float n = pack[i]->number;
            if (n == last[i]) continue;
            // From 0, before the first leg, the route goes to 1, and from 4 it wraps to 1.
            // Checking after each frame catches a skipped leg as well as a backward one.
            const float expected = last[i] == 4 ? 1.f : last[i] + 1;
            ASSERT_EQ(n, expected) << pack[i]->transformname << " left leg " << last[i] << " at frame "
                                   << frame;
            last[i] = n;
            ++legsDone[i];
        }
    }
    EXPECT_EQ(most, before);
    // A change of `number` begins a leg, so 8 changes mean that the fourth leg of the second round
    // has begun.
    for (int done : legsDone) EXPECT_GE(done, 8) << "each animal walks its loop twice";
}

INSTANTIATE_TEST_SUITE_P(Family, EveryMember, kAllMembers, MemberName);

// ---- the predators at the hunter ----

struct BiteCase {
    MemberCase animal;
    float still;  // distance at which it neither moves nor bites
    float bites;  // a distance at which it bites
    float drain;  // per frame
    const char* clip;
};

class AtTheHunter : public WaypointWorld, public ::testing::WithParamInterface<BiteCase> {};

// With its attack points marked as used up, the animal goes straight for the hunter. The hunter
// stands first at the distance where nothing happens, if the case has one, and then just inside
// biting range.
TEST_P(AtTheHunter, DrainIsPerFrameAndStopsAtZero) {
    const BiteCase& c = GetParam();
    WaypointAnimal& a = Place(c.animal);
    Step();
    a.attackdistance = 5;  // the lion's: it claws nearer than this
    a.attacknumber = static_cast<float>(c.animal.member->attackPoints + 1);
    a.EnterState(AnimalState::Attacking);
    a.myTransform->transform().SetPosition({0, kGroundHeight, 0});
    if (c.still > 0) {
        player->transform().SetPosition({c.still, kGroundHeight, 0});
        Step(5);
        EXPECT_EQ(At(a), Vec3(0, kGroundHeight, 0));
        EXPECT_EQ(PlayerHealth::playerhealth, 100.f);
    }
    player->transform().SetPosition({c.bites, kGroundHeight, 0});
    // Ten frames of 0.05 s at a drain of 1 take 10 * 1 * 0.05 * 60 = 30 health and leave 70; the
    // bear's 0.8 takes 24 and leaves 76.
    Step(10);
    // Per frame at 60 frames per second, scaled by the frame time.
    EXPECT_NEAR(PlayerHealth::playerhealth, 100 - 10 * c.drain * kFrame * 60, 1e-3f);
    EXPECT_TRUE(Playing(a, c.clip));
    // Less than one frame's drain, which is 3 for the wolf and the lion and 2.4 for the bear, so
    // an unclamped subtraction would go negative at once.
    PlayerHealth::playerhealth = 0.5f;
    Step(5);
    EXPECT_EQ(PlayerHealth::playerhealth, 0.f) << "health never drains below 0";
}

// The wolf's and the bear's standing distances, 4 and 3, are the limits themselves and the biting
// distances lie 0.1 inside them, so each pair pins down a strict comparison.
INSTANTIATE_TEST_SUITE_P(
    Predators, AtTheHunter,
    ::testing::Values(BiteCase{{&kWolf, content::AnimalKind::Wolf}, 4, 3.9f, 1, "standBite"},
                      BiteCase{{&kBearSnow, content::AnimalKind::Bear}, 3, 2.9f, 0.8f, "2LegsBiteAttack"},
                      // The lion's legs also move at exactly 3, so it has no standing distance.
                      BiteCase{{&kLion, content::AnimalKind::Lion}, 0, 2.9f, 1, "clawsAttackCombo"}),
    [](const auto& info) { return std::string(info.param.animal.member->className); });

// `attackdistance` is deliberately left as it was created. Even with the hunter one unit away the
// health must stay at exactly 100, as a single clawing frame would take 3.
TEST_F(WaypointWorld, ALionWithNoClawDistanceRunsInButNeverClaws) {
    WaypointAnimal& a = Place({&kLion, content::AnimalKind::Lion});
    Step();
    a.attacknumber = 3;
    a.EnterState(AnimalState::Attacking);
    player->transform().SetPosition({0, kGroundHeight, 1});
    Run(2);
    EXPECT_EQ(PlayerHealth::playerhealth, 100.f);
}

// The range is exclusive: the bear ignores a shot at 50 and reacts at 49.9, the stag at 25 and
// 24.9. The shot stays on between the two checks, so only the distance changes.
TEST_F(WaypointWorld, SnowMembersAlertOnlyWithinTheirRange) {
    struct Case {
        MemberCase animal;
        float range;
    };
    for (const Case& c : {Case{{&kBearSnow, content::AnimalKind::Bear}, 50},
                          Case{{&kStagSnow, content::AnimalKind::Stag}, 25}}) {
        SCOPED_TRACE(c.animal.member->className);
        // Both cases share one runtime and the static mission state, so the second must not
        // inherit the first one's alarm.
        ResetMissionState();
        GUI_Controller::gameover = false;
        WaypointAnimal& a = Place(c.animal, std::string(c.animal.member->className));
        Step();
        FPSInputController::firestatus = true;
        player->transform().SetPosition({0, kGroundHeight, -c.range});
        Step(3);
        EXPECT_FALSE(a.bulletfire());
        player->transform().SetPosition({0, kGroundHeight, -(c.range - 0.1f)});
        Step();
        EXPECT_TRUE(a.bulletfire());
        // Switches the first animal off, so that it takes no part in the next case.
        a.myTransform->SetActive(false);
    }
}

// ---- kills ----

class NameMatch : public WaypointWorld, public ::testing::WithParamInterface<MemberCase> {};

// A hit is matched by name, not by object, so one hit on "Twin" kills both animals of that name,
// 60 units apart. The hit name stays set for three frames, so a count of exactly 2 also shows that
// a dead animal is not counted again.
TEST_P(NameMatch, EveryAnimalOfTheHitNameDiesOnceAndCannotBeHitAgain) {
    WaypointAnimal& a = Place(GetParam(), "Twin", {0, kGroundHeight, 0});
    WaypointAnimal& b = Place(GetParam(), "Twin", {0, kGroundHeight, 60});
    WaypointAnimal& other = Place(GetParam(), "Other", {60, kGroundHeight, 0});
    Step();
    FPSInputController::firestatus = true;
    Hit_Body::name = "Twin";
    Step(3);
    for (WaypointAnimal* dead : {&a, &b}) {
        EXPECT_TRUE(dead->death());
        EXPECT_EQ(dead->gameObject().tag, "deadbody");
        EXPECT_TRUE(dead->myTransform->GetComponent<Ragdoll>()->fallen()) << "falls limp";
        EXPECT_FALSE(Playing(*dead, GetParam().member->deathClip));
        for (Collider* col : dead->myTransform->GetComponentsInChildren<Collider>(true))
            EXPECT_FALSE(col->enabled());
    }
    EXPECT_FALSE(other.death());
    EXPECT_EQ(DragonCounter::killedanimals, 2);
    // The body shape is off: a shot through the dead animal's middle finds nothing of it.
    const Vec3 middle = At(a) + Vec3(0, content::AimHeight(GetParam().kind), 0);
    RaycastHit hit;
    // The ray starts 10 units to one side of the body and ends 10 beyond it, too short to reach
    // the animal at x = 60. It may still strike something else, so only a hit on "Twin" fails the
    // test.
    const bool struck = Physics::Raycast(middle + Vec3(-10, 0, 0), math::kRight, hit, 20);
    EXPECT_FALSE(struck && hit.gameObject->name == "Twin");
}

INSTANTIATE_TEST_SUITE_P(Predators, NameMatch,
                         ::testing::Values(MemberCase{&kLion, content::AnimalKind::Lion},
                                           MemberCase{&kWolf, content::AnimalKind::Wolf},
                                           MemberCase{&kBearSnow, content::AnimalKind::Bear}),
                         MemberName);

struct ZoneCase {
    const WaypointMember* member;
    bool head;
    const char* label;
};

class ZoneKill : public WaypointWorld, public ::testing::WithParamInterface<ZoneCase> {};

// The hit is set on the receiver itself, as the flag and the name it carries, and the name must
// equal the animal's. A zone kill raises its own counter and leaves `killedanimals` at 0, so
// `allKills` is 1 in both variants.
TEST_P(ZoneKill, CreditsItsZoneAndShowsTheLabel) {
    const ZoneCase& c = GetParam();
    WaypointAnimal& a = Place({c.member, content::AnimalKind::Stag}, "Stag1");
    Step();
    FPSInputController::firestatus = true;
    if (c.head)
        a.headhit->headshoot = true, a.headhit->headname = "Stag1";
    else
        a.bodyhit->bodyshoot = true, a.bodyhit->bodyname = "Stag1";
    Step(3);
    EXPECT_TRUE(a.death());
    EXPECT_EQ(DragonCounter::headshoots, c.head ? 1 : 0);
    EXPECT_EQ(DragonCounter::bodyshoots, c.head ? 0 : 1);
    EXPECT_EQ(DragonCounter::killedanimals, 0);
    auto* label = rt.FindObjectOfType<ScreenText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, c.label);
    // Three frames have passed with the hit set, so exactly one label shows that the credit is
    // given once.
    EXPECT_EQ(rt.FindObjectsOfType<ScreenText>().size(), 1u);
    EXPECT_TRUE(a.myTransform->GetComponent<Ragdoll>()->fallen()) << "falls limp";
    // Stags keep their shapes; further hits change no counter.
    EXPECT_TRUE(a.bodyhit->GetComponent<Collider>()->enabled());
    // In the head case this is a hit on the other zone, so it also checks that a dead stag cannot
    // be credited a second time through its body.
    a.bodyhit->bodyshoot = true, a.bodyhit->bodyname = "Stag1";
    const Vec3 dead = At(a);
    Step(3);
    EXPECT_EQ(DragonCounter::allKills(), 1);
    // Only x and z are compared, since the limp body may change height as it falls.
    EXPECT_LT(glm::length(Vec3(At(a).x - dead.x, 0, At(a).z - dead.z)), 0.5f)
        << "a dead stag neither runs nor walks: it falls where it stood";
}

// Four stag controllers, each with a head and a body case, all on the same stag model. The suffix
// keeps the two tests of one class apart, as GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Stags, ZoneKill,
                         ::testing::Values(ZoneCase{&kStag, true, "Head Shot\n$50"},
                                           ZoneCase{&kStag, false, "Body Shot\n$25"},
                                           ZoneCase{&kStagSnow, true, "Head Shot\n$50"},
                                           ZoneCase{&kStagSnow, false, "Body Shot\n$25"},
                                           ZoneCase{&kStagWalking, true, "Head Shot\n$50"},
                                           ZoneCase{&kStagWalking, false, "Body Shot\n$25"},
                                           ZoneCase{&kStagHeadShoot, true, "Head Shot\n$50"},
                                           ZoneCase{&kStagHeadShoot, false, "Body Shot\n$25"}),
                         [](const auto& info) {
                             return std::string(info.param.member->className) +
                                    (info.param.head ? "_head" : "_body");
                         });

TEST_F(WaypointWorld, AHeadHitOnAnotherNameLeavesTheStagUncreditable) {
    WaypointAnimal& a = Place({&kStag, content::AnimalKind::Stag}, "Stag1");
    Step();
    FPSInputController::firestatus = true;
    a.headhit->headshoot = true;
    a.headhit->headname = "Stag2";
    // These frames let the stag take in the head hit meant for "Stag2" before the body hit
    // arrives. After that even a body hit with the right name neither kills nor counts.
    Step(2);
    a.bodyhit->bodyshoot = true;
    a.bodyhit->bodyname = "Stag1";
    Step(3);
    EXPECT_FALSE(a.death());
    EXPECT_EQ(DragonCounter::allKills(), 0);
}

TEST_F(WaypointWorld, TheNameIsReadOnceOnStart) {
    WaypointAnimal& a = Place({&kWolf, content::AnimalKind::Wolf}, "Wolf1");
    Step();
    // The rename must follow the first step, in which the wolf takes its name. From then on a hit
    // on "Renamed" passes it by and one on "Wolf1" kills it.
    a.myTransform->name = "Renamed";
    FPSInputController::firestatus = true;
    Hit_Body::name = "Renamed";
    Step(2);
    EXPECT_FALSE(a.death());
    Hit_Body::name = "Wolf1";
    Step();
    EXPECT_TRUE(a.death());
}

}  // namespace
}  // namespace rl::test
