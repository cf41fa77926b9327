// A gamepad in the hunt: the right stick looks at the rifle's zoom-dependent rate whatever the frame
// rate, the right trigger fires through the fire button's path, the left trigger or shoulder zooms,
// the right shoulder holds the breath.
#include "platform/core/time.h"
#include "shooting/breath_control.h"
#include "shooting/shooting_fixture.h"
#include "state/control_settings.h"

namespace rl::test {
namespace {

class PadHunt : public ShootingTest {
protected:
    static constexpr int kPad = 7;
    void SetUp() override {
        ShootingTest::SetUp();
        input().PadAdded(kPad);
    }
    void Stick(Vec2 v) {
        input().PadAxisMotion(kPad, PadAxis::RightX, v.x);
        input().PadAxisMotion(kPad, PadAxis::RightY, v.y);
    }
    void Trigger(PadAxis a, float v) { input().PadAxisMotion(kPad, a, v); }
    // Yaw and pitch turned over `seconds` with the right stick held at `v`, at frames of `dt`.
    Vec2 Turned(Vec2 v, float seconds, float dt) {
        const Vec2 before{look().rotationX, look().rotationY};
        Stick(v);
        Frames(static_cast<int>(std::round(seconds / dt)), dt);
        Stick({0, 0});
        Frame(dt);
        return Vec2{look().rotationX, look().rotationY} - before;
    }
};

TEST_F(PadHunt, TheRightStickTurnsAtTheRiflesRateZoomedOrNotAtAnyFrameRate) {
    struct Case {
        bool zoomed;
        int lookPercent, zoomPercent, invert;
        Vec2 stick;
        float dt;
    };
    Player(1);
    const float full = FPSInputController::kStickLookPixels * look().sensitivityX;  // degrees a second
    for (const Case c :
         {Case{false, 0, 0, 0, {1, 0}, 1 / 60.f}, Case{false, 0, 0, 0, {1, 0}, 1 / 20.f},
          Case{false, 0, 0, 0, {0, -1}, 1 / 144.f}, Case{true, 0, 0, 0, {-1, 0}, 1 / 60.f},
          Case{true, 0, 0, 0, {0, 1}, 1 / 30.f}, Case{false, 150, 0, 0, {-1, 0}, 1 / 60.f},
          Case{true, 0, 50, 1, {0, -1}, 1 / 60.f}, Case{false, 0, 0, 0, {0.6f, 0}, 1 / 60.f}}) {
        SCOPED_TRACE(testing::Message() << c.zoomed << " " << c.lookPercent << " " << c.zoomPercent << " "
                                        << c.invert << " dt " << c.dt);
        PlayerPrefs::SetInt(keys::LookSpeed, c.lookPercent);
        PlayerPrefs::SetInt(keys::ZoomLookSpeed, c.zoomPercent);
        PlayerPrefs::SetInt(keys::InvertLook, c.invert);
        if (gun().Zooming != c.zoomed) holder().Zoom();
        look().rotationYtemp = 0;
        Frames(30);
        // The rate the touch look has now, from the rifle and the player's settings.
        const float rate = look().sensitivityXMult;
        const float reach =
            std::min(1.f, (glm::length(c.stick) - Input::kStickDeadZone) / (1 - Input::kStickDeadZone));
        const float shaped = reach * reach;  // squared along its length
        const Vec2 turned = Turned(c.stick, 0.5f, c.dt);
        const Vec2 way = c.stick / glm::length(c.stick);
        const float expected = full * rate * shaped * 0.5f;
        // Yaw follows x; pitch rises as the stick is pushed up (y down), unless inverted.
        const Vec2 want{way.x * expected, -way.y * expected * (c.invert ? -1.f : 1.f)};
        const float noise = c.zoomed ? 0.5f : 0.01f;  // the scope's hand shake
        EXPECT_NEAR(turned.x, want.x, noise + std::abs(want.x) * 0.03f);
        EXPECT_NEAR(turned.y, want.y, noise + std::abs(want.y) * 0.03f);
        EXPECT_GT(glm::length(turned), 1.f);
    }
}

TEST_F(PadHunt, TheRightTriggerFiresOneShotPerPullAndOnlyAsTheCycleAllows) {
    Player(1);
    Gun& g = gun();
    ASSERT_EQ(g.AmmoIn, 1);
    // A quick pull, and a second one inside the rifle's cycle: one shot.
    Trigger(PadAxis::RightTrigger, 1);
    Frame();
    EXPECT_EQ(g.AmmoIn, 0);
    EXPECT_EQ(fireButton().texture, controls().btn_Textures.at(1)) << "the fire button shows pressed";
    const float firedAt = g.timefire;
    Trigger(PadAxis::RightTrigger, 0);
    Frames(3);
    EXPECT_EQ(fireButton().texture, controls().btn_Textures.at(0));
    Trigger(PadAxis::RightTrigger, 1);
    Frames(3);
    Trigger(PadAxis::RightTrigger, 0);
    Frame();
    EXPECT_EQ(g.timefire, firedAt) << "the cycle drops a pull while it runs";
    EXPECT_EQ(g.AmmoIn, 0);
    ASSERT_TRUE(RunUntil([&] { return g.gunState == Gun::kReady && g.AmmoIn > 0; }, 5));
    // Ready again: the next pull fires.
    const int ammo = g.AmmoIn;
    Trigger(PadAxis::RightTrigger, 0.8f);
    Frame();
    Trigger(PadAxis::RightTrigger, 0);
    Frame();
    EXPECT_EQ(g.AmmoIn, ammo - 1);
    EXPECT_TRUE(FPSInputController::firestatus);
    // A trigger resting short of half way fires nothing.
    ASSERT_TRUE(RunUntil([&] { return g.gunState == Gun::kReady && g.AmmoIn > 0; }, 5));
    Trigger(PadAxis::RightTrigger, 0.3f);
    Frames(10);
    EXPECT_EQ(g.AmmoIn, ammo);
}

TEST_F(PadHunt, AShotShakesThePadOnlyWhenOneIsPluggedIn) {
    Player(1);
    input().TakeRumble();
    Frames(5);
    EXPECT_FALSE(input().TakeRumble()) << "nothing while nothing fires";
    Trigger(PadAxis::RightTrigger, 1);
    Frame();
    const auto r = input().TakeRumble();
    ASSERT_TRUE(r) << "the shot asks for a shake";
    EXPECT_FLOAT_EQ(r->high, Gun::kShotRumble.high);
    EXPECT_FLOAT_EQ(r->seconds, Gun::kShotRumble.seconds);
    Trigger(PadAxis::RightTrigger, 0);
    Frames(3);
    EXPECT_FALSE(input().TakeRumble()) << "one shot, one shake";
    // Unplugged, a shot by the fire key asks for none.
    input().PadRemoved(kPad);
    ASSERT_TRUE(RunUntil([&] { return gun().gunState == Gun::kReady && gun().AmmoIn > 0; }, 5));
    const int ammo = gun().AmmoIn;
    input().KeyDown("space");
    Frame();
    input().KeyUp("space");
    Frame();
    EXPECT_EQ(gun().AmmoIn, ammo - 1) << "it fired";
    EXPECT_FALSE(input().TakeRumble());
}

TEST_F(PadHunt, TheLeftTriggerOrShoulderZoomsAsTheZoomButtonDoes) {
    Player(1);
    ASSERT_FALSE(gun().Zooming);
    Trigger(PadAxis::LeftTrigger, 1);
    Frames(10);
    EXPECT_TRUE(gun().Zooming);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Zoom), 1);
    Trigger(PadAxis::LeftTrigger, 0);
    Frames(10);
    EXPECT_TRUE(gun().Zooming) << "letting go keeps the scope up, as the button does";
    input().PadButtonDown(kPad, PadButton::LeftShoulder);
    Frame();
    input().PadButtonUp(kPad, PadButton::LeftShoulder);
    Frames(10);
    EXPECT_FALSE(gun().Zooming);
}

TEST_F(PadHunt, TheRightShoulderHoldsTheBreathWhileZoomed) {
    Player(1);
    BreathControl& breath = *player->GetComponent<BreathControl>();
    for (PadButton b : {PadButton::RightShoulder, PadButton::LeftStick}) {
        SCOPED_TRACE(static_cast<int>(b));
        input().PadButtonDown(kPad, b);
        Frames(5);
        EXPECT_EQ(breath.phase, BreathControl::Phase::Ready) << "only while zoomed";
        holder().Zoom();
        Frames(5);
        EXPECT_EQ(breath.phase, BreathControl::Phase::Holding);
        input().PadButtonUp(kPad, b);
        Frame();
        EXPECT_EQ(breath.phase, BreathControl::Phase::Recovering);
        ASSERT_TRUE(RunUntil([&] { return breath.phase == BreathControl::Phase::Ready; }, 5));
        holder().Zoom();
        Frames(5);
    }
}

}  // namespace
}  // namespace rl::test
