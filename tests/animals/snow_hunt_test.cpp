// The snow map played end to end by the hunter: every level of "Level6" is won within its time and
// paid by the payout rules; a hunter who never fires is run down by the wolves.
#include "map_hunt_fixture.h"
#include "menus/image_buttons.h"

namespace rl::test {
namespace {

// Hunts on the snow map.
class SnowHunt : public MapHunt {};

class SnowLevels : public MapHunt, public ::testing::WithParamInterface<const LevelRecord*> {};

TEST_P(SnowLevels, HunterWinsInTimeAndIsPaid) {
    const LevelRecord& l = *GetParam();
    const std::string_view progressKey = FamilyOf(l.family).progressKey;
    PlayerPrefs::SetInt(keys::Earnings, 500);
    PlayerPrefs::SetInt(progressKey, l.number);
    Choose(l);
    ASSERT_EQ(Animals().size(), l.slots.size());
    ASSERT_TRUE(Play(static_cast<float>(l.time) + 10));
    ASSERT_TRUE(GUI_Controller::missionsuccess) << "health " << PlayerHealth::playerhealth << ", kills "
                                                << DragonCounter::allKills() << " of " << l.kills;
    EXPECT_EQ(DragonCounter::allKills(), l.kills);
    const GUI_Controller& hud = *rt.FindObjectOfType<GUI_Controller>();
    EXPECT_GT(hud.timeCount, 0);
    RecordProperty("secondsLeft", hud.timeCount);
    EXPECT_EQ(hud.total, 50 * DragonCounter::headshoots +
                             25 * (DragonCounter::bodyshoots + DragonCounter::killedanimals) +
                             10 * hud.timeCount);
    EXPECT_EQ(Stored(keys::Earnings), 500 + hud.total);
    EXPECT_EQ(Stored(progressKey), l.number + 1);
}

INSTANTIATE_TEST_SUITE_P(Level6, SnowLevels, ::testing::ValuesIn(LevelsOn(scenes::Level6)),
                         [](const auto& info) { return std::string(info.param->flag); });

TEST_F(SnowHunt, FromAFreshStoreThroughTheMenusToAWonFirstStagLevel) {
    Input& in = rt.Get<Input>();
    auto seconds = [&](float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame); ++i) rt.Step(kFrame);
    };
    auto tap = [&](Rect canvas) {  // a player's tap on a 1024 x 768 menu canvas
        in.FingerDown(
            5, {(canvas.x + canvas.width / 2) * 1280 / 1024, (canvas.y + canvas.height / 2) * 720 / 768});
        rt.Step(kFrame);
        in.FingerUp(5);
        rt.Step(kFrame);
    };
    rt.LoadScene(scenes::Newmenu);
    seconds(2.5f);
    tap(rt.Find("PlayButton")->GetComponent<ImageButton>()->rect);
    ASSERT_EQ(rt.activeSceneName(), scenes::AnimalSelection);
    tap({744, 688, 200, 62});  // hunt the stag, the first category
    seconds(0.6f);
    ASSERT_EQ(rt.activeSceneName(), scenes::LevelSelection);
    tap({50, 304, 112, 112});  // level 1
    ASSERT_EQ(rt.activeSceneName(), scenes::Level6);
    rt.Step(kFrame);
    const int cash = Stored(keys::Earnings);  // the purse the cash holder gives a new player
    ASSERT_TRUE(Play(40));
    ASSERT_TRUE(GUI_Controller::missionsuccess);
    const GUI_Controller& hud = *rt.FindObjectOfType<GUI_Controller>();
    EXPECT_EQ(hud.total,
              50 * DragonCounter::headshoots + 25 * DragonCounter::bodyshoots + 10 * hud.timeCount);
    EXPECT_EQ(Stored(keys::Earnings), cash + hud.total);
    EXPECT_EQ(Stored(keys::StagLevelCompleted), 2);
}

TEST_F(SnowHunt, WolvesRunDownAHunterWhoNeverFires) {
    Choose(FamilyLevel(Animal::Wolf, 7));
    // Start the hunt, then one touch of the fire picture with the rifle on the empty slope: the
    // alarm without a kill.
    ASSERT_TRUE(!Play(2, false));
    FireOnceAtNothing();
    ASSERT_TRUE(FPSInputController::firestatus);
    ASSERT_TRUE(Play(48, false));
    EXPECT_TRUE(GUI_Controller::missionfailed);
    EXPECT_FALSE(GUI_Controller::missionsuccess);
    EXPECT_LE(PlayerHealth::playerhealth, 0);
    EXPECT_EQ(DragonCounter::allKills(), 0);
    EXPECT_GT(rt.FindObjectOfType<GUI_Controller>()->timeCount, 0);  // the wolves, not the clock
    EXPECT_EQ(GUI_Controller::failreason, "KILLED BY A WOLF");
}

}  // namespace
}  // namespace rl::test
