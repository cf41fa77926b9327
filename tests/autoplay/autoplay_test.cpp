// The hunter that plays: from the start panel to the success screen on a small map, with real
// animals standing, patrolling and fleeing, using only the touches a player makes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "animals/waypoint_animal.h"
#include "app/autoplay.h"
#include "content/animals/animal_placement.h"
#include "content/animals/animal_templates.h"
#include "content/hud/build_hud.h"
#include "content/rifles/projectiles.h"
#include "content/rifles/shooting_prefabs.h"
#include "dump_json.h"
#include "equip_rifle.h"
#include "mission/bite_warning.h"
#include "mission/coins.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "mission/player_health.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/gui/screen_elements.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/store/prefs.h"
#include "shooting/fps_input_controller.h"
#include "shooting/gun.h"
#include "shooting/gun_handdle.h"
#include "state/button_layout.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "temp_folder.h"

namespace rl::test {
namespace {

constexpr float kFrame = 1 / 30.f;

struct Placed {
    content::AnimalKind kind;
    const WaypointMember* member;
    std::string name;
    std::array<Vec3, 4> loop;  // its patrol; it stands at the last waypoint first
    float speed = 3;
};

// Four equal waypoints: an animal that stands where it is.
std::array<Vec3, 4> Standing(Vec3 at) {
    return {at, at, at, at};
}

class AutoplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::SetCurrent(Prefs::InMemory());
        ResetMissionState();
        Random::Seed(7);
        Log::SetLevel(LogLevel::Warn);
        rt.time().fixedDeltaTime = content::kFixedStep;
        GuiSystem::Install(rt);
        input().SetScreenSize(1280, 720);
        PlayerPrefs::SetInt(keys::Gun, 1);
    }

    Input& input() { return rt.Get<Input>(); }

    // Flat ground, the HUD and the hunter at the origin facing +Z; returns the hunter.
    static GameObject& BuildFlatMap(Runtime& r, bool actionCamera) {
        GameObject& ground = r.CreateObject("Ground");
        ground.transform().localPosition = {0, -0.5f, 0};
        ground.AddComponent<BoxCollider>().size = {4000, 1, 4000};
        content::BuildHud(r);
        GameObject& player = content::BuildPlayer(r, {0, 0, 0});
        if (actionCamera) content::BuildActionCamera(r);
        return player;
    }

    // A flat map with the HUD, the hunter at the origin facing +Z and the given animals.
    // Without the action camera no bullet steers onto what it saw at launch: it flies straight.
    void UseTestMap(std::vector<Placed> animals, bool actionCamera = true) {
        for (std::string_view name : scenes::kBuildOrder)
            rt.AddScene(std::string(name), [animals, name, actionCamera](Runtime& r) {
                if (!scenes::IsMapScene(name)) return;
                Runtime::BuildScope scope(r);
                GameObject& player = BuildFlatMap(r, actionCamera);
                for (const Placed& a : animals) {
                    content::WaypointRoute route{a.loop, {}};
                    for (int i = 0; i < 3; ++i)  // a flight straight away from the hunter
                        route.points.push_back(a.loop[0] + math::Normalized(a.loop[0]) * (40.f + 20.f * i));
                    content::WaypointSpeeds speeds;
                    speeds.moveSpeed = a.speed;
                    content::PlaceWaypointAnimal(r, a.kind, *a.member, a.name, a.loop[3], 180, route, player,
                                                 speeds);
                }
            });
    }

    // The same map with animals of any controller, placed as a map definition places them.
    struct Slot {
        const char* controller;
        content::AnimalKind kind;
        std::string name;
        Vec3 at;
        std::vector<Vec3> waypoints, points, targets;
        float speed = 3;
    };
    void UseTestMapOf(std::vector<Slot> slots, bool actionCamera = true) {
        for (std::string_view name : scenes::kBuildOrder)
            rt.AddScene(std::string(name), [slots, name, actionCamera](Runtime& r) {
                if (!scenes::IsMapScene(name)) return;
                Runtime::BuildScope scope(r);
                GameObject& player = BuildFlatMap(r, actionCamera);
                for (const Slot& a : slots)
                    ASSERT_NE(content::PlaceAnimal(r,
                                                   {.controller = a.controller,
                                                    .kind = a.kind,
                                                    .name = a.name,
                                                    .at = a.at,
                                                    .yaw = 180,
                                                    .waypoints = a.waypoints,
                                                    .points = a.points,
                                                    .targets = a.targets,
                                                    .speeds = {.moveSpeed = a.speed}},
                                                   player),
                              nullptr);
            });
    }

    // Hands the scene to the hunter until the hunt is decided or `seconds` of frames have run.
    bool Play(float seconds, const std::function<void()>& eachFrame = {}) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame); i < n; ++i) {
            hunter.BeforeFrame(rt, input());
            rt.Step(kFrame);
            if (eachFrame) eachFrame();
            if (GUI_Controller::missionsuccess || GUI_Controller::missionfailed) break;
        }
        return GUI_Controller::missionsuccess;
    }
    void Enter(std::string_view scene, int kills, int seconds) {
        DragonCounter::totalanimals = kills;
        GUI_Controller::time_Limit = seconds;
        rt.LoadScene(scene);
    }
    WaypointAnimal& animal(std::string_view name) { return *rt.Find(name)->GetComponent<WaypointAnimal>(); }

    Runtime rt;
    Autoplay hunter{rt};
};

TEST(AutoplayMissionKind, ComesFromTheSetFlagOfTheMapScene) {
    struct Case {
        std::string_view scene, flag, kind;
    };
    const Case cases[] = {
        {scenes::Level6, keys::Staglevel1, "Stag"},       {scenes::Level6, keys::Wolflevel7, "Wolf"},
        {scenes::Level1, keys::Boarlevel5, "Boar"},       {scenes::Level9, keys::Bear_Snow_Level1, "Bear"},
        {scenes::Level1, keys::Lion_NightLevel1, "Lion"}, {scenes::Level3, keys::Staglevel1Night, "Stag"},
        {scenes::Level2, keys::Staglevel1, ""},  // another map's flag says nothing here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        Prefs::SetCurrent(Prefs::InMemory());
        PlayerPrefs::SetInt(c.flag, 1);
        EXPECT_EQ(Autoplay::MissionKind(c.scene), c.kind);
    }
}

TEST_F(AutoplayTest, WinsFromTheStartPanelShootingOnlyTheMissionsKind) {
    // A wolf level: the stag stands nearer, but the mission asks for the wolves.
    UseTestMap({{content::AnimalKind::Stag, &kStagSnow, "Stag1", Standing({-8, 0, 40})},
                {content::AnimalKind::Wolf, &kWolf, "Wolf1", Standing({15, 0, 70})},
                {content::AnimalKind::Wolf, &kWolf, "Wolf2", Standing({-30, 0, 110})}});
    PlayerPrefs::SetInt(keys::Wolflevel3, 1);
    Enter(scenes::Level1, 2, 60);
    ASSERT_TRUE(Play(60)) << "kills " << DragonCounter::killedanimals;
    EXPECT_TRUE(animal("Wolf1").death());
    EXPECT_TRUE(animal("Wolf2").death());
    EXPECT_FALSE(animal("Stag1").death()) << "the wrong kind was left alone";
    EXPECT_GT(GUI_Controller::time_Limit - rt.FindObjectOfType<GUI_Controller>()->timeCount, 0);
}

// The hunter uses the player's own layout: the look finger on the half the layout leaves to the
// look, the zoom and fire taps where the buttons are.
TEST_F(AutoplayTest, WinsWithThePlayersButtonLayout) {
    struct Layout {
        const char* name;
        bool leftHanded;
        Vec2 fire, zoom;  // canvas centres asked for; 0: the own place
    };
    const Layout layouts[] = {
        {"left-handed", true, {}, {}},
        {"moved and left-handed", true, {300, 420}, {820, 200}},
        {"fire over the look pad", false, {260, 300}, {}},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        Prefs::SetCurrent(Prefs::InMemory());
        ResetMissionState();
        PlayerPrefs::SetInt(keys::Gun, 1);
        ButtonLayout::SetLeftHanded(l.leftHanded);
        if (l.fire != Vec2(0)) ButtonLayout::Place(ButtonLayout::Control::Fire, l.fire);
        if (l.zoom != Vec2(0)) ButtonLayout::Place(ButtonLayout::Control::Zoom, l.zoom);
        UseTestMap({{content::AnimalKind::Wolf, &kWolf, "Wolf1", Standing({15, 0, 70})},
                    {content::AnimalKind::Wolf, &kWolf, "Wolf2", Standing({-30, 0, 110})}});
        PlayerPrefs::SetInt(keys::Wolflevel3, 1);
        Enter(scenes::Level1, 2, 60);
        EXPECT_TRUE(Play(60)) << "kills " << DragonCounter::killedanimals;
    }
}

// The look finger comes down where the view has to turn from: wolves to the left on the ground put
// it in the look pad's upper right corner, where the left-handed layout leaves the pause button. The
// hunter's finger keeps off it, so the hunt is never paused by a press it did not mean.
TEST_F(AutoplayTest, TheLookFingerKeepsOffThePauseButtonLeftHanded) {
    PlayerPrefs::SetInt(keys::Gun, 1);
    ButtonLayout::SetLeftHanded(true);
    UseTestMap({{content::AnimalKind::Wolf, &kWolf, "Wolf1", Standing({-25, 0, 60})},
                {content::AnimalKind::Wolf, &kWolf, "Wolf2", Standing({-40, 0, 100})}});
    PlayerPrefs::SetInt(keys::Wolflevel3, 1);
    Enter(scenes::Level1, 2, 60);
    bool paused = false;
    EXPECT_TRUE(Play(60, [&] { paused |= GUI_Controller::pause; }))
        << "kills " << DragonCounter::killedanimals;
    EXPECT_FALSE(paused);
}

// A target crossing the view is hit with the first shot: a stag trotting 120 units out with the
// slowest rifle, whose bullet flies straight for 0.4 s while the stag walks two body lengths, and a
// rabbit running 40 units out with the fastest, whose bullet strikes before any frame shows it in
// flight (so its speed must be known from the rifle, not learnt from its bullets).
struct CrossingCase {
    int rifle;
    content::AnimalKind kind;
    const WaypointMember* member;
    float z, halfWidth, speed;
};

class Crossing : public AutoplayTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(Crossing, TheHunterLeadsItAndHitsWithTheFirstShotThenPlaysTheRetry) {
    const CrossingCase& c = GetParam();
    EquipBoughtRifle(c.rifle);
    const float x = c.halfWidth;
    UseTestMap(
        {{c.kind, c.member, "Quarry", {Vec3{-x, 0, c.z}, {x, 0, c.z}, {-x, 0, c.z}, {x, 0, c.z}}, c.speed}},
        false);
    PlayerPrefs::SetInt(keys::Wolflevel3, 0);
    Enter(scenes::Level1, 1, 60);
    Vec3 before{0}, at{0};
    bool moving = false;
    int shots = 0;
    GameObject* lastBullet = nullptr;
    ASSERT_TRUE(Play(60, [&] {
        GameObject* b = rt.FindWithTag("Bullet");
        if (b && b != lastBullet) ++shots;
        lastBullet = b;
        GameObject* s = rt.Find("Quarry");
        if (!s || animal("Quarry").death()) return;
        before = at;
        at = s->transform().position();
        moving = glm::length(at - before) > 0.05f;
    }));
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), c.rifle);
    EXPECT_TRUE(moving) << "the quarry was running when it was hit";
    EXPECT_LE(shots, 1) << "the first shot hit";
    EXPECT_EQ(DragonCounter::killedanimals + DragonCounter::headshoots + DragonCounter::bodyshoots, 1);

    // A retry reloads the map; the hunter starts over at its start panel and wins again.
    rt.LoadScene(rt.activeSceneIndex());
    rt.Step(kFrame);
    ASSERT_TRUE(rt.FindObjectOfType<GUI_Controller>()->start);
    EXPECT_TRUE(Play(60));
}

INSTANTIATE_TEST_SUITE_P(Rifles, Crossing,
                         ::testing::Values(CrossingCase{1, content::AnimalKind::Stag, &kStagSnow, 120, 25, 8},
                                           CrossingCase{7, content::AnimalKind::Rabbit, &kRabbitNew, 40, 12,
                                                        8}),
                         [](const auto& info) { return "Rifle" + std::to_string(info.param.rifle); });

TEST_F(AutoplayTest, ReacquiresWhenItsTargetIsRemovedAndKeepsTheLookFingerOffTheFireButton) {
    UseTestMap({{content::AnimalKind::Wolf, &kWolf, "Wolf1", Standing({20, 0, 50})},
                {content::AnimalKind::Wolf, &kWolf, "Wolf2", Standing({-40, 0, 90})}});
    Enter(scenes::Level1, 1, 60);
    rt.Step(kFrame);
    // A scene that puts the fire picture over the middle of the look pad.
    rt.Find("FireButton")->GetComponent<ScreenPicture>()->pixelInset = {200, 200, 200, 300};
    bool removed = false, lookOnFire = false;
    EXPECT_TRUE(Play(60, [&] {
        if (!removed && hunter.target() && hunter.target()->name == "Wolf1") {
            rt.Destroy(*hunter.target());
            removed = true;
        }
        const ScreenPicture& fire = *rt.Find("FireButton")->GetComponent<ScreenPicture>();
        for (const Touch& t : input().touches())
            lookOnFire |= t.phase == TouchPhase::Moved && fire.HitTest(t.position);
    }));
    EXPECT_TRUE(removed);
    EXPECT_TRUE(animal("Wolf2").death());
    EXPECT_FALSE(lookOnFire);
}

// One of each ground controller that walks, stands, wanders or charges, on one map: the hunter
// takes them all, the charging bear first when it comes for him.
TEST_F(AutoplayTest, HuntsEveryGroundBehaviourToAWin) {
    using K = content::AnimalKind;
    const auto square = [](Vec3 c, float r) {
        return std::vector<Vec3>{c + Vec3(-r, 0, -r), c + Vec3(r, 0, -r), c + Vec3(r, 0, r),
                                 c + Vec3(-r, 0, r)};
    };
    const auto three = [](Vec3 c, float r) {
        return std::vector<Vec3>{c + Vec3(-r, 0, 0), c + Vec3(r, 0, r), c + Vec3(0, 0, -r)};
    };
    UseTestMapOf({
        {"StagController_Walking", K::Stag, "Stag1", {-40, 0, 80}, square({-40, 0, 80}, 8), {}, {}},
        {"StagHeadShoot_Controller", K::Stag, "Stag2", {40, 0, 90}, square({40, 0, 90}, 8), {}, {}},
        {"BoarController_Walk", K::Boar, "Boar1", {-20, 0, 60}, square({-20, 0, 60}, 6), {}, {}},
        {"Wolf_Controller_New", K::Wolf, "Wolf1", {25, 0, 55}, square({25, 0, 55}, 6), {}, {}},
        {"Rabbit_ControllerNew", K::Rabbit, "Rabbit1", {0, 0, 35}, square({0, 0, 35}, 4), {}, {}},
        {"BoarController_Idle", K::Boar, "Boar2", {-55, 0, 50}, {}, {}, {}},
        {"Wolf_Idle", K::Wolf, "Wolf2", {55, 0, 45}, {}, {}, {}},
        {"Rabbit_Idle", K::Rabbit, "Rabbit2", {-12, 0, 25}, {}, {}, {}},
        {"BearEnemy1", K::Bear, "Bear1", {-70, 0, 110}, {}, {}, three({-70, 0, 110}, 10)},
        {"Rabbit_Controller", K::Rabbit, "Rabbit3", {15, 0, 30}, {}, {}, three({15, 0, 30}, 5)},
        // It charges once the shooting starts: attack points on its way in, then the hunter.
        {"BearEnemy",
         K::Bear,
         "Bear2",
         {0, 0, 75},
         {},
         {{10, 0, 60}, {-10, 0, 60}, {0, 0, 62}, {0, 0, 40}},
         three({0, 0, 75}, 8)},
    });
    Enter(scenes::Level1, 10, 240);  // every kill but the threat's counts
    bool bearFirst = false, bearSeen = false;
    const bool won = Play(240, [&] {
        const auto* bear = rt.Find("Bear2")->GetComponent<AnimalBehaviour>();
        if (!bearSeen && bear->threatening()) bearSeen = true;
        if (bearSeen && !bearFirst && bear->death()) bearFirst = DragonCounter::allKills() <= 2;
    });
    ASSERT_TRUE(won) << "kills " << DragonCounter::allKills() << ", failed " << GUI_Controller::missionfailed;
    EXPECT_TRUE(rt.Find("Bear2")->GetComponent<AnimalBehaviour>()->death())
        << "the charging bear was dealt with";
    EXPECT_TRUE(bearSeen);
    EXPECT_TRUE(bearFirst) << "the charge was answered before the hunt went on";
    EXPECT_EQ(DragonCounter::allKills(), 10);
}

// The nearer wolf stands behind a wall: the hunter takes the one in the open and never fires into
// the wall.
TEST_F(AutoplayTest, TakesTheAnimalInTheOpenAndHoldsFireAtCover) {
    UseTestMapOf({{"Wolf_Idle", content::AnimalKind::Wolf, "Wolf1", {0, 0, 30}, {}, {}, {}},
                  {"Wolf_Idle", content::AnimalKind::Wolf, "Wolf2", {25, 0, 70}, {}, {}, {}}});
    Enter(scenes::Level1, 1, 60);
    rt.Step(kFrame);
    GameObject& wall = rt.CreateObject("Wall");
    wall.transform().SetPosition({0, 2, 24});
    wall.AddComponent<BoxCollider>().size = {8, 4, 1};
    int shots = 0;
    GameObject* lastBullet = nullptr;
    ASSERT_TRUE(Play(60, [&] {
        GameObject* b = rt.FindWithTag("Bullet");
        if (b && b != lastBullet) ++shots;
        lastBullet = b;
    }));
    EXPECT_TRUE(rt.Find("Wolf2")->GetComponent<AnimalBehaviour>()->death());
    EXPECT_FALSE(rt.Find("Wolf1")->GetComponent<AnimalBehaviour>()->death());
    EXPECT_EQ(shots, 1);
}

// A charging bear that reaches the hunter loses the hunt: the failure screen pays out and its
// buttons work, the game is not left frozen.
TEST_F(AutoplayTest, ABearEnemysBiteEndsInTheFailureScreen) {
    UseTestMapOf({{"BearEnemy",
                   content::AnimalKind::Bear,
                   "Bear1",
                   {0, 0, 12},
                   {},
                   {{3, 0, 9}, {-3, 0, 9}, {0, 0, 10}, {0, 0, 6}},
                   {{1, 0, 12}, {-1, 0, 12}, {0, 0, 13}}}});
    Enter(scenes::Level1, 1, 120);
    rt.Step(kFrame);
    const int loads = rt.scenesLoaded();
    rt.FindObjectOfType<GUI_Controller>()->PressStart();
    for (int i = 0; i < 30; ++i) rt.Step(kFrame);
    ASSERT_FALSE(GUI_Controller::gameover);
    FPSInputController::firestatus = true;  // the first shot, missed
    for (int i = 0; i < 900 && !GUI_Controller::missionfailed; ++i) rt.Step(kFrame);
    ASSERT_TRUE(GUI_Controller::missionfailed);
    EXPECT_EQ(rt.time().timeScale, 1.f);
    EXPECT_GT(PlayerHealth::playerhealth, 0.f) << "the bite itself, not the health, ended it";
    for (int i = 0; i < 3; ++i) rt.Step(kFrame);
    EXPECT_FALSE(GUI_Controller::adstatus) << "the failure screen has paid out";
    rt.FindObjectOfType<GUI_Controller>()->PressRetry();
    for (int i = 0; i < 3; ++i) rt.Step(kFrame);
    EXPECT_EQ(rt.scenesLoaded(), loads + 1);
    EXPECT_TRUE(rt.FindObjectOfType<GUI_Controller>()->start) << "a new hunt at its start panel";
}

// Being bitten shows and sounds: the red edge on the side the bear bites from (right, left, in
// front, behind), over the scope the hunter looks through and under his controls and readouts, the
// health panel's pulse, and the bear's snarl from where it stands.
struct BiteCase {
    Vec3 at;  // the bear's place; the hunter looks along +Z
    BiteWarning::Side side;
};
class BiteSide : public AutoplayTest, public ::testing::WithParamInterface<BiteCase> {};

TEST_P(BiteSide, ShowsItsSideBetweenScopeAndControlsThePanelPulsesAndTheBiterSnarls) {
    const BiteCase c = GetParam();
    PlayerPrefs::SetInt(keys::FX, 1);
    // A bear that charges once the alarm is raised and bites within a few units.
    UseTestMapOf({{"BearEnemy1",
                   content::AnimalKind::Bear,
                   "Bear1",
                   c.at,
                   {},
                   {},
                   {c.at + Vec3(1, 0, 0), c.at - Vec3(1, 0, 0), c.at + Vec3(0, 0, 1)}}});
    Enter(scenes::Level1, 1, 120);
    rt.Step(kFrame);
    rt.FindObjectOfType<GUI_Controller>()->PressStart();
    for (int i = 0; i < 30; ++i) rt.Step(kFrame);
    const auto PanelIndices = [&] {
        const GUI_Controller& hud = *rt.FindObjectOfType<GUI_Controller>();
        uint32_t n = 0;
        for (const GuiDrawCmd& cmd : Gui::FrameDrawList().commands)
            n += cmd.texture == hud.counterbg.get() ? cmd.indexCount : 0;
        return n;
    };
    const uint32_t unbitten = PanelIndices();
    ASSERT_GT(unbitten, 0u);
    FPSInputController& controls = *rt.FindObjectOfType<FPSInputController>();
    controls.PressZoom();
    rt.Step(kFrame);
    const Gun& rifle = *rt.FindObjectOfType<GunHanddle>()->CurrentGun;
    ASSERT_TRUE(rifle.Zooming);
    // Where a picture is last drawn in the frame (later is on top); -1 if it is not drawn.
    const auto DrawnAt = [](const Texture* picture) {
        const auto& cmds = Gui::FrameDrawList().commands;
        for (int k = static_cast<int>(cmds.size()) - 1; k >= 0; --k)
            if (cmds[static_cast<size_t>(k)].texture == picture) return k;
        return -1;
    };
    FPSInputController::firestatus = true;  // the alarm
    bool shown = false, snarled = false, pulsed = false;
    for (int i = 0; i < 900 && !GUI_Controller::missionfailed && !(shown && snarled && pulsed); ++i) {
        rt.Step(kFrame);
        if (PlayerHealth::playerhealth >= 100) continue;
        const BiteWarning* warning = rt.FindObjectOfType<BiteWarning>();
        ASSERT_NE(warning, nullptr);
        if (warning->Shown() != BiteWarning::Side::None) {
            ASSERT_EQ(warning->Shown(), c.side);
            shown = true;
            const Texture* glow = c.side == BiteWarning::Side::Left    ? warning->left.get()
                                  : c.side == BiteWarning::Side::Right ? warning->right.get()
                                  : c.side == BiteWarning::Side::Front ? warning->top.get()
                                                                       : warning->bottom.get();
            const int glowAt = DrawnAt(glow), scopeAt = DrawnAt(rifle.CrosshairZoom.get());
            ASSERT_GE(scopeAt, 0);
            EXPECT_GT(glowAt, scopeAt) << "the glow shows over the scope's surround";
            for (const Texture* control :
                 {controls.shootstyle.normal.background.get(), controls.zoomButton.normal.background.get(),
                  rt.FindObjectOfType<GUI_Controller>()->counterbg.get()}) {
                ASSERT_GE(DrawnAt(control), 0);
                EXPECT_LT(glowAt, DrawnAt(control)) << "every control and readout lies over the glow";
            }
        }
        const AnimalBehaviour* bear = rt.FindObjectOfType<AnimalBehaviour>();
        if (const auto* voice = bear->GetComponent<AudioSource>(); voice && voice->isPlaying())
            snarled = true;
        pulsed = pulsed || PanelIndices() == 2 * unbitten;  // drawn a second time over itself, tinted
    }
    EXPECT_TRUE(shown) << "health " << PlayerHealth::playerhealth;
    EXPECT_TRUE(snarled);
    EXPECT_TRUE(pulsed);
}

INSTANTIATE_TEST_SUITE_P(Sides, BiteSide,
                         ::testing::Values(BiteCase{{12, 0, 0}, BiteWarning::Side::Right},
                                           BiteCase{{-12, 0, 1}, BiteWarning::Side::Left},
                                           BiteCase{{0, 0, 12}, BiteWarning::Side::Front},
                                           BiteCase{{1, 0, -12}, BiteWarning::Side::Behind}));

TEST_F(AutoplayTest, HuntsEveryFlyingBirdToAWinWaitingForAFallingWanderBirdToLand) {
    using K = content::AnimalKind;
    // Loops that cross the view, climbing and diving; wanderers level at their height.
    const auto loop = [](Vec3 c, float r, float climb) {
        return std::vector<Vec3>{c + Vec3(-r, 0, 0), c + Vec3(0, climb, r * 0.4f), c + Vec3(r, 0, 0),
                                 c + Vec3(0, -climb, -r * 0.4f)};
    };
    const auto three = [](Vec3 c, float r) {
        return std::vector<Vec3>{c + Vec3(-r, 0, 0), c + Vec3(r, 0, r * 0.5f), c + Vec3(0, 0, -r * 0.5f)};
    };
    UseTestMapOf(
        {
            // About 100 units out, where a duck is a few pixels wide in the scope.
            {"Duck_ControllerNew", K::Duck, "Duck1", {-28, 20, 100}, loop({-10, 20, 100}, 18, 4), {}, {}, 7},
            {"Eagle_controllerNew", K::Eagle, "Eagle1", {-5, 30, 100}, loop({20, 30, 100}, 25, 8), {}, {}, 8},
            {"Duck_Controller", K::Duck, "Duck2", {-5, 18, 95}, {}, {}, three({10, 18, 95}, 15), 6},
            {"Eagle_Controller", K::Eagle, "Eagle2", {-50, 26, 105}, {}, {}, three({-30, 26, 105}, 20), 7},
        },
        false);  // straight bullets: the hunter leads each bird in all three axes
    Enter(scenes::Level1, 4, 240);
    // A falling wander bird is not yet counted: the hunter lets it land before it shoots again.
    bool shotWhileOneFell = false, sawAFall = false;
    int shots = 0;
    GameObject* lastBullet = nullptr;
    const bool won = Play(240, [&] {
        GameObject* b = rt.FindWithTag("Bullet");
        const bool fired = b && b != lastBullet;
        if (fired) ++shots;
        lastBullet = b;
        for (const char* name : {"Duck2", "Eagle2"}) {
            const auto* bird = rt.Find(name)->GetComponent<AnimalBehaviour>();
            if (bird->state() != AnimalState::Falling) continue;
            sawAFall = true;
            shotWhileOneFell |= fired;
        }
    });
    ASSERT_TRUE(won) << "kills " << DragonCounter::allKills() << ", failed " << GUI_Controller::missionfailed;
    for (const char* name : {"Duck1", "Eagle1", "Duck2", "Eagle2"})
        EXPECT_TRUE(rt.Find(name)->GetComponent<AnimalBehaviour>()->death()) << name;
    EXPECT_TRUE(sawAFall);
    EXPECT_FALSE(shotWhileOneFell);
    EXPECT_EQ(DragonCounter::killedanimals, 4);
    EXPECT_LE(shots, 6) << "led in all three axes, the shots find their birds";
}

TEST(AutoplayExecutable, AScriptTapsToStagLevelOneOnAFreshStoreAndTheHunterWinsIt) {
    const TempFolder folder;
    const std::string& dir = folder.path();
    {
        // Main menu play picture, the categories' hunt button (the stag comes first), level 1:
        // canvas centres of 1024 x 768 at 1280 x 720.
        std::ofstream script(dir + "/menus.txt");
        script << "3 tap 237 356\n5 tap 1055 674\n7 tap 132 338\n";
    }
    const std::string out = dir + "/state.json";
    const std::string args = " --headless --autoplay --dt 0.0333333 --seconds 40 --prefs " + dir +
                             "/store.db" + " --input " + dir + "/menus.txt --dump-state " + out;
    ASSERT_EQ(std::system((std::string(RIDGELINE_EXE) + args + " 2>/dev/null").c_str()), 0);
    const Json dump = ReadDumpFile(out);
    EXPECT_EQ(dump.value("scene", ""), "Level6");
    const Json& mission = dump.at("mission");
    EXPECT_EQ(mission.at("GUI_Controller").at("missionsuccess"), true) << mission;
    const Json& hud = mission.at("hud");
    EXPECT_GT(hud.at("timeCount").get<int>(), 0) << "won within the 23 s";
    const int total = hud.at("total").get<int>();
    EXPECT_GE(total, 2 * 25);
    const Json& prefs = dump.at("prefs");
    EXPECT_EQ(prefs.value("Earnings", -1), Coins::kStartingCash + total) << "the stake and the payout";
    EXPECT_EQ(prefs.value("StagLevelCompleted", -1), 2);
}

}  // namespace
}  // namespace rl::test
