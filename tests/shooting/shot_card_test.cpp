// The shot card: a strike at a known distance reads as that many metres and the bullet's flight time
// at the rifle's speed; the card shows for 3 real seconds after a kill, also in slow motion, and the
// result screen lists the hunt's kills.
#include <algorithm>

#include "mission/shot_card.h"
#include "platform/core/time.h"
#include "shooting/as_bullet.h"
#include "shooting_fixture.h"
#include "state/rifle_table.h"
#include "state/shot_log.h"
#include "state/virtual_canvas.h"

namespace rl::test {
namespace {

// Runs the shot card from both ends: real shots through the player's rifle check the strike
// record, and hand-made strikes and kills check what is drawn from it. A strike is noted first and
// a kill then takes its figures, so the order of the two calls matters. Both pass through the
// shared ShotLogState, while the mission flags on GUI_Controller switch the view to the result
// list. Drawn text is read back from the frame's draw list, so a frame has to run before each
// look.
class ShotCardTest : public ShootingTest {
protected:
    bool Drawn(std::string_view text) {
        const auto& texts = Gui::FrameDrawList().texts;
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
    }
};

TEST_F(ShotCardTest, AStrikeReadsAsItsDistanceAndFlightTime) {
    struct Case {
        int rifle;
        float z;  // the zone's near face lies 0.5 closer
    };
    for (const Case c : {Case{1, 12}, Case{1, 150}, Case{7, 400}}) {
        SCOPED_TRACE(c.z);
        // RunUntil tests its condition before it steps, so a strike still pending from the
        // previous case would end the wait at once.
        ResetMissionState();
        GUI_Controller::gameover = false;
        if (player) rt.Destroy(*player);
        Player(c.rifle);
        GameObject& t = Target("Boar", {0, 1.6f, c.z});
        AimAt({0, 1.6f, c.z});
        const Transform& eye = mainCamera().transform();
        // Taken before the shot, so nothing that moves the eye afterwards shifts the point the
        // distance is measured from.
        const Vec3 muzzle = eye.position() + eye.forward() * mainCamera().nearClipPlane;
        holder().Shoot();
        ASSERT_TRUE(RunUntil([] { return ShotLogState::strikePending; }, 5));
        const ShotRecord& s = ShotLogState::lastStrike;
        // The box is 1 deep about its centre, so the case at 12 is struck at z 11.5.
        const float distance = glm::distance(muzzle, Vec3(0, 1.6f, c.z - 0.5f));
        const float speed = AS_Bullet::LaunchSpeed(Rifle(c.rifle).forceShoot, content::kBulletMass);
        EXPECT_NEAR(s.distance, distance, 0.05f);
        EXPECT_NEAR(s.flightTime, distance / speed, 1e-3f);
        EXPECT_EQ(s.rifle, c.rifle);
        EXPECT_FALSE(s.head);
        // Left standing, the box at 12 would stop the bullet meant for the one at 150.
        rt.Destroy(t);
        Frames(5);
    }
}

TEST_F(ShotCardTest, TheCardShowsForThreeRealSecondsAfterAKillAndTheResultListsTheKills) {
    GameObject& hud = rt.CreateObject("GUI");
    ShotCard& card = hud.AddComponent<ShotCard>();
    card.rifleNames = {"First", "Second"};
    Frame();
    // The animal stays empty here: the kill supplies it, and "StagHeadShoot_Controller" is listed
    // below as "Stag". Rifle numbers count from 1, so 2 picks the second name.
    ShotLogState::NoteStrike(
        {.animal = "", .rifle = 2, .distance = 182.4f, .flightTime = 0.618f, .head = true});
    ShotLogState::NoteKill("StagHeadShoot_Controller");
    EXPECT_EQ(card.CardLines(ShotLogState::kills.back()),
              (std::vector<std::string>{"182 m", "Flight 0.62 s", "Head shot", "Second"}));
    Time::SetTimeScale(0.2f);  // the action camera's slow motion
    Frame();
    EXPECT_TRUE(card.Showing());
    EXPECT_TRUE(Drawn("182 m"));
    // About 174 frames of 1/60 s, still inside the 3 s; the next dozen pass it. Counted in game
    // time at 0.2 speed, the card would stay for 15 s.
    Frames(static_cast<int>(2.9f / kFrame));
    EXPECT_TRUE(card.Showing());
    Frames(static_cast<int>(0.2f / kFrame));
    EXPECT_FALSE(card.Showing()) << "3 s of real time, however slow the game runs";
    EXPECT_FALSE(Drawn("182 m"));
    Time::SetTimeScale(1);

    // The store now holds rifle 1, yet the list must still be headed "Second", the rifle of the
    // recorded strike.
    PlayerPrefs::SetInt(keys::Gun, 1);
    ShotLogState::NoteKill("Wolf_Controller");  // no strike behind it: figures stay 0
    GUI_Controller::missionsuccess = true;
    Frame();
    EXPECT_TRUE(Drawn("Shots: Second"));
    EXPECT_TRUE(Drawn("Stag   182 m   0.62 s   head"));
    EXPECT_TRUE(Drawn("Wolf   0 m   0.00 s   body"));
}

// However the screen is shaped, every line of the result list stays inside its box.
TEST_F(ShotCardTest, TheResultListFitsItsBoxOnEveryScreenShape) {
    GameObject& hud = rt.CreateObject("GUI");
    ShotCard& card = hud.AddComponent<ShotCard>();
    card.rifleNames = {"M 24 - Bolt Action"};
    card.linestyle.fontSize = 18;
    Frame();
    for (const float distance : {94.f, 1234.f}) {
        ShotLogState::NoteStrike({.animal = "", .rifle = 1, .distance = distance, .flightTime = 1.85f});
        ShotLogState::NoteKill("Rabbit_Controller");
    }
    GUI_Controller::missionsuccess = true;
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(w);
        input().SetScreenSize(w, h);
        Frame();
        const float sx = w / kCanvasWidth, sy = h / kHudCanvasHeight;
        const Rect box = ShotCard::ListRect(2);
        int lines = 0;
        for (const auto& t : Gui::FrameDrawList().texts) {
            if (!t.text.starts_with("Rabbit") && !t.text.starts_with("Shots:")) continue;
            ++lines;
            EXPECT_GE(t.screenRect.x, box.x * sx) << t.text;
            EXPECT_LE(t.screenRect.x + t.screenRect.width, (box.x + box.width) * sx) << t.text;
            EXPECT_LE(t.screenRect.y + t.screenRect.height, (box.y + box.height) * sy) << t.text;
        }
        // One heading and two kills; without this count the loop would pass with no line drawn.
        EXPECT_EQ(lines, 3);
    }
}

}  // namespace
}  // namespace rl::test
