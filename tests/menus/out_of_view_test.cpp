// The game out of the player's view (another app, a call, the lock screen, a window in the
// background): a running hunt pauses with its clock stopped, sound holds, and the fingers the game
// lost press nothing.
#include "menus/menu_fixture.h"
#include "mission/gui_controller.h"
#include "platform/audio/audio.h"
#include "platform/core/time.h"
#include "state/hud_places.h"
#include "state/level_start.h"
#include "state/level_table.h"
#include "state/pref_keys.h"

namespace rl::test {
namespace {

class OutOfView : public MenuTest {
protected:
    GUI_Controller& hud() { return Only<GUI_Controller>(); }
    void Load(const LevelRecord& level) {
        PlayerPrefs::SetInt(keys::Gun, level.rifle);
        StartLevelSelection(level);
        MenuTest::Load(level.scene);
        Seconds(0.5f);
    }
    void TapHud(Rect hudRect) {
        const Vec2 c = Centre(hudRect);
        input().FingerDown(0, {c.x * kScreenW / hud().originalWidth, c.y * kScreenH / hud().originalHeight});
        Frame();
        input().FingerUp(0);
        Frame();
    }
    void StartHunt() {
        Load(*FamilyLevelOf(keys::Staglevel1));
        TapHud(hud().StartButtonRect());
        Seconds(1);
        ASSERT_FALSE(hud().start);
        ASSERT_FALSE(GUI_Controller::gameover);
    }
    AudioSystem& audio() { return rt->Get<AudioSystem>(); }
};

TEST_F(OutOfView, ARunningHuntPausesItsClockStopsAndSoundHoldsUntilThePlayerResumes) {
    StartHunt();
    Seconds(2);
    const int left = hud().timeCount;
    input().SetInView(false);
    Frame();
    EXPECT_TRUE(GUI_ControllerState::pause);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(audio().heldAway());
    Seconds(5);
    EXPECT_EQ(hud().timeCount, left) << "no second passes while nobody sees the hunt";
    input().SetInView(true);
    Seconds(2);
    EXPECT_FALSE(audio().heldAway()) << "sound plays again once the game is back";
    EXPECT_TRUE(GUI_ControllerState::pause) << "back in view, the hunt waits for the player";
    EXPECT_EQ(hud().timeCount, left);
    TapHud({40, hud().originalHeight - 270, 200, 64});  // Resume
    EXPECT_FALSE(GUI_ControllerState::pause);
    Seconds(2);
    EXPECT_LT(hud().timeCount, left);
}

TEST_F(OutOfView, GoingAndComingBackWithinOneFramePausesTheHunt) {
    // A browser draws no frames for a hidden page: the next one hears of both at once.
    StartHunt();
    input().SetInView(false);
    input().SetInView(true);
    Frame();
    EXPECT_TRUE(GUI_ControllerState::pause);
}

TEST_F(OutOfView, AHuntThatBeginsOutOfViewBeginsPaused) {
    // Sent away on the start panel, or in the moment between START and the hunt.
    for (const bool pressStartFirst : {false, true}) {
        SCOPED_TRACE(pressStartFirst);
        Load(*FamilyLevelOf(keys::Staglevel1));
        if (pressStartFirst) {
            const Vec2 c = Centre(hud().StartButtonRect());
            input().FingerDown(0,
                               {c.x * kScreenW / hud().originalWidth, c.y * kScreenH / hud().originalHeight});
            Frame();
            input().FingerUp(0);
            Frame();
        }
        input().SetInView(false);
        Seconds(3);
        if (pressStartFirst) {
            EXPECT_FALSE(hud().start) << "the hunt began";
            EXPECT_TRUE(GUI_ControllerState::pause);
            EXPECT_EQ(hud().timeCount, GUI_ControllerState::time_Limit);
        } else {
            EXPECT_TRUE(hud().start) << "the start panel waits as it is";
            EXPECT_FALSE(GUI_ControllerState::pause);
        }
        input().SetInView(true);
        Frame();
    }
}

TEST_F(OutOfView, AFingerOnAButtonWhenTheGameGoesAwayPressesNothing) {
    StartHunt();
    TapHud(HudPlaces::kPauseButton);
    ASSERT_TRUE(GUI_ControllerState::pause);
    // The finger rests on RESUME when a call comes in; the phone takes the touch away.
    const Rect resume{40, hud().originalHeight - 270, 200, 64};
    const Vec2 c = Centre(resume);
    input().FingerDown(0, {c.x * kScreenW / hud().originalWidth, c.y * kScreenH / hud().originalHeight});
    Frame();
    input().SetInView(false);
    Frame();
    input().SetInView(true);
    Frame(3);
    EXPECT_TRUE(GUI_ControllerState::pause) << "the cancelled touch did not resume the hunt";
}

}  // namespace
}  // namespace rl::test
