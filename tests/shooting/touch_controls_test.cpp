// The touch controls: the fire picture's rules, the hunt-state gate, the "Aim" flag, the zoom
// button, and Space and Z going through the same paths.
#include <vector>

#include "content/rifles/shooting_art.h"
#include "shooting_fixture.h"

namespace rl::test {
namespace {

class TouchControls : public ShootingTest {
protected:
    void SetUp() override {
        ShootingTest::SetUp();
        Player(1);
    }
    bool Pressed() { return fireButton().texture == content::FireButtonPicture(true); }
    bool Released() { return fireButton().texture == content::FireButtonPicture(false); }
    bool Fired() const { return rt.Find("Bullet") != nullptr || gun_->gunState != Gun::kReady; }
    Gun* gun_ = nullptr;
};

TEST_F(TouchControls, TouchOnTheButtonFiresAndShowsThePressedPicture) {
    gun_ = &gun();
    Down(0, FireButtonPx());
    Frame();
    EXPECT_TRUE(Pressed());
    EXPECT_TRUE(FPSInputController::firestatus);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Shoot), 1);
    EXPECT_EQ(gun().gunState, Gun::kCooldown);
    Up(0);
    Frame();
    EXPECT_TRUE(Released());
}

TEST_F(TouchControls, SlidingOntoTheButtonFiresWithoutThePressedPicture) {
    gun_ = &gun();
    const Vec2 button = FireButtonPx();
    Down(0, button - Vec2(200, 0));
    Frame();
    EXPECT_FALSE(Fired());
    Move(0, button);
    Frame();
    EXPECT_TRUE(Fired());
    EXPECT_TRUE(FPSInputController::firestatus);
    EXPECT_TRUE(Released()) << "the hit test runs in every phase; the picture changes only on a press";
}

TEST_F(TouchControls, AnyFingerLiftedShowsTheReleasedPicture) {
    Down(0, FireButtonPx());
    Frame();
    ASSERT_TRUE(Pressed());
    Down(1, {900, 200});
    Frame();
    Up(1);
    Frame();
    EXPECT_TRUE(Released()) << "finger 0 still rests on the button";
}

TEST_F(TouchControls, NoFiringWhilePausedOrAfterAResult) {
    for (bool* flag :
         {&GUI_Controller::pause, &GUI_Controller::missionsuccess, &GUI_Controller::missionfailed}) {
        *flag = true;
        FPSInputController::firestatus = false;
        Down(0, FireButtonPx());
        Frame();
        EXPECT_FALSE(FPSInputController::firestatus);
        EXPECT_EQ(gun().gunState, Gun::kReady);
        EXPECT_EQ(gun().AmmoIn, 1);
        EXPECT_TRUE(Released()) << "the picture does not change either";
        Up(0);
        Frame();
        *flag = false;
    }
    GUI_Controller::gameover = true;
    Frame();
    EXPECT_FALSE(fireButton().enabled()) << "the fire picture hides while the hunt holds still";
    GUI_Controller::gameover = false;
    Frame();
    EXPECT_TRUE(fireButton().enabled());
}

TEST_F(TouchControls, AimIsWrittenAfterTwentyFiveMoves) {
    Down(0, {200, 400});
    Frame();
    for (int i = 1; i <= 25; ++i) {
        EXPECT_EQ(PlayerPrefs::GetInt(keys::Aim), 0) << i;
        Move(0, {200.f + static_cast<float>(i) * 3, 400});
        Frame();
    }
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Aim), 1);
    EXPECT_FLOAT_EQ(FPSInputController::movingTime, 25);
}

TEST_F(TouchControls, TheZoomButtonAndZGoTheSameWay) {
    // The zoom button's canvas rectangle (30, 600, 120, 140) on a 1280 x 720 screen.
    const Vec2 zoom{90 * kWidth / 1024.f, 670 * kHeight / 768.f};
    Down(0, zoom);
    Frame();
    Up(0);
    Frame();
    EXPECT_TRUE(gun().Zooming);
    EXPECT_EQ(gun().IndexZoom, 3);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Zoom), 1);
    input().KeyDown("z");
    Frame();
    input().KeyUp("z");
    Frame();
    EXPECT_FALSE(gun().Zooming);
    EXPECT_EQ(gun().IndexZoom, 4);
}

TEST_F(TouchControls, SpaceIsAFingerOnTheFireButton) {
    input().KeyDown("space");
    Frame();
    EXPECT_TRUE(Pressed());
    EXPECT_TRUE(FPSInputController::firestatus);
    EXPECT_EQ(gun().gunState, Gun::kCooldown);
    input().KeyUp("space");
    Frame();
    EXPECT_TRUE(Released());
    GUI_Controller::pause = true;
    FPSInputController::firestatus = false;
    input().KeyDown("space");
    Frame();
    EXPECT_FALSE(FPSInputController::firestatus) << "the same hunt rules as the picture";
}

TEST_F(TouchControls, DraggingTheLookPadTurnsTheRig) {
    const float yaw = look().rotationX, pitch = look().rotationY;
    Down(0, {300, 300});
    Frame();
    Move(0, {340, 330});  // right and down
    Frames(20);
    EXPECT_GT(look().rotationX, yaw + 5);
    EXPECT_LT(look().rotationY, pitch - 5);
    // The right half is not the look pad.
    const float still = look().rotationX;
    Up(0);
    Frame();
    Down(1, {900, 300});
    Frame();
    Move(1, {960, 300});
    Frames(20);
    EXPECT_NEAR(look().rotationX, still, 0.01f);
}

// A 2 px drag turns the view by what it turns it whenever the finger came down: a finger resting on
// the look pad while the hunt is held (the start panel, the pause), or one that slid in from the
// right half, starts its drag where the pad first sees it.
TEST_F(TouchControls, ATwoPixelDragTurnsAlikeHoweverTheFingerCameDown) {
    struct Road {
        const char* name;
        Vec2 at;      // where the drag starts, in window pixels
        bool held;    // the finger comes down while the hunt is held
        bool slides;  // the finger comes down on the right half and slides to `at`
    };
    // The plain drag comes last, so no earlier road leaves the pad's point where the next one starts.
    const Road roads[] = {
        {"down while the hunt is held", {300, 400}, true, false},
        {"slid in from the right half", {200, 300}, false, true},
        {"down while the hunt runs", {400, 500}, false, false},
    };
    std::vector<Vec2> turns;
    for (const Road& road : roads) {
        const Vec2 before{look().rotationX, look().rotationY};
        GUI_Controller::gameover = road.held;
        Down(0, road.slides ? Vec2{900, road.at.y} : road.at);
        Frames(30);
        if (road.slides) Move(0, road.at);
        GUI_Controller::gameover = false;
        Frame();
        Move(0, road.at + Vec2{2, 0});
        Frames(20);
        turns.push_back(Vec2{look().rotationX, look().rotationY} - before);
        Up(0);
        Frames(5);
    }
    const Vec2 plain = turns.back();
    ASSERT_GT(plain.x, 0.01f);
    for (size_t i = 0; i + 1 < turns.size(); ++i) {
        EXPECT_NEAR(turns[i].x, plain.x, 0.01f) << roads[i].name;
        EXPECT_NEAR(turns[i].y, plain.y, 0.01f) << roads[i].name;
    }
}

}  // namespace
}  // namespace rl::test
