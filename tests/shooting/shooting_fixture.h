#pragma once
// A headless map for the shooting: a ground box, the player prefab, optional targets with a body
// hit zone and the action camera, driven by scripted fingers and keys at a fixed frame time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/rifles/projectiles.h"
#include "content/rifles/shooting_prefabs.h"
#include "equip_rifle.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "mission/hit_receivers.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/gui/screen_elements.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/store/prefs.h"
#include "shooting/as_action_camera.h"
#include "shooting/fps_controller.h"
#include "shooting/fps_input_controller.h"
#include "shooting/gun.h"
#include "shooting/gun_handdle.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"

namespace rl::test {

class ShootingTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;
    static constexpr float kFrame = 1 / 60.f;

    void SetUp() override {
        Prefs::SetCurrent(Prefs::InMemory());
        ResetMissionState();
        GUI_Controller::gameover = false;  // the hunt runs
        FPSInputController::movingTime = 0;
        AS_ActionCamera::initialFixedTimeStep = 1;
        Random::Seed(11);
        Log::SetLevel(LogLevel::Warn);
        rt.time().fixedDeltaTime = content::kFixedStep;
        GuiSystem::Install(rt);
        input().SetScreenSize(kWidth, kHeight);
        Ground();
    }

    Input& input() { return rt.Get<Input>(); }
    void Frame(float dt = kFrame) { rt.Step(dt); }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) rt.Step(dt);
    }
    template <class F>
    bool RunUntil(F done, float seconds = 10, float dt = kFrame) {
        for (int i = 0, n = static_cast<int>(seconds / dt); i < n && !done(); ++i) rt.Step(dt);
        return done();
    }

    // The player with rifle `gun` equipped, standing at the origin facing +Z, settled on the ground.
    GameObject& Player(int gun = 1, float yaw = 0) {
        EquipBoughtRifle(gun);
        return BuildStoredPlayer(yaw);
    }
    // The player with whatever rifle the store holds.
    GameObject& BuildStoredPlayer(float yaw = 0) {
        player = &content::BuildPlayer(rt, {0, 0, 0}, {yaw, content::Ground::Dust});
        Frames(90);  // the rifle rises into place, the camera settles
        return *player;
    }
    GunHanddle& holder() { return *player->GetComponent<GunHanddle>(); }
    Gun& gun() { return *holder().CurrentGun; }
    FPSController& look() { return *player->GetComponent<FPSController>(); }
    FPSInputController& controls() { return *player->GetComponent<FPSInputController>(); }
    ScreenPicture& fireButton() { return *rt.Find("FireButton")->GetComponent<ScreenPicture>(); }
    Camera& mainCamera() { return *rt.FindWithTag("MainCamera")->GetComponent<Camera>(); }

    GameObject& Ground() {
        GameObject& g = rt.CreateObject("Ground");
        g.transform().localPosition = {0, -0.5f, 0};
        g.AddComponent<BoxCollider>().size = {4000, 1, 4000};
        return g;
    }
    // An animal's body zone: a box named `name` carrying a body hit receiver.
    GameObject& Target(std::string name, Vec3 at, Vec3 size = {1, 1.2f, 1}) {
        Runtime::BuildScope scope(rt);
        GameObject& t = rt.CreateObject(std::move(name));
        t.transform().localPosition = at;
        t.AddComponent<BoxCollider>().size = size;
        t.AddComponent<Hit_Body>();
        return t;
    }

    // Fingers in window pixels from the top-left corner.
    void Down(int finger, Vec2 px) { input().FingerDown(finger, px); }
    void Move(int finger, Vec2 px) { input().FingerMove(finger, px); }
    void Up(int finger) { input().FingerUp(finger); }
    // The centre of the fire button, in window pixels.
    Vec2 FireButtonPx() {
        const Rect r = fireButton().pixelInset;
        return {r.x + r.width / 2, kHeight - (r.y + r.height / 2)};
    }
    // Aims the rig straight at a point (test set-up, not a drag).
    void AimAt(Vec3 point) {
        const Vec3 eye = mainCamera().transform().position();
        const Vec3 d = point - eye;
        look().rotationXtemp = std::atan2(d.x, d.z) * math::kRad2Deg;
        look().rotationYtemp = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * math::kRad2Deg;
        Frames(30);
    }

    Runtime rt;
    GameObject* player = nullptr;
};

}  // namespace rl::test
