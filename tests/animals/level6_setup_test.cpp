// The snow map's setup script: the selection flags pick the animals and the stand; the night-vision
// button; the animals section of the state dump.
#include <algorithm>

#include "animals/animal_dump.h"
#include "app/state_json.h"
#include "content/maps/snow/snow_map.h"
#include "dump_json.h"
#include "levels/level_setup.h"
#include "map_hunt_fixture.h"

namespace rl::test {
namespace {

// A case's flags go into the preferences, the scene is loaded and stepped once, and the awake
// animals and the player's pose are then compared with the level record that should have won. The
// flags must be written before the load, because the setup picks its level from them as the scene
// starts. The remaining tests start from a chosen level and check what follows: the night button's
// effect on the setup's state, and what the two dumps report.
struct FlagCase {
    std::vector<std::string_view> flagsAtOne;
    const LevelRecord* plays;  // the level that counts in the end; null: the scene as built
};

class Level6Flags : public MapHunt, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(Level6Flags, WakeTheLevelsAnimalsAndMoveTheHunter) {
    const FlagCase& c = GetParam();
    // Flags on this map are applied in order and a later one overrides, so a stray flag at 1 could
    // change the result. Clearing the whole list first leaves just the case's own flags set.
    for (std::string_view f : FlagsReadOn(scenes::Level6)) PlayerPrefs::SetInt(f, 0);
    for (std::string_view f : c.flagsAtOne) PlayerPrefs::SetInt(f, 1);
    rt.LoadScene(scenes::Level6);
    rt.Step(kFrame);
    std::vector<std::string> awake;
    for (AnimalBehaviour* a : rt.FindObjectsOfType<AnimalBehaviour>()) awake.push_back(a->gameObject().name);
    // Scene order need not match the record's slot order, so both lists are sorted. Comparing
    // whole vectors then catches a missing animal, an extra one and a name that occurs twice.
    std::sort(awake.begin(), awake.end());
    std::vector<std::string> expected;
    if (c.plays) {
        expected.assign(c.plays->slots.begin(), c.plays->slots.end());
    } else {
        for (const content::SlotDef& slot : content::SnowMap().animals) expected.push_back(slot.name);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(awake, expected);
    const GameObject& player = *rt.Find("Player");
    // With no level played, the hunter is expected at the first stand in the map's list.
    const GameObject& stand = *rt.Find(c.plays ? c.plays->stand : content::SnowMap().stands.front().name);
    EXPECT_LT(math::Distance(player.transform().position(), stand.transform().position()), 0.01f);
    // The rig keeps the stand's heading as its resting pose.
    EXPECT_LT(math::Angle(player.transform().rotation(), stand.transform().rotation()), 0.5f);
}

// Each level of this map, family and career, gets a case with its flag alone at 1; two special
// cases follow.
std::vector<FlagCase> Level6Cases() {
    std::vector<FlagCase> cases;
    for (Task task : {Task::Family, Task::Career})
        for (const LevelRecord* l : LevelsOn(scenes::Level6, task)) cases.push_back({{l->flag}, l});
    // Every flag is applied in order: a wolf flag left at 1 overrides a stag flag.
    cases.push_back({{keys::Staglevel1, keys::Wolflevel5}, LevelOf(keys::Wolflevel5, scenes::Level6)});
    // No flag (a direct load): the scene stays as built.
    cases.push_back({{}, nullptr});
    return cases;
}

// The test framework rejects empty and repeated names. A case with two flags is named by both
// joined together, which keeps it apart from the single-flag cases.
INSTANTIATE_TEST_SUITE_P(Level6, Level6Flags, ::testing::ValuesIn(Level6Cases()), [](const auto& info) {
    std::string n;
    for (std::string_view f : info.param.flagsAtOne) n += std::string(f);
    return n.empty() ? std::string("NoFlag") : n;
});

// The night-vision button once the hunt runs: by night it turns both effects on and off; the snow
// by day has none, and a press where it would be leaves the picture as it is.
TEST_F(MapHunt, NightVisionButtonTogglesBothEffectsOnlyByNight) {
    for (const auto& [level, offered] : {std::pair{FamilyLevelOf(keys::Wolflevel4), true},
                                         std::pair{&FamilyLevel(Animal::Stag, 1), false}}) {
        SCOPED_TRACE(std::string(level->flag) + " on " + std::string(level->scene));
        ResetMissionState();
        Choose(*level);
        auto& setup = *rt.FindObjectOfType<LevelSetup>();
        ASSERT_TRUE(setup.nightvision && setup.nightvision1);
        Input& in = rt.Get<Input>();
        const Rect b = LevelSetup::kNightButton;
        const Vec2 at{(b.x + b.width / 2) * 1280 / 1024, (b.y + b.height / 2) * 720 / 768};
        auto press = [&] {
            in.FingerDown(9, at);
            rt.Step(kFrame);
            in.FingerUp(9);
            rt.Step(kFrame);
        };
        press();  // the start panel is up: no button
        EXPECT_FALSE(setup.nightmode);
        GUI_Controller::gameover = false;
        press();
        EXPECT_EQ(setup.nightmode, offered);
        EXPECT_EQ(setup.nightvision->enabled() && setup.nightvision1->enabled(), offered);
        press();
        EXPECT_FALSE(setup.nightmode);
        EXPECT_FALSE(setup.nightvision->enabled() || setup.nightvision1->enabled());
    }
}

TEST_F(MapHunt, DumpListsEveryAnimalWithClassPositionAndLife) {
    Choose(FamilyLevel(Animal::Stag, 1));
    Animals().front()->EnterState(AnimalState::Dead);
    const Json json = ParseDump(AnimalDumpJson(rt));
    ASSERT_TRUE(json.is_array()) << json;
    const Json stag1 = FindEntry(json, "name", "Stag1");
    EXPECT_EQ(stag1.value("class", ""), "Stag_Controller_Snow") << json;
    EXPECT_TRUE(stag1.contains("position") && stag1["position"].is_array() && stag1["position"].size() == 3)
        << stag1;
    EXPECT_FALSE(FindEntry(json, "name", "Stag2").is_null()) << json;
    EXPECT_EQ(FindEntry(json, "name", "Wolf6").value("class", ""), "Wolf_Controller") << json;
    const auto any = [&](bool active, bool alive) {
        for (const Json& a : json)
            if (a.value("active", !active) == active && a.value("alive", !alive) == alive) return true;
        return false;
    };
    EXPECT_TRUE(any(true, false)) << "the dead animal, still in the scene: " << json;
    EXPECT_TRUE(any(false, true)) << "a sleeping slot: " << json;
}

TEST_F(MapHunt, DumpNamesTheSetupScriptAndTheLevelItPlays) {
    RegisterLevelDump();
    const LevelRecord& level = FamilyLevel(Animal::Wolf, 7);
    Choose(level);
    const Json json = ParseDump(StateJson(rt));
    const Json& section = json.at("level");
    EXPECT_EQ(section.at("setup"), "Level_Controller_Snow");
    EXPECT_EQ(section.at("applied"), 1);
    EXPECT_EQ(section.at("nightmode"), false);
    const Json& played = section.at("level");
    EXPECT_EQ(played.at("task"), "family");
    EXPECT_EQ(played.at("family"), "Wolf");
    EXPECT_EQ(played.at("number"), level.number);
    EXPECT_EQ(played.at("flag"), std::string(level.flag));
    EXPECT_EQ(played.at("kills"), level.kills);
    EXPECT_EQ(played.at("time"), level.time);
    EXPECT_EQ(played.at("stand"), std::string(level.stand));
    EXPECT_EQ(played.at("look"), "day");
    // A direct load plays no level.
    for (std::string_view f : FlagsReadOn(scenes::Level6)) PlayerPrefs::SetInt(f, 0);
    rt.LoadScene(scenes::Level6);
    rt.Step(kFrame);
    EXPECT_TRUE(ParseDump(StateJson(rt)).at("level").at("level").is_null());
}

}  // namespace
}  // namespace rl::test
