// The career played end to end: each career level on a built map is started from the career
// screen's Play and won by the autoplay hunter within its time; and a new player with the cash wins
// them one after another, paying each unlock, until the last pin shows.
#include <algorithm>

#include "content/maps/map_catalogue.h"
#include "equip_rifle.h"
#include "levels/level_setup.h"
#include "map_hunt_fixture.h"
#include "menus/career_screen.h"

namespace rl::test {
namespace {

// Matches on the scene name alone, so a level counts as built as soon as one catalogue row carries
// its scene.
bool MapBuilt(std::string_view scene) {
    const auto maps = content::MapCatalogue();
    return std::any_of(maps.begin(), maps.end(), [&](const content::MapRow& m) { return m.scene == scene; });
}

// Keeps pointers to the records instead of copies, so the parameter of a generated test can later
// be compared by address with the record the map applied.
std::vector<const LevelRecord*> CareerOnBuiltMaps() {
    std::vector<const LevelRecord*> out;
    for (const LevelRecord& l : CareerLevels())
        if (MapBuilt(l.scene)) out.push_back(&l);
    return out;
}

class CareerHunt : public MapHunt {
protected:
    // Presses the centre of a rectangle given in 1024 by 768 canvas units, scaled to a 1280 by 720
    // screen: canvas point (512, 384) becomes (640, 360). Finger 5 is down for one frame and up
    // for the next, so the screen sees a press and a release in separate frames.
    void Tap(Rect canvas) {
        Input& in = rt.Get<Input>();
        in.FingerDown(
            5, {(canvas.x + canvas.width / 2) * 1280 / 1024, (canvas.y + canvas.height / 2) * 720 / 768});
        rt.Step(kFrame);
        in.FingerUp(5);
        rt.Step(kFrame);
    }
    // Steps whole frames only; a remainder shorter than one frame is dropped.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame); ++i) rt.Step(kFrame);
    }
    SelectLevelScript& OpenCareer() {
        rt.LoadScene(scenes::Career);
        rt.Step(kFrame);
        return *rt.FindObjectOfType<SelectLevelScript>();
    }
    // Pin, then Play: the level's map is loaded.
    void StartFromTheCareer(const LevelRecord& level) {
        // The order matters: the pin selects the level, and the action button then acts on the
        // selected one.
        Tap(SelectLevelScript::PinRect(level.number));
        Tap(SelectLevelScript::kActionButton);
        ASSERT_EQ(rt.activeSceneName(), level.scene);
        rt.Step(kFrame);
    }
};

class CareerLevels_ : public CareerHunt, public ::testing::WithParamInterface<const LevelRecord*> {};

TEST_P(CareerLevels_, PlayFromTheCareerScreenIsWonInTime) {
    const LevelRecord& l = *GetParam();
    PlayerPrefs::SetInt(keys::LastLevel, l.number + 1);
    if (l.number > 1) PlayerPrefs::SetInt(keys::kCareerUnlocked[static_cast<size_t>(l.number)], 1);
    EquipBoughtRifle(l.rifle);
    OpenCareer();
    StartFromTheCareer(l);
    const LevelSetup& setup = *rt.FindObjectOfType<LevelSetup>();
    ASSERT_FALSE(setup.applied().empty());
    ASSERT_EQ(setup.applied().back(), &l);
    ASSERT_TRUE(Play(static_cast<float>(l.time) + 5));
    ASSERT_TRUE(GUI_Controller::missionsuccess) << "health " << PlayerHealth::playerhealth << ", kills "
                                                << DragonCounter::allKills() << " of " << l.kills << "\n"
                                                << WhereAll();
    const GUI_Controller& hud = *rt.FindObjectOfType<GUI_Controller>();
    EXPECT_GT(hud.timeCount, 0);
    RecordProperty("secondsLeft", hud.timeCount);
    EXPECT_EQ(Stored(keys::LastLevel), l.number + 2);
}

INSTANTIATE_TEST_SUITE_P(Career, CareerLevels_, ::testing::ValuesIn(CareerOnBuiltMaps()),
                         [](const auto& info) { return "Level" + std::to_string(info.param->number); });

// The charging bears of the night woods and the high snow, placed as their levels wake them, come for
// a hunter who fires once and then holds his fire: BearEnemy1 straight at him, biting his health away;
// BearEnemy by its attack points, its bite ending the hunt 2 s later.
TEST_F(CareerHunt, TheChargingBearsComeForAHunterWhoFiresAndHolds) {
    struct Case {
        int level;
        std::string_view bear, controller;
    };
    for (const Case c : {Case{1, "bear4", "BearEnemy1"}, Case{17, "bear5", "BearEnemy"},
                         Case{21, "HighBear6", "BearEnemy1"}, Case{24, "HighBear6", "BearEnemy1"},
                         Case{22, "HighBear7", "BearEnemy"}, Case{25, "HighBear7", "BearEnemy"}}) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::string(c.bear));
        ResetMissionState();
        const LevelRecord& level = *CareerLevel(c.level);
        ASSERT_NE(std::find(level.slots.begin(), level.slots.end(), c.bear), level.slots.end());
        Choose(level);
        ASSERT_FALSE(Play(1, false));
        const AnimalBehaviour* bear = rt.Find(c.bear)->GetComponent<AnimalBehaviour>();
        ASSERT_EQ(bear->className(), c.controller);
        FireOnceAtNothing();
        bool bit = false;
        for (int i = 0; i < static_cast<int>(60 / kFrame) && !GUI_Controller::missionfailed; ++i) {
            rt.Step(kFrame);
            bit |= bear->state() == AnimalState::Biting;
        }
        EXPECT_TRUE(bit) << WhereAll();
        EXPECT_TRUE(GUI_Controller::missionfailed);
        EXPECT_EQ(GUI_Controller::failreason, "KILLED BY A BEAR");
    }
}

TEST_F(CareerHunt, ANewPlayerWithTheCashWinsTheCareerInTurnPayingEachUnlock) {
    int prices = 0;
    for (const LevelRecord& l : CareerLevels()) prices += l.price;
    PlayerPrefs::SetInt(keys::Earnings, prices);  // the hunts' payouts come on top
    for (const LevelRecord& l : CareerLevels()) {
        SCOPED_TRACE(l.number);
        ResetMissionState();
        EquipBoughtRifle(l.rifle);
        if (l.number == 1) OpenCareer();
        ASSERT_EQ(rt.activeSceneName(), scenes::Career);
        SelectLevelScript& screen = *rt.FindObjectOfType<SelectLevelScript>();
        ASSERT_TRUE(screen.PinShown(l.number));
        ASSERT_FALSE(screen.PinShown(l.number + 1));
        Tap(SelectLevelScript::PinRect(l.number));
        if (l.number > 1) {
            const int cash = Stored(keys::Earnings);
            Tap(SelectLevelScript::kActionButton);  // the unlock
            ASSERT_EQ(Stored(keys::kCareerUnlocked[static_cast<size_t>(l.number)]), 1);
            ASSERT_EQ(Stored(keys::Earnings), cash - l.price);
            Seconds(2.2f);
            ASSERT_TRUE(screen.leveldes);
        }
        Tap(SelectLevelScript::kActionButton);  // Play
        ASSERT_EQ(rt.activeSceneName(), l.scene);
        rt.Step(kFrame);
        ASSERT_TRUE(Play(static_cast<float>(l.time) + 5));
        ASSERT_TRUE(GUI_Controller::missionsuccess);
        EXPECT_EQ(Stored(keys::LastLevel), l.number + 2);
        rt.FindObjectOfType<GUI_Controller>()->PressNext();  // back to the career
        rt.Step(kFrame);
    }
    SelectLevelScript& screen = *rt.FindObjectOfType<SelectLevelScript>();
    EXPECT_TRUE(screen.PinShown(SelectLevelScript::kLevels));
    EXPECT_EQ(screen.MapStage(), 4);
    for (int n = 2; n <= SelectLevelScript::kLevels; ++n)
        EXPECT_EQ(Stored(keys::kCareerUnlocked[static_cast<size_t>(n)]), 1) << n;
}

}  // namespace
}  // namespace rl::test
