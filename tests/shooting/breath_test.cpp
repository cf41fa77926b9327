// Holding the breath while zoomed: the scope's sway stills for up to 4 s (less if let go), then a
// recovery in proportion to the hold in which it is stronger, then it is back to normal; by Shift or
// by a finger on the button beside the zoom button, never when not zoomed.
#include <algorithm>
#include <cmath>

#include "shooting/breath_control.h"
#include "shooting_fixture.h"

namespace rl::test {
namespace {

class BreathTest : public ShootingTest {
protected:
    BreathControl& breath() { return *player->GetComponent<BreathControl>(); }
    float target() { return look().breathHolderValtarget; }
    Vec2 ButtonPx() {
        const Rect r = BreathControl::kBreathButton;
        return {(r.x + r.width / 2) / 1024 * kWidth, (r.y + r.height / 2) / 768 * kHeight};
    }
    void Press(bool touch) {
        if (touch)
            Down(3, ButtonPx());
        else
            input().KeyDown("left shift");
    }
    void Release(bool touch) {
        if (touch)
            Up(3);
        else
            input().KeyUp("left shift");
    }
    // The largest sway of the aim over `seconds`, in degrees.
    float Sway(float seconds) {
        float most = 0;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            Frame();
            most = std::max({most, std::abs(look().noisedeltaX * look().breathHolderVal),
                             std::abs(look().noisedeltaY * look().breathHolderVal)});
        }
        return most;
    }
};

TEST_F(BreathTest, StillsTheSwayForUpToFourSecondsThenARecoveryInProportion) {
    struct Case {
        bool touch;
        float letGoAfter;  // 0: held past the 4 s
        float recovery;
    };
    Player(1);
    holder().Zoom();
    Frames(120);
    for (const Case c : {Case{false, 0, 3}, Case{true, 0, 3}, Case{false, 2, 1.5f}, Case{true, 1, 0.75f}}) {
        SCOPED_TRACE(testing::Message() << (c.touch ? "touch" : "shift") << " " << c.letGoAfter);
        ASSERT_EQ(breath().phase, BreathControl::Phase::Ready);
        Press(c.touch);
        Frame();
        EXPECT_EQ(breath().phase, BreathControl::Phase::Holding);
        EXPECT_EQ(target(), BreathControl::kSteady);
        const float held = c.letGoAfter > 0 ? c.letGoAfter : BreathControl::kSteadySeconds;
        Frames(static_cast<int>(std::round(held / kFrame)) - 1);
        EXPECT_EQ(breath().phase, BreathControl::Phase::Holding) << "still held just before the end";
        if (c.letGoAfter > 0) Release(c.touch);
        Frames(2);
        EXPECT_EQ(breath().phase, BreathControl::Phase::Recovering);
        EXPECT_EQ(target(), BreathControl::kGasping);
        EXPECT_NEAR(breath().recoveryLength, c.recovery, 2 * kFrame);
        if (c.letGoAfter == 0) Release(c.touch);
        Frames(static_cast<int>(c.recovery / kFrame) + 2);
        EXPECT_EQ(breath().phase, BreathControl::Phase::Ready);
        EXPECT_EQ(target(), BreathControl::kNormal);
    }
}

TEST_F(BreathTest, TheHeldBreathStillsTheScopeAndTheGaspShakesItHarder) {
    Player(1);
    holder().Zoom();
    Frames(60);
    const float normal = Sway(3);
    input().KeyDown("left shift");
    Frames(30);  // the breath eases in
    const float held = Sway(3);
    Frames(int(1 / kFrame));  // the hold runs out
    const float gasping = Sway(2.5f);
    EXPECT_LT(held, normal * 0.2f);
    EXPECT_GT(gasping, normal * 1.2f);
}

TEST_F(BreathTest, OnlyWhileZoomed) {
    Player(1);
    input().KeyDown("left shift");
    Frames(10);
    EXPECT_EQ(breath().phase, BreathControl::Phase::Ready);
    EXPECT_EQ(target(), BreathControl::kNormal) << "nothing touched when never used";
    holder().Zoom();
    Frames(2);
    EXPECT_EQ(breath().phase, BreathControl::Phase::Holding) << "the key held through the zoom counts";
    holder().Zoom();
    Frames(2);
    EXPECT_EQ(breath().phase, BreathControl::Phase::Recovering) << "letting the scope go lets the breath go";
}

}  // namespace
}  // namespace rl::test
