// A whole hunt on a small map, played by scripted fingers: drag to aim, zoom through the scope
// steps, fire each of the seven rifles, watch the bolt and the casing, hit the stag's body zone,
// and let the action camera follow the long shot in slow motion and hand the view back.
#include <cmath>
#include <memory>

#include "content/hud/build_hud.h"
#include "equip_rifle.h"
#include "platform/core/time.h"
#include "platform/physics/heightfield.h"
#include "platform/render/terrain.h"
#include "shooting_fixture.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

constexpr Vec3 kStag{4, 0, 120};

void BuildMap(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    auto field = std::make_shared<HeightField>();
    field->resolution = 33;
    field->size = 512;
    field->origin = {-256, 0, -256};
    field->heights.resize(33 * 33);
    for (int z = 0; z < 33; ++z)
        for (int x = 0; x < 33; ++x)  // a gentle swell, flat around the player and the stag
            field->heights[static_cast<size_t>(z * 33 + x)] = 0.4f * std::sin(x * 0.7f) * std::sin(z * 0.5f) *
                                                              (std::abs(x - 16) > 3 || std::abs(z - 16) > 3);
    GameObject& ground = rt.CreateObject("Terrain");
    ground.AddComponent<Terrain>().data = field;
    ground.AddComponent<TerrainCollider>();
    content::BuildHud(rt);
    content::BuildPlayer(rt, {0, field->SampleHeight(0, 0), 0});
    content::BuildActionCamera(rt).GetComponent<AS_ActionCamera>()->PresetIndex = 0;  // ride with the bullet
    GameObject& stag = rt.CreateObject("Stag");
    stag.transform().localPosition = kStag + Vec3(0, field->SampleHeight(kStag.x, kStag.z), 0);
    GameObject& body = rt.CreateObject("Stag", &stag.transform());  // the body zone carries the animal's name
    body.transform().localPosition = {0, 1.1f, 0};
    body.AddComponent<BoxCollider>().size = {0.8f, 0.9f, 1.6f};
    body.AddComponent<Hit_Body>();
}

class HuntMap : public ShootingTest {
protected:
    void SetUp() override {
        ShootingTest::SetUp();
        for (std::string_view name : scenes::kBuildOrder)
            rt.AddScene(
                std::string(name), scenes::IsMapScene(name) ? BuildMap : [](Runtime&) {});
    }
    void Enter(int rifle) {
        // What a level screen passes on: one stag in five minutes.
        DragonCounter::totalanimals = 1;
        GUI_Controller::time_Limit = 300;
        EquipBoughtRifle(rifle);
        rt.LoadScene(scenes::Level1);
        Frame();
        player = rt.Find("Player");
        rt.FindObjectOfType<GUI_Controller>()->PressStart();
        ASSERT_TRUE(RunUntil([] { return !GUI_Controller::gameover; }, 3));
        Frames(60);
    }
    Vec3 StagBody() { return rt.Find("Stag")->transform().GetChild(0)->position(); }
    // Angles (yaw, pitch) from the view's centre to a point, in degrees.
    Vec2 Error(Vec3 point) {
        const Transform& eye = mainCamera().transform();
        const Vec3 local = glm::inverse(eye.rotation()) * (point - eye.position());
        return {std::atan2(local.x, local.z) * math::kRad2Deg,
                std::atan2(local.y, std::hypot(local.x, local.z)) * math::kRad2Deg};
    }
    // Drags the look pad until the view's centre rests on the point; the finger then lifts.
    bool DragOnto(Vec3 point, float within) {
        Vec2 finger{320, 400};
        Down(3, finger);
        Frame();
        bool done = false;
        for (int i = 0; i < 900 && !done; ++i) {
            const Vec2 e = Error(point);
            // Degrees a pixel of drag turns, smoothing included, at this frame's sensitivity.
            const float perPixel = 2 * 15 * look().sensitivityXMult * kFrame;
            const Vec2 step = glm::clamp(Vec2(e.x, -e.y) / perPixel * 0.15f, Vec2(-30), Vec2(30));
            finger += step;
            Move(3, finger);
            Frame();
            done = std::abs(e.x) < within && std::abs(e.y) < within && glm::length(step) < 0.5f;
        }
        Up(3);
        Frames(10);
        return done;
    }
    void TapZoomButton() {
        Down(4, {90 * kWidth / 1024.f, 670 * kHeight / 768.f});
        Frame();
        Up(4);
        Frame();
    }
};

TEST_F(HuntMap, EachRifleAimsZoomsFiresCyclesAndHitsWithTheActionCameraFollowing) {
    for (int rifle = 1; rifle <= 7; ++rifle) {
        SCOPED_TRACE(rifle);
        Enter(rifle);
        Hit_Body::name.clear();
        Gun& g = gun();
        ASSERT_EQ(g.gameObject().name, "Gun" + std::to_string(rifle));
        ASSERT_TRUE(DragOnto(StagBody(), 0.5f)) << "dragged onto the stag";

        TapZoomButton();
        ASSERT_TRUE(g.Zooming);
        EXPECT_EQ(g.IndexZoom, 3);
        Frames(90);
        EXPECT_NEAR(mainCamera().fieldOfView, g.ZoomFOVLists[3], 0.05f) << "the first scope step";
        holder().HoldBreath(0);  // the hunter holds his breath: the scope steadies
        Frames(60);
        ASSERT_TRUE(DragOnto(StagBody(), 0.08f)) << "fine aim through the scope";

        const auto& action = *rt.FindObjectOfType<AS_ActionCamera>();
        Down(0, FireButtonPx());
        Frame();
        Up(0);
        ASSERT_EQ(g.gunState, Gun::kCooldown) << "fired";
        bool slowed = false, followed = false, viewTaken = false, bolted = false, casing = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                slowed |= Time::timeScale() < 0.5f;
                followed |= action.ObjectFollowing.get() != nullptr;
                viewTaken |=
                    action.InAction && !mainCamera().enabled() && action.GetComponent<Camera>()->enabled();
                bolted |= g.gunState == Gun::kBolt;
                casing |= rt.Find("Shell") != nullptr;
                return !Hit_Body::name.empty() && !action.InAction && Time::timeScale() > 0.999f &&
                       g.gunState == Gun::kReady;
            },
            20));
        EXPECT_EQ(Hit_Body::name, "Stag");
        EXPECT_TRUE(slowed && followed && viewTaken) << "the action camera rode the shot in slow motion";
        EXPECT_TRUE(mainCamera().enabled()) << "and handed the view back";
        EXPECT_TRUE(bolted && casing) << "the bolt cycled and threw a casing";
        EXPECT_EQ(FPSInputController::firecount, 0) << "no miss counted";
        EXPECT_TRUE(FPSInputController::firestatus);
    }
}

}  // namespace
}  // namespace rl::test
