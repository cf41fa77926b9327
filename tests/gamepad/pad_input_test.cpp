// The gamepad state of the input layer: dead zones, triggers and the left stick read as buttons
// with one press per pull, several pads as one, and what an unplugged pad leaves behind.
#include <gtest/gtest.h>

#include "platform/core/runtime.h"
#include "platform/input/input.h"

namespace rl::test {
namespace {

// Feeds raw pad events straight into Input and checks what the game then reads, with no real
// device or window. A test sends events under a pad's id, calls Frame to step the runtime once,
// and then reads the merged state, which carries no id. The order matters: PadAdded comes before a
// pad's other events, and presses and releases are read right after the step that reports them.
class PadInput : public ::testing::Test {
protected:
    Input& in() { return rt.Get<Input>(); }
    void Frame() { rt.Step(1 / 60.f); }
    // GoogleTest builds a new fixture for each test, so no pad, held button or grab carries over
    // from one test to the next.
    Runtime rt;
};

// The stick's dead zone works on the length of the pair, not on each axis. What lies beyond it is
// stretched to start from 0, and lengths over 1 are cut back to 1 with the direction kept: (1, 1)
// has length 1.414 and reads as 0.7071 on both axes.
TEST_F(PadInput, SticksAndTriggersReadPastTheirDeadZones) {
    struct Case {
        Vec2 raw;
        Vec2 stick;
    };
    const float dz = Input::kStickDeadZone;
    in().PadAdded(3);
    for (const Case c :
         {Case{{0.15f, 0}, {0, 0}}, Case{{0.14f, -0.14f}, {0, 0}},  // 0.198 along the diagonal: still at rest
          Case{{0.6f, 0}, {(0.6f - dz) / (1 - dz), 0}}, Case{{0, -1}, {0, -1}},
          Case{{0.6f, 0.8f}, {0.6f, 0.8f}},  // full reach on a diagonal keeps its way
          Case{{1, 1}, {0.70710677f, 0.70710677f}}}) {
        SCOPED_TRACE(testing::Message() << c.raw.x << "," << c.raw.y);
        // The two axes arrive as separate events, so both are sent before the step. Each case sets
        // both, because an axis keeps its last value and would otherwise leak into the next case.
        in().PadAxisMotion(3, PadAxis::RightX, c.raw.x);
        in().PadAxisMotion(3, PadAxis::RightY, c.raw.y);
        Frame();
        EXPECT_NEAR(in().padRightStick().x, c.stick.x, 1e-5f);
        EXPECT_NEAR(in().padRightStick().y, c.stick.y, 1e-5f);
        EXPECT_EQ(in().padLeftStick(), Vec2(0)) << "the other stick stays at rest";
    }
    // These pairs fit a trigger dead zone of 0.1 with the rest stretched to 0 to 1: (0.55 - 0.1) /
    // 0.9 = 0.5. The negative value comes after a full pull, so it must bring the reading back
    // down to 0 and not below.
    for (const auto& [raw, read] :
         {std::pair{0.05f, 0.f}, std::pair{0.55f, 0.5f}, std::pair{1.f, 1.f}, std::pair{-0.4f, 0.f}}) {
        in().PadAxisMotion(3, PadAxis::LeftTrigger, raw);
        Frame();
        EXPECT_NEAR(in().padLeftTrigger(), read, 1e-5f) << raw;
    }
}

TEST_F(PadInput, ANoisyTriggerPullIsOnePressAndOneRelease) {
    in().PadAdded(0);
    int downs = 0, ups = 0;
    // A pull that wavers about half way, as a worn trigger reports it, then lets go.
    for (const auto& [v, held] : std::initializer_list<std::pair<float, bool>>{{0.f, false},
                                                                               {0.3f, false},
                                                                               {0.52f, true},
                                                                               {0.46f, true},
                                                                               {0.55f, true},
                                                                               {0.4f, true},
                                                                               {0.9f, true},
                                                                               {1.f, true},
                                                                               {0.6f, true},
                                                                               {0.38f, true},
                                                                               {0.49f, true},
                                                                               {0.2f, false},
                                                                               {0.f, false}}) {
        in().PadAxisMotion(0, PadAxis::RightTrigger, v);
        Frame();
        // The edges are summed over all the frames, so an extra press or release anywhere in the
        // pull shows in the totals even if the held state looks right.
        downs += in().GetPadButtonDown(PadButton::RightTrigger);
        ups += in().GetPadButtonUp(PadButton::RightTrigger);
        EXPECT_EQ(in().GetPadButton(PadButton::RightTrigger), held) << v;
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    // The right trigger's pull must not show up as the left one.
    EXPECT_FALSE(in().GetPadButtonDown(PadButton::LeftTrigger));
}

// Negative Y is up and positive Y is down, as the first two cases show. The stick's direction
// buttons give the same down and up edges as real buttons.
TEST_F(PadInput, TheLeftStickPushedHalfWayIsADirectionButton) {
    in().PadAdded(0);
    struct Case {
        Vec2 raw;
        PadButton down;
    };
    for (const Case c :
         {Case{{0, -0.8f}, PadButton::LeftStickUp}, Case{{0, 0.9f}, PadButton::LeftStickDown},
          Case{{-0.7f, 0}, PadButton::LeftStickLeft}, Case{{1, 0}, PadButton::LeftStickRight}}) {
        in().PadAxisMotion(0, PadAxis::LeftX, c.raw.x);
        in().PadAxisMotion(0, PadAxis::LeftY, c.raw.y);
        Frame();
        // All four directions are checked each time, so a push that also set a neighbouring or
        // opposite direction would fail.
        for (auto b : {PadButton::LeftStickUp, PadButton::LeftStickDown, PadButton::LeftStickLeft,
                       PadButton::LeftStickRight})
            EXPECT_EQ(in().GetPadButtonDown(b), b == c.down) << static_cast<int>(b);
        // Centring the stick gives the release checked below, and lets the next case start from
        // rest.
        in().PadAxisMotion(0, PadAxis::LeftX, 0);
        in().PadAxisMotion(0, PadAxis::LeftY, 0);
        Frame();
        EXPECT_TRUE(in().GetPadButtonUp(c.down));
    }
}

// The pads are merged into one set of buttons: a button goes down with the first pad that presses
// it and up with the last pad that lets go. A pad that joins or leaves in between makes no edge of
// its own.
TEST_F(PadInput, ButtonsGoDownHeldAndUpPerFrameAcrossPads) {
    in().PadAdded(1);
    in().PadAdded(2);
    in().PadButtonDown(1, PadButton::A);
    Frame();
    EXPECT_TRUE(in().GetPadButtonDown(PadButton::A));
    EXPECT_TRUE(in().GetPadButton(PadButton::A));
    in().PadButtonDown(2, PadButton::A);  // the second pad presses it too: still the one press
    Frame();
    EXPECT_FALSE(in().GetPadButtonDown(PadButton::A));
    EXPECT_TRUE(in().GetPadButton(PadButton::A));
    in().PadButtonUp(1, PadButton::A);
    Frame();
    EXPECT_TRUE(in().GetPadButton(PadButton::A)) << "held while any pad holds it";
    in().PadButtonUp(2, PadButton::A);
    Frame();
    EXPECT_TRUE(in().GetPadButtonUp(PadButton::A));
    EXPECT_FALSE(in().GetPadButton(PadButton::A));
    // A press and release between two frames still counts as a press.
    in().PadButtonDown(2, PadButton::B);
    // Both events fall before the same step, so the press is reported although the button is no
    // longer held when the frame reads it. Looking only at the held state would lose a quick tap.
    in().PadButtonUp(2, PadButton::B);
    Frame();
    EXPECT_TRUE(in().GetPadButtonDown(PadButton::B));
    EXPECT_TRUE(in().backPressed()) << "B is the back key";
    EXPECT_FALSE(in().GetPadButton(PadButton::B));
    // Events of a pad never added are none of the game's.
    in().PadButtonDown(9, PadButton::X);
    in().PadAxisMotion(9, PadAxis::RightX, 1);
    Frame();
    EXPECT_FALSE(in().GetPadButton(PadButton::X));
    EXPECT_EQ(in().padRightStick(), Vec2(0));
}

// No button-up or centring event is sent for the pad. The removal alone has to produce the
// releases, or a button would stay held with no device left to lift it.
TEST_F(PadInput, AnUnpluggedPadReleasesEverythingItHeld) {
    in().PadAdded(5);
    Frame();
    EXPECT_EQ(in().padCount(), 1);
    in().PadButtonDown(5, PadButton::RightShoulder);
    in().PadAxisMotion(5, PadAxis::RightTrigger, 1);
    in().PadAxisMotion(5, PadAxis::RightX, -1);
    Frame();
    // Proves that the trigger was held to begin with; without this the release checks further down
    // would say little.
    ASSERT_TRUE(in().GetPadButton(PadButton::RightTrigger));
    in().PadRemoved(5);
    Frame();
    EXPECT_TRUE(in().padRemoved());
    EXPECT_EQ(in().padCount(), 0);
    EXPECT_TRUE(in().GetPadButtonUp(PadButton::RightShoulder));
    EXPECT_TRUE(in().GetPadButtonUp(PadButton::RightTrigger));
    EXPECT_FALSE(in().GetPadButton(PadButton::RightTrigger));
    EXPECT_EQ(in().padRightStick(), Vec2(0));
    EXPECT_EQ(in().padRightTrigger(), 0);
    // A second step with no new events shows that the removal is a one-frame signal and not a
    // lasting state.
    Frame();
    EXPECT_FALSE(in().padRemoved()) << "reported in the one frame";
    // Plugged in again, it starts at rest.
    in().PadAdded(5);
    Frame();
    EXPECT_FALSE(in().GetPadButton(PadButton::RightShoulder));
    EXPECT_EQ(in().padCount(), 1);
}

// ReleaseAll lifts buttons, triggers and sticks while the pad is still physically held, so no
// event from the pad is needed. Unlike PadRemoved it keeps the pad in the count.
TEST_F(PadInput, ReleaseAllCentresTheSticksAndLiftsThePadsButtons) {
    in().PadAdded(0);
    in().PadButtonDown(0, PadButton::X);
    in().PadAxisMotion(0, PadAxis::LeftTrigger, 1);
    in().PadAxisMotion(0, PadAxis::RightY, 1);
    Frame();
    in().ReleaseAll();
    Frame();
    EXPECT_TRUE(in().GetPadButtonUp(PadButton::X));
    EXPECT_TRUE(in().GetPadButtonUp(PadButton::LeftTrigger));
    EXPECT_EQ(in().padRightStick(), Vec2(0));
    EXPECT_EQ(in().padCount(), 1) << "the pad stays connected";
}

TEST_F(PadInput, WhileSomethingHoldsTheInputBIsItsBackKeyAndTheGameSeesNoPress) {
    // Gathers the key names over all frames, so the size check at the end also shows that nothing
    // more arrived after the grab ended. Pointer events are ignored.
    struct Card : InputGrab {
        std::vector<std::string> keys;
        void Grabbed(const std::vector<PointerEvent>&, const std::vector<std::string>& down) override {
            keys.insert(keys.end(), down.begin(), down.end());
        }
    } card;
    in().PadAdded(0);
    in().SetGrab(&card);
    in().PadButtonDown(0, PadButton::B);
    in().PadButtonDown(0, PadButton::A);
    Frame();
    // B reaches the holder under the name "back", while A, pressed in the same frame, gives it no
    // key at all.
    EXPECT_EQ(card.keys, std::vector<std::string>{"back"});
    EXPECT_FALSE(in().backPressed());
    EXPECT_FALSE(in().GetPadButtonDown(PadButton::A));
    in().ReleaseGrab(&card);
    // B is still down from before, and a held button makes no new press. It has to go up and down
    // again for the game to see one.
    in().PadButtonUp(0, PadButton::B);
    in().PadButtonDown(0, PadButton::B);
    Frame();
    EXPECT_TRUE(in().backPressed()) << "the game's again once the card lets go";
    EXPECT_EQ(card.keys.size(), 1u);
}

}  // namespace
}  // namespace rl::test
