// Bullet flight: the shot leaves from the centre of the view, hits at launch, meets a far animal
// with the preset hooks in order while the time scale eases and comes back, keeps hitting thin
// targets at high speed and low frame rates, and counts hits on scenery.
#include <string>
#include <vector>

#include "content/animals/animal_models.h"
#include "content/rifles/projectiles.h"
#include "platform/core/time.h"
#include "platform/physics/heightfield.h"
#include "platform/render/terrain.h"
#include "platform/render/water.h"
#include "shooting/action_presets.h"
#include "shooting/as_bullet.h"
#include "shooting/hit_marker.h"
#include "shooting_fixture.h"
#include "state/rifle_table.h"

namespace rl::test {
namespace {

// Shared by the recording preset and the tests, and outlives each test, so SetUp empties it.
std::vector<std::string> hooks;

// The bullet-follow program, with every hook noted as it runs.
class RecordingFollow : public AP_BulletFollowPreset {
public:
    // Each override notes its name before running the real preset, so if that work sets off
    // another hook, the outer one still stands first in the list.
    void Shoot(GameObject& b) override {
        hooks.push_back("Shoot");
        AP_BulletFollowPreset::Shoot(b);
    }
    void FirstDetected(GameObject& t, GameObject& b, HitReceiver& r) override {
        hooks.push_back("FirstDetected");
        AP_BulletFollowPreset::FirstDetected(t, b, r);
    }
    void TargetDetected(GameObject& t, GameObject& b, HitReceiver& r) override {
        hooks.push_back("TargetDetected");
        AP_BulletFollowPreset::TargetDetected(t, b, r);
    }
    void TargetHited(GameObject& t, GameObject& b, HitReceiver& r) override {
        hooks.push_back("TargetHited");
        AP_BulletFollowPreset::TargetHited(t, b, r);
    }
    void OnBulletDestroy() override {
        hooks.push_back("OnBulletDestroy");
        AP_BulletFollowPreset::OnBulletDestroy();
    }
};

class BulletFlight : public ShootingTest {
protected:
    void SetUp() override {
        ShootingTest::SetUp();
        hooks.clear();
    }
    // The scene's action camera with the recording program as its only preset.
    AS_ActionCamera& ActionCamera() {
        // The built camera comes with four presets; replacing the list with the recorder alone
        // leaves no choice over which one runs. The recorder is made here rather than by the
        // builder, so its link to the camera has to be set by hand.
        GameObject& cam = content::BuildActionCamera(rt);
        auto& action = *cam.GetComponent<AS_ActionCamera>();
        GameObject& p = rt.CreateObject("Recorder", &cam.transform());
        auto& rec = p.AddComponent<RecordingFollow>();
        rec.ActionCam = &action;
        action.ActionPresets = {&rec};
        Frame();
        return action;
    }
    // Looks the bullet up by name on every call, so the result is null before a shot and again
    // once the bullet is gone. Tests use it both to reach the bullet and to notice its end.
    GameObject* Bullet() { return rt.Find("Bullet"); }
    // Level ground 400 units across round the hunter, with its collider (inside a build scope).
    void FlatGround() {
        // The grid is 9 by 9, which is why 81 heights are needed. An origin of -200 with a size of
        // 400 puts the middle of the field at x 0, z 0.
        auto field = std::make_shared<HeightField>();
        field->resolution = 9;
        field->size = 400;
        field->origin = {-200, 0, -200};
        field->heights.assign(81, 0.f);
        GameObject& ground = rt.CreateObject("Terrain");
        ground.AddComponent<Terrain>().data = field;
        ground.AddComponent<TerrainCollider>();
    }
};

TEST_F(BulletFlight, TheShotLeavesFromTheCentreOfTheView) {
    Player(1, 30);
    Target("Stag", Vec3(0));  // out of the way
    holder().Shoot();
    const Transform& eye = mainCamera().transform();
    // No frame runs between the shot and this lookup, so the bullet is still where it was created:
    // on the view axis, at the near plane. The dot product above 0.9999 allows less than one
    // degree between its heading and the view.
    GameObject* b = Bullet();
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(
        glm::distance(b->transform().position(), eye.position() + eye.forward() * mainCamera().nearClipPlane),
        0, 1e-4f);
    EXPECT_GT(glm::dot(b->transform().forward(), eye.forward()), 0.9999f);
}

TEST_F(BulletFlight, AShotGoesWhereTheCrosshairPoints) {
    Player(1);
    // The points lie to the right, to the left and higher up, at different distances, so an offset
    // between muzzle and view that happened to cancel at one of them would show at another.
    for (Vec3 at : {Vec3(30, 2, 60), Vec3(-40, 1, 50), Vec3(5, 6, 90)}) {
        SCOPED_TRACE(at.x);
        // A name that is not empty is the sign of a hit, so the last one must be wiped or the wait
        // below would end at once without a strike.
        Hit_Body::name.clear();
        GameObject& t = Target("Boar", at, Vec3(0.6f));
        AimAt(at);
        holder().Shoot();
        ASSERT_TRUE(RunUntil([&] { return !Hit_Body::name.empty(); }, 1));
        // Removed before the next round so that it cannot stop a later shot. The wait that follows
        // covers the reload, since Shoot needs a gun that is ready and has a round in it.
        rt.Destroy(t);
        ASSERT_TRUE(RunUntil([&] { return gun().gunState == Gun::kReady && gun().AmmoIn > 0; }, 3));
    }
}

TEST_F(BulletFlight, AnAnimalInsideTheFirstLookAheadIsHitAtLaunchWithNoAction) {
    Player(1);
    AS_ActionCamera& action = ActionCamera();
    Target("Wolf", {0, 1.6f, 10});
    AimAt({0, 1.6f, 10});
    holder().Shoot();
    Frame();  // the bullet starts: its first look-ahead reaches the wolf
    EXPECT_EQ(Hit_Body::name, "Wolf");
    // Neither the detection hooks nor TargetHited may appear, because the bullet is used up before
    // a follow could begin. That is also why the main camera stays on, and why the count of misses
    // stays at zero.
    EXPECT_EQ(hooks, (std::vector<std::string>{"Shoot", "OnBulletDestroy"}));
    EXPECT_EQ(Bullet(), nullptr) << "gone in the same frame";
    EXPECT_FALSE(action.InAction);
    EXPECT_TRUE(mainCamera().enabled());
    EXPECT_EQ(FPSInputController::firecount, 0);
}

TEST_F(BulletFlight, AFarShotRunsTheHooksInOrderAndSlowsTimeAndBack) {
    Player(1);
    AS_ActionCamera& action = ActionCamera();
    GameObject& stag = Target("Stag", {0, 1.6f, 150});
    AimAt({0, 1.6f, 150});
    holder().Shoot();
    float lowestInFlight = 1, lowestAfterHit = 1;
    bool followed = false, mainOffDuringAction = true;
    bool hit = false;
    // Runs on after the hit until the action is over and time is back to normal. The cap of 1200
    // frames only ends a run that never settles, and the checks below then report what was left
    // undone.
    for (int i = 0; i < 1200 && (!hit || action.InAction || Time::timeScale() < 0.999f); ++i) {
        Frame();
        const float ts = Time::timeScale();
        if (!hit)
            lowestInFlight = std::min(lowestInFlight, ts);
        else
            lowestAfterHit = std::min(lowestAfterHit, ts);
        // Updated after the time scale has been sorted into one of the two minima, so the frame of
        // the impact still counts as flight and the slowdown after it is measured separately.
        hit = hit || !Hit_Body::name.empty();
        followed |= action.ObjectFollowing.get() != nullptr;
        if (action.InAction) mainOffDuringAction &= !mainCamera().enabled();
        // The fixed step must shrink with the time scale: at 0.3 it is 0.3 of its normal length,
        // so slow motion still gets as many physics steps per real second and the bullet does not
        // move in jerks.
        EXPECT_NEAR(Time::fixedDeltaTime(), content::kFixedStep * ts, 1e-6f)
            << "physics keeps its steps per real second";
    }
    EXPECT_EQ(Hit_Body::name, "Stag");
    EXPECT_EQ(hooks, (std::vector<std::string>{"Shoot", "FirstDetected", "TargetDetected", "TargetHited",
                                               "OnBulletDestroy"}));
    EXPECT_TRUE(followed) << "the camera rode with the bullet";
    EXPECT_TRUE(mainOffDuringAction);
    EXPECT_NEAR(lowestInFlight, 0.3f, 0.05f) << "eased toward the follow's 0.3";
    EXPECT_LT(lowestAfterHit, 0.25f) << "and lower again at the hit";
    // Everything the action took over has to be given back: normal time, the main camera on, the
    // action camera off and no target still held. Otherwise the next shot would start from a
    // half-finished state.
    EXPECT_NEAR(Time::timeScale(), 1, 1e-3f);
    EXPECT_FALSE(action.InAction);
    EXPECT_TRUE(mainCamera().enabled()) << "the view is handed back";
    EXPECT_FALSE(action.GetComponent<Camera>()->enabled());
    EXPECT_EQ(action.ObjectTargetRoot.get(), nullptr);
    (void)stag;
}

TEST_F(BulletFlight, AFastBulletAtThirtyFramesASecondStillHitsAThinTarget) {
    Player(7);
    // The speed is worked out from the rifle's force and the bullet's mass, so a change to either
    // one shows up here before any flight is tested.
    EXPECT_NEAR(AS_Bullet::LaunchSpeed(Rifle(7).forceShoot, content::kBulletMass), 2000, 1e-2f);
    EXPECT_NEAR(AS_Bullet::LaunchSpeed(Rifle(1).forceShoot, content::kBulletMass), 300, 1e-2f);
    AimAt({0, 10, 400});  // over everything: measure the muzzle speed
    holder().Shoot();
    Frames(3, 1 / 30.f);
    ASSERT_NE(Bullet(), nullptr);
    EXPECT_NEAR(glm::length(Bullet()->GetComponent<Rigidbody>()->velocity()), 2000, 1)
        << "rifle 7 leaves at 2000 u/s";
    // A plate every 9 units: with only its 20-unit look-ahead from where it is, the bullet would
    // jump over most of them (it flies 40 or 80 units a frame here).
    for (float z = 100; z < 400; z += 9) {
        SCOPED_TRACE(z);
        Hit_Body::name.clear();
        GameObject& plate = Target("Plate", {0, 1.6f, z}, {2, 2, 0.05f});
        // Ready to fire, with the last shot's kick faded from the view.
        ASSERT_TRUE(RunUntil(
            [&] { return gun().gunState == Gun::kReady && gun().AmmoIn > 0 && look().stunY < 1e-3f; }, 5));
        AimAt({0, 1.6f, z});
        holder().Shoot();
        // The result is not asserted, so a missed plate is reported by the check below with its
        // distance, and the loop still removes it and goes on to the next one.
        RunUntil([&] { return !Hit_Body::name.empty(); }, 1, 1 / 30.f);
        EXPECT_EQ(Hit_Body::name, "Plate");
        rt.Destroy(plate);
        Frame();
    }
}

TEST_F(BulletFlight, GroundHitsRaiseTheMissCount) {
    Player(1);
    AimAt({0, 0, 20});  // the ground, 20 ahead
    for (int shot = 1; shot <= 2; ++shot) {
        ASSERT_TRUE(RunUntil([&] { return gun().gunState == Gun::kReady && gun().AmmoIn > 0; }, 3));
        holder().Shoot();
        // Equality rather than "at least" means that one shot into the ground must count once: the
        // first brings the count to 1, the second to 2.
        ASSERT_TRUE(RunUntil([&] { return FPSInputController::firecount == shot; }, 1));
        EXPECT_NE(rt.Find("DustImpact"), nullptr) << "dust where it struck";
    }
}

// A struck animal puffs its fur where the bullet went in and the scope shows a hit marker for a moment;
// a miss kicks up the ground, or splashes where it goes into water, and marks nothing.
TEST_F(BulletFlight, WhatAShotStrikesIsSeen) {
    Player(1);
    {
        Runtime::BuildScope scope(rt);
        FlatGround();
        GameObject& pond = rt.CreateObject("Pond");
        auto& water = pond.AddComponent<WaterSurface>();
        // The centre is given as x and z. The surface lies 0.6 above the flat ground, so the
        // ground beneath is the bed, and the wet aiming point used later is the middle of that
        // bed.
        water.centre = {-30, 40};
        water.radius = 8;
        water.height = 0.6f;
    }
    HitMarker& marker = *player->GetComponent<HitMarker>();
    // Goes through all objects instead of using Find, because an effect of the same name from an
    // earlier shot may still exist somewhere else. Only one close to the expected place counts.
    const auto near = [&](const char* effect, Vec3 at, float within) {
        for (const auto& o : rt.objects())
            if (o->name == effect && glm::distance(o->transform().position(), at) < within) return true;
        return false;
    };
    const auto ready = [&] { return gun().gunState == Gun::kReady && gun().AmmoIn > 0; };

    GameObject& stag = content::BuildAnimalModel(rt, content::AnimalKind::Stag, "Stag");
    stag.transform().SetPosition({12, 0, 40});
    // A quarter turn presents the animal's side to the shot. The point aimed at must count as
    // body, since the marker is expected to show without its head sign.
    stag.transform().SetEulerAngles({0, 90, 0});
    Frame();
    const Vec3 flank =
        stag.transform().position() + Vec3(0, content::AimHeight(content::AnimalKind::Stag) * 0.8f, 0);
    AimAt(flank);
    holder().Shoot();
    ASSERT_TRUE(RunUntil([&] { return !Hit_Body::name.empty(); }, 1));
    EXPECT_TRUE(near("FurImpact", flank, 0.6f)) << "fur where the flank was struck";
    Frame();  // the marker reads the strike in its next update
    EXPECT_TRUE(marker.showing());
    EXPECT_FALSE(marker.head());
    // The condition never holds, so this simply lets half a second pass.
    RunUntil([] { return false; }, 0.5f);
    EXPECT_FALSE(marker.showing()) << "a moment, not until the next shot";
    rt.Destroy(stag);

    const Vec3 dry{10, 0, 30}, wet{-30, 0, 40};
    for (Vec3 at : {dry, wet}) {
        SCOPED_TRACE(at.x);
        ASSERT_TRUE(RunUntil(ready, 3));
        // The count carries over from shot to shot, so each miss is compared with the value just
        // before it was fired.
        const int misses = FPSInputController::firecount;
        AimAt(at);
        holder().Shoot();
        ASSERT_TRUE(RunUntil([&] { return FPSInputController::firecount > misses; }, 1));
        Frame();
        EXPECT_FALSE(marker.showing()) << "a miss marks nothing";
        if (at.x == dry.x) {
            EXPECT_TRUE(near("DustImpact", at, 0.5f)) << "the ground kicked up where it struck";
        } else {
            // Where the line from the eye meets the surface, not on the bed under it.
            const Vec3 eye = mainCamera().transform().position();
            // Takes the fraction of the way from the eye to the aiming point at which the line has
            // dropped to the water's height. With an eye at 1.6 and the bed at 0, that is 1.0 /
            // 1.6, or 0.625 of the way.
            const Vec3 in = eye + (at - eye) * ((eye.y - 0.6f) / (eye.y - at.y));
            EXPECT_TRUE(near("WaterImpact", in, 0.5f)) << "a splash on the water";
            EXPECT_FALSE(near("DustImpact", at, 3)) << "no dust under water";
        }
    }
}

TEST_F(BulletFlight, WithoutStoppingItPassesThroughAnimalsAndStopsAtTerrain) {
    Player(1);
    {
        Runtime::BuildScope scope(rt);
        FlatGround();
    }
    // Both targets are placed along the falling line from the eye to the ground at z 100, the
    // second 0.4 lower than the first, so a single straight shot can meet both before it lands.
    Target("First", {0, 1.2f, 30}, Vec3(0.5f));
    Target("Second", {0, 0.8f, 50}, Vec3(0.5f));
    AimAt({0, 0, 100});
    holder().Shoot();
    Frame();
    GameObject* b = Bullet();
    ASSERT_NE(b, nullptr);
    // The bullet exists only after the shot, so the flag can be set no earlier, and it has to be
    // set before the first target is reached.
    b->GetComponent<AS_Bullet>()->DestroyWhenHit = false;
    std::vector<std::string> struck;
    RunUntil(
        [&] {
            // The name stays set after a strike, so it is noted only when it differs from the last
            // one. Without that test the same animal would be listed again in each frame until the
            // next hit.
            if (!Hit_Body::name.empty() && (struck.empty() || struck.back() != Hit_Body::name))
                struck.push_back(Hit_Body::name);
            return Bullet() == nullptr;
        },
        2);
    EXPECT_EQ(struck, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(FPSInputController::firecount, 1) << "stopped by the ground (the ground box or the terrain)";
}

TEST_F(BulletFlight, TerrainFloorKeepsTheCameraAboveGround) {
    // This test never calls FlatGround, so at first there is no terrain to measure. The answer is
    // then the point's own height plus 101: 2 becomes 103.
    EXPECT_EQ(AS_ActionCamera::TerrainFloor({1, 2, 3}), Vec3(1, 103, 3)) << "no terrain: raised by 101";
    auto field = std::make_shared<HeightField>();
    field->resolution = 3;
    field->size = 100;
    // All heights are zero, so the surface lies at the origin's height of 5. A point at 2 is under
    // it and is lifted to 6, while a point at 9 must come back unchanged.
    field->origin = {-50, 5, -50};
    field->heights.assign(9, 0.f);
    {
        Runtime::BuildScope scope(rt);
        GameObject& t = rt.CreateObject("Terrain");
        t.AddComponent<Terrain>().data = field;
        t.AddComponent<TerrainCollider>();
    }
    Frame();
    const Vec3 below = AS_ActionCamera::TerrainFloor({10, 2, 10});
    EXPECT_NEAR(below.y, 6, 1e-3f) << "one above the ground at 5";
    EXPECT_EQ(AS_ActionCamera::TerrainFloor({10, 9, 10}), Vec3(10, 9, 10)) << "already above";
}

TEST_F(BulletFlight, PresetIndexPicksTheSamePresetEveryTime) {
    GameObject& cam = content::BuildActionCamera(rt);
    auto& action = *cam.GetComponent<AS_ActionCamera>();
    ASSERT_EQ(action.ActionPresets.size(), 4u);
    action.PresetIndex = 1;
    // Repeated ten times because a random choice among the four could match once by luck. After
    // the list is cleared the index still says 1, and the answer must be null instead of a read
    // past the end.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(action.GetPresets(), action.ActionPresets[1].get());
    action.ActionPresets.clear();
    EXPECT_EQ(action.GetPresets(), nullptr);
}

}  // namespace
}  // namespace rl::test
