// Scope zoom steps, zoomed look sensitivity, the recoil kick, yaw wrap and pitch limits, and the
// look pad's smoothed drag.
#include <cmath>
#include <string>

#include "content/rifles/scope_steps.h"
#include "menus/shop_figures.h"
#include "shooting/look_core.h"
#include "shooting/touch_screen_val.h"
#include "shooting_fixture.h"

namespace rl::test {
namespace {

// Checks the figures that zoom, look and drag settle on. Some tests run the whole player through
// frames, and others step LookCore or TouchScreenVal by hand, where each call is one step. A zoom
// press changes the gun's state at once but the camera follows over many frames, so the field of
// view is read only after a long wait.
class ZoomLook : public ShootingTest {
protected:
    // One drag of `px` pixels to the right on the look pad, then the finger rests until the
    // smoothing has run out. Returns the yaw it turned.
    float DragYaw(float px) {
        const float before = look().rotationX;
        Down(0, {300, 360});
        Frame();
        Move(0, {300 + px, 360});
        // The drag halves each frame, so after 30 frames less than a billionth of it is left.
        Frames(30);
        Up(0);
        Frame();
        return look().rotationX - before;
    }
};

TEST_F(ZoomLook, ZoomButtonStepsUpTheListAndFlipsTheScope) {
    Player(5);
    Gun& g = gun();
    ASSERT_EQ(g.ZoomFOVLists.size(), 5u);
    EXPECT_EQ(g.IndexZoom, 2);
    struct Press {
        bool zooming;
        int index;
    };
    // From index 2 the presses give 3, 4, 4, 4: the index stops at the last of the five entries,
    // while the scope flips on every press.
    for (Press p : {Press{true, 3}, Press{false, 4}, Press{true, 4}, Press{false, 4}}) {
        controls().PressZoom();
        EXPECT_EQ(g.Zooming, p.zooming);
        EXPECT_EQ(g.IndexZoom, p.index);
    }
    // The fourth press left the scope off, so this one opens it at the narrowest step. After 120
    // frames 0.9^120 of the gap remains, about 0.000003.
    controls().PressZoom();
    Frames(120);
    EXPECT_NEAR(mainCamera().fieldOfView, g.ZoomFOVLists[4], 0.01f)
        << "the view closes 10% of the gap a frame";
    EXPECT_FALSE(rt.Find("GunView")->GetComponent<Camera>()->enabled())
        << "the rifle hides in the scope view";
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Zoom), 1);
    controls().PressZoom();
    Frames(120);
    EXPECT_NEAR(mainCamera().fieldOfView, content::kViewFieldOfView, 0.01f);
    EXPECT_TRUE(rt.Find("GunView")->GetComponent<Camera>()->enabled());
}

// Through the scope only the lens's circle shows, so the main camera culls what the tube's black
// hides; the whole view comes back with the rifle lowered from the eye, and when the rifle is put
// away while zoomed (no overlay is drawn then, so nothing may stay culled).
TEST_F(ZoomLook, TheScopeCullsWhatItsTubeHidesAndOnlyWhileItShows) {
    Player(5);
    Gun& g = gun();
    ASSERT_FALSE(g.Zooming);
    Frame();
    EXPECT_EQ(mainCamera().seenWidth, 1);
    const float lens = 2 * Gun::kScopeLensRadius * kHeight / kWidth;
    for (int round = 0; round < 2; ++round) {
        controls().PressZoom();
        Frame();
        ASSERT_TRUE(g.Zooming);
        EXPECT_GE(mainCamera().seenWidth, lens) << "the lens's edge is never culled";
        EXPECT_LT(mainCamera().seenWidth, lens * 1.05f) << "the tube's black is";
        if (round == 0) {
            controls().PressZoom();
            Frame();
        } else {
            g.SetEnabled(false);
        }
        EXPECT_EQ(mainCamera().seenWidth, 1) << "round " << round;
    }
}

TEST_F(ZoomLook, ScopeStepsShowTheShopsZoomFigures) {
    for (int k = 1; k <= 7; ++k) {
        // The shop's figure reads "2 x" ... "12 x".
        const float shop = std::stof(menus::ZoomOf(Rifle(k)));
        const RifleRow& stats = Rifle(k);
        EXPECT_EQ(stats.magnification, shop) << "rifle " << k;
        const std::vector<float> list = content::ZoomFOVLists(k);
        const float seen =
            std::tan(content::kViewFieldOfView / 2 * math::kDeg2Rad) / std::tan(list[4] / 2 * math::kDeg2Rad);
        EXPECT_NEAR(seen, shop, 1e-3f) << "rifle " << k;
        for (size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i], list[i - 1]) << "narrower at every step";
    }
}

TEST_F(ZoomLook, ZoomedAtTenDegreesTheLookTurnsAtPoint16OfTheRate) {
    Player(1);
    look().noiseX = look().noiseY = 0;  // the scope shake would blur the measure
    const float unzoomed = DragYaw(100);
    // The pad gives 100, 50, 25 and so on, which adds up to 200 pixels.
    EXPECT_NEAR(unzoomed, 2 * 100 * look().sensitivityX * kFrame, 0.5f)
        << "a smoothed drag adds up to twice its length";
    // The first press moves the index from 2 to 3, and that entry is 10 here, so one press is
    // enough.
    gun().ZoomFOVLists = {40, 30, 20, 10, 10};
    controls().PressZoom();
    Frames(120);
    ASSERT_NEAR(mainCamera().fieldOfView, 10, 0.01f);
    EXPECT_NEAR(DragYaw(100) / unzoomed, 0.16f, 0.005f);
}

TEST_F(ZoomLook, RecoilKickLiftsTheViewAndFades) {
    Player(1);
    const float pitchBefore = mainCamera().transform().forward().y;
    holder().Shoot();
    Frame();
    // The forward vector's y is the sine of the pitch, so 0.1 above level is nearly 6 degrees.
    EXPECT_GT(mainCamera().transform().forward().y, pitchBefore + 0.1f) << "the kick raises the view";
    Frames(19);
    EXPECT_NEAR(look().stunY / gun().KickPower, std::pow(19.f / 20.f, 20.f), 1e-3f)
        << "about 36% after 20 frames";
}

TEST_F(ZoomLook, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, result;
    };
    // One turn at most is added or taken away: -700 becomes -340 and is cut to -60, where a full
    // wrap would have given 20.
    for (Case c : {Case{-400, -360, 360, -40}, Case{400, -360, 360, 40}, Case{70, -60, 60, 60},
                   Case{-90, -60, 60, -60}, Case{-700, -60, 60, -60}, Case{30, -60, 60, 30}})
        EXPECT_FLOAT_EQ(LookCore::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

TEST_F(ZoomLook, YawPastAFullTurnStartsOverAndPitchStopsAtSixty) {
    LookCore core;
    core.rotationXtemp = 355;
    // 355 + 10 passes 360, and the yaw restarts at 0 rather than carrying the 5 left over.
    core.Step(10, 0);
    EXPECT_FLOAT_EQ(core.rotationX, 0);
    EXPECT_FLOAT_EQ(core.rotationXtemp, 0);
    core.rotationXtemp = -355;
    core.Step(-10, 0);
    EXPECT_FLOAT_EQ(core.rotationX, 0);
    core.Step(0, 500);  // a long drag downward
    EXPECT_FLOAT_EQ(core.rotationY, -60);
    core.Step(0, -1000);
    EXPECT_FLOAT_EQ(core.rotationY, 60);
    // Turning right looks right; the positive pitch looks up.
    core = LookCore{};
    // A yaw of 30 and a pitch of 20 give x = sin 30 * cos 20, about 0.47, and y = sin 20, about
    // 0.34.
    const Vec3 f = core.Step(30, -20) * math::kForward;
    EXPECT_GT(f.x, 0.4f);
    EXPECT_GT(f.y, 0.3f);
}

TEST_F(ZoomLook, ShakeGrowsOnlyWithNoiseOn) {
    LookCore core;
    core.Noise = true;
    float biggest = 0;
    // The largest offset is kept because a single sample of the noise may lie close to zero.
    for (int i = 0; i < 200; ++i) {
        core.Shake(static_cast<float>(i) * kFrame);
        biggest = std::max(biggest, std::abs(core.noisedeltaX) + std::abs(core.noisedeltaY));
    }
    EXPECT_GT(biggest, 0);
    core.Noise = false;
    // One call with the noise off has to clear the offsets left by the loop.
    core.Shake(1);
    EXPECT_EQ(core.noisedeltaX, 0);
    EXPECT_EQ(core.noisedeltaY, 0);
}

TEST_F(ZoomLook, DragHalvesEachFrameAndEachFingerSteersFromItsOwnPoint) {
    TouchScreenVal pad(Rect{0, 0, 640, 720});
    Down(0, {100, 100});
    Frame();
    EXPECT_EQ(pad.OnDragDirection(true), Vec2(0)) << "a touch that begins only sets the point";
    Move(0, {140, 100});
    Frame();
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) Frame();  // the pad is read every frame, as the controls read it
        xs.push_back(pad.OnDragDirection(true).x);
    }
    EXPECT_FLOAT_EQ(xs[0], 40);
    EXPECT_FLOAT_EQ(xs[1], 20);
    EXPECT_FLOAT_EQ(xs[2], 10);
    Down(1, {400, 300});
    Frame();
    EXPECT_EQ(pad.OnDragDirection(true), Vec2(2.5f, 0)) << "the second finger coming down adds nothing";
    Move(1, {400, 330});
    Frame();
    // The first finger's drag running out, and the second finger's 30 px from where it came down,
    // not from the first finger's point.
    EXPECT_EQ(pad.OnDragDirection(true), Vec2(1.25f, 30));
    Up(1);
    Frame();
    pad.OnDragDirection(true);
    Frame();
    EXPECT_EQ(pad.OnDragDirection(true), Vec2(0.3125f, 0)) << "lifting it hands nothing to the first";
    Down(2, {1000, 300});  // outside the pad
    Frame();
    EXPECT_FALSE(pad.Inside({1000, 420}));
}

}  // namespace
}  // namespace rl::test
