// Starting a level leaves exactly its own flag at 1 among the flags its map's setup script reads,
// whatever was played before: several career flags are family flags of other maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/prefs.h"
#include "state/level_start.h"
#include "state/level_table.h"
#include "state/mission_state.h"

namespace rl {
namespace {

std::vector<const LevelRecord*> EveryLevel() {
    std::vector<const LevelRecord*> all;
    for (const LevelRecord& l : FamilyLevels()) all.push_back(&l);
    for (const LevelRecord& l : CareerLevels()) all.push_back(&l);
    return all;
}

void ExpectOnlyItsFlag(const LevelRecord& level) {
    for (std::string_view flag : FlagsReadOn(level.scene))
        EXPECT_EQ(PlayerPrefs::GetInt(flag), flag == level.flag ? 1 : 0) << flag;
    EXPECT_EQ(DragonCounterState::totalanimals, level.kills);
    EXPECT_EQ(GUI_ControllerState::time_Limit, level.time);
    EXPECT_EQ(GUI_ControllerState::hint, TaskText(level.hint, level.kills));
    EXPECT_EQ(GUI_ControllerState::careerlevel, level.task == Task::Career ? level.number : 0);
}

TEST(LevelStart, EachLevelFindsOnlyItsOwnFlagOnItsMapAfterAnyOther) {
    const std::vector<const LevelRecord*> all = EveryLevel();
    // Every ordered pair: the earlier hunt's flags never reach the later one's map.
    for (const LevelRecord* before : all)
        for (const LevelRecord* level : all) {
            Prefs::SetCurrent(Prefs::InMemory());
            StartLevelSelection(*before);
            StartLevelSelection(*level);
            SCOPED_TRACE(std::string(before->flag) + " then " + std::string(level->flag) + " on " +
                         std::string(level->scene));
            ExpectOnlyItsFlag(*level);
            if (HasFailure()) return;
        }
}

TEST(LevelStart, AFamilyLevelStillClearsItsFamilyAndItsOtherKeys) {
    Prefs::SetCurrent(Prefs::InMemory());
    for (const LevelRecord& l : FamilyLevels()) PlayerPrefs::SetInt(l.flag, 1);
    const LevelRecord& wolf5 = FamilyLevel(Animal::Wolf, 5);
    StartLevelSelection(wolf5);
    for (int n = 1; n <= kLevelsPerFamily; ++n) {
        const LevelRecord& sibling = FamilyLevel(Animal::Wolf, n);
        EXPECT_EQ(PlayerPrefs::GetInt(sibling.flag), n == 5 ? 1 : 0) << sibling.flag;
    }
    for (std::string_view key : wolf5.alsoZero) EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << key;
    // A flag of another family on another map is left as it was.
    EXPECT_EQ(PlayerPrefs::GetInt(FamilyLevel(Animal::Duck, 3).flag), 1);
}

}  // namespace
}  // namespace rl
