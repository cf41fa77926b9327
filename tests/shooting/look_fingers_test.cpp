// The look pad with more than one finger on the screen: the thumb that taps ZOOM, holds the breath,
// fires or pauses never steers the look, the look finger steers from where it came down, and no
// order of fingers going down or lifting moves the view by itself; nor does the pause.
#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "content/hud/build_hud.h"
#include "shooting/breath_control.h"
#include "shooting_fixture.h"
#include "state/button_layout.h"
#include "state/hud_places.h"

namespace rl::test {
namespace {

enum class Finger { Look, Zoom, Hold, Fire, Pause };
constexpr std::array kFingers{Finger::Look, Finger::Zoom, Finger::Hold, Finger::Fire, Finger::Pause};
const char* NameOf(Finger f) {
    constexpr std::array<const char*, 5> names{"look", "ZOOM", "HOLD", "FIRE", "pause"};
    return names[static_cast<size_t>(f)];
}

class LookFingers : public ShootingTest {
protected:
    void SetUp() override {
        ShootingTest::SetUp();
        GUI_Controller::time_Limit = 300;  // what a level screen passes on
        DragonCounter::totalanimals = 1;
        {
            Runtime::BuildScope scope(rt);
            content::BuildHud(rt);
        }
        Player(1);
        rt.FindObjectOfType<GUI_Controller>()->PressStart();
        ASSERT_TRUE(RunUntil([] { return !GUI_Controller::gameover; }, 3));
    }
    // A canvas rectangle's centre in window pixels.
    static Vec2 Centre(Rect canvas, float canvasW, float canvasH) {
        return {(canvas.x + canvas.width / 2) * kWidth / canvasW,
                (canvas.y + canvas.height / 2) * kHeight / canvasH};
    }
    Vec2 Place(Finger f) {
        using namespace ButtonLayout;
        const Rect pad = FPSInputController::LookPad(kWidth, kHeight);
        switch (f) {
            case Finger::Look:
                return {pad.x + pad.width * 0.6f, kHeight * 0.4f};
            case Finger::Zoom:
                return Centre(Shown(Control::Zoom), kCanvasW, kCanvasH);
            case Finger::Hold:
                return Centre(BreathShown(), kCanvasW, kCanvasH);
            case Finger::Fire:
                return FireButtonPx();
            case Finger::Pause:
                return Centre(HudPlaces::kPauseButton, HudPlaces::kHudW, HudPlaces::kHudH);
        }
        return {};
    }
    GUI_Controller& hud() { return *rt.FindObjectOfType<GUI_Controller>(); }
    Vec2 lookInput() { return look().mouseDirection; }

    // A frame in which no finger moves: no look input may come of it.
    void StillFrame(const std::string& where) {
        Frame();
        EXPECT_EQ(lookInput(), Vec2(0)) << where;
    }
    // A finger's part in a case: the look finger and HOLD go down and stay, the others tap; the
    // pause is left by its screen's Resume.
    void Play(Finger f, const std::string& where) {
        const int id = static_cast<int>(f);
        Down(id, Place(f));
        StillFrame(where + NameOf(f) + " down");
        if (f == Finger::Look || f == Finger::Hold) return;
        Up(id);
        StillFrame(where + NameOf(f) + " up");
        if (f != Finger::Pause) return;
        EXPECT_TRUE(GUI_Controller::pause) << where;
        Frames(10);
        Down(id, Centre(hud().ResumeButtonRect(), HudPlaces::kHudW, HudPlaces::kHudH));
        StillFrame(where + "Resume down");
        Up(id);
        StillFrame(where + "Resume up");
        EXPECT_FALSE(GUI_Controller::pause) << where;
    }
    void LiftAll() {
        for (Finger f : kFingers) Up(static_cast<int>(f));
        Frames(3);
    }
};

// Every order of the look finger and the thumbs on ZOOM, HOLD, FIRE and pause, in both hands' layouts
// (pause lies in the left-handed look pad, ZOOM and HOLD in the right-handed one), with the scope
// up so HOLD is a button: no finger going down or up moves the view, and the look finger then steers
// by its own drag.
TEST_F(LookFingers, NoOrderOfFingersMovesTheViewAndTheLookFingerSteersFromWhereItCameDown) {
    for (bool leftHanded : {false, true}) {
        ButtonLayout::SetLeftHanded(leftHanded);
        std::array<Finger, 5> order = kFingers;
        do {
            std::string where = leftHanded ? "left hand: " : "right hand: ";
            for (Finger f : order) where += std::string(NameOf(f)) + " ";
            where += "| ";
            if (!gun().Zooming) holder().Zoom();
            Frames(2);
            for (Finger f : order) Play(f, where);
            Frames(3);
            ASSERT_EQ(lookInput(), Vec2(0)) << where;
            const int look = static_cast<int>(Finger::Look);
            Move(look, Place(Finger::Look) + Vec2(12, -6));
            Frame();
            EXPECT_EQ(lookInput(), Vec2(12, -6)) << where << "the look finger's drag";
            LiftAll();
            if (HasFailure()) return;
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// Paused with the scope up, nothing sways: the view on resuming is the view the player left.
TEST_F(LookFingers, ThePauseHoldsTheScopeStill) {
    holder().Zoom();
    Frames(200);  // the sway under way
    ASSERT_TRUE(look().Noise);
    hud().PressPause();
    Frame();
    const Vec2 before{look().rotationX, look().rotationY};
    Frames(300);
    EXPECT_EQ(Vec2(look().rotationX, look().rotationY), before) << "the view swayed while paused";
    hud().PressResume();
    Frames(60);
    EXPECT_NE(Vec2(look().rotationX, look().rotationY), before) << "and sways again in play";
}

}  // namespace
}  // namespace rl::test
