// Every family and career level, played by the hunter from its level start with the level's rifle
// and with the best rifle (7), on a few seeds. Too long for every run of the suite: its cases exist
// only with RIDGELINE_EVERY_LEVEL set, as scripts/hunt-every-level.sh sets it to run them side by
// side and sum them up.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "animals/map_hunt_fixture.h"
#include "content/maps/map_catalogue.h"
#include "equip_rifle.h"

namespace rl::test {
namespace {

constexpr int kBestRifle = 7;

std::vector<const LevelRecord*> LevelsOnBuiltMaps() {
    const auto maps = content::MapCatalogue();
    std::vector<const LevelRecord*> out;
    for (const auto levels : {FamilyLevels(), CareerLevels()})
        for (const LevelRecord& l : levels)
            if (std::any_of(maps.begin(), maps.end(),
                            [&](const content::MapRow& m) { return m.scene == l.scene; }))
                out.push_back(&l);
    return out;
}

using Case = std::tuple<const LevelRecord*, bool, int>;  // level, best rifle, seed

std::vector<Case> Cases() {
    std::vector<Case> out;
    if (!std::getenv("RIDGELINE_EVERY_LEVEL")) return out;
    for (const LevelRecord* level : LevelsOnBuiltMaps())
        for (bool best : {false, true})
            for (int seed = 1; seed <= 4; ++seed) out.emplace_back(level, best, seed);
    return out;
}

class EveryLevel : public MapHunt, public ::testing::WithParamInterface<Case> {};

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryLevel);

TEST_P(EveryLevel, TheHunterWinsIt) {
    const auto [level, best, seed] = GetParam();
    Random::Seed(static_cast<uint64_t>(seed));
    const int rifle = best ? kBestRifle : level->rifle;
    EquipBoughtRifle(rifle);
    StartLevelSelection(*level);
    rt.LoadScene(level->scene);
    rt.Step(kFrame);
    // A rifle never bought would arm the hunter with rifle 1 instead.
    ASSERT_EQ(PlayerPrefs::GetInt(keys::Gun), rifle) << "the hunter carries the rifle asked for";
    ASSERT_TRUE(Play(static_cast<float>(level->time) + 10));
    const GUI_Controller& hud = *rt.FindObjectOfType<GUI_Controller>();
    RecordProperty("secondsLeft", hud.timeCount);
    EXPECT_TRUE(GUI_Controller::missionsuccess) << "health " << PlayerHealth::playerhealth << ", kills "
                                                << DragonCounter::allKills() << " of " << level->kills << "\n"
                                                << WhereAll();
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(Cases()), [](const auto& info) {
    const LevelRecord& l = *std::get<0>(info.param);
    return std::string(l.task == Task::Career ? "Career" : std::string(l.quarry)) + std::to_string(l.number) +
           "_" + std::string(l.scene) + (std::get<1>(info.param) ? "_rifle7" : "_own") + "_seed" +
           std::to_string(std::get<2>(info.param));
});

}  // namespace
}  // namespace rl::test
