// The night maps played end to end: each of their levels, started by a tap on its level screen as a
// player starts it, is won by the hunter within its time with the rifle a player could own by then,
// and paid by the payout rules.
#include <gtest/gtest.h>

#include <vector>

#include "animals/animal_core.h"
#include "animals/map_hunt_fixture.h"
#include "equip_rifle.h"
#include "menus/animal_level_selection.h"
#include "state/level_table.h"

namespace rl::test {
namespace {

class NightLevels : public MapHunt, public ::testing::WithParamInterface<const LevelRecord*> {
protected:
    // The level screen of the level's family, opened with its level unlocked; one tap on its button.
    void StartFromLevelScreen(const LevelRecord& l) {
        PlayerPrefs::SetInt(keys::SelectedAnimal, static_cast<int>(l.family));
        PlayerPrefs::SetInt(FamilyOf(l.family).progressKey, l.number);
        EquipBoughtRifle(l.rifle);
        rt.LoadScene(scenes::LevelSelection);
        rt.Step(kFrame);
        const Rect r = AnimalLevelSelection::LevelRect(l.number);
        Input& in = rt.Get<Input>();
        in.FingerDown(5, {(r.x + r.width / 2) * 1280 / 1024, (r.y + r.height / 2) * 720 / 768});
        rt.Step(kFrame);
        in.FingerUp(5);
        rt.Step(kFrame);
        rt.Step(kFrame);
    }

    size_t Awake() {
        size_t n = 0;
        for (AnimalBehaviour* a : rt.FindObjectsOfType<AnimalBehaviour>())
            n += a->gameObject().activeInHierarchy();
        return n;
    }
};

TEST_P(NightLevels, WonFromItsLevelScreenInTimeAndPaid) {
    const LevelRecord& l = *GetParam();
    PlayerPrefs::SetInt(keys::Earnings, 500);
    StartFromLevelScreen(l);
    ASSERT_EQ(rt.activeSceneName(), l.scene);
    ASSERT_EQ(Awake(), l.slots.size());
    ASSERT_TRUE(Play(static_cast<float>(l.time) + 10));
    ASSERT_TRUE(GUI_Controller::missionsuccess) << "health " << PlayerHealth::playerhealth << ", kills "
                                                << DragonCounter::allKills() << " of " << l.kills;
    EXPECT_EQ(DragonCounter::allKills(), l.kills);
    const GUI_Controller& hud = *rt.FindObjectOfType<GUI_Controller>();
    EXPECT_GT(hud.timeCount, 0);
    RecordProperty("secondsLeft", hud.timeCount);
    EXPECT_EQ(Stored(keys::Earnings), 500 + hud.total);
    EXPECT_EQ(Stored(FamilyOf(l.family).progressKey), l.number + 1);
}

std::vector<const LevelRecord*> NightMapLevels() {
    std::vector<const LevelRecord*> out = LevelsOn(scenes::Level1);
    for (const LevelRecord* l : LevelsOn(scenes::Level2)) out.push_back(l);
    return out;
}

INSTANTIATE_TEST_SUITE_P(NightMaps, NightLevels, ::testing::ValuesIn(NightMapLevels()),
                         [](const auto& info) { return std::string(info.param->flag); });

}  // namespace
}  // namespace rl::test
