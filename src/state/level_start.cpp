/*
 * Prepares a chosen level by writing its flags to the store and its targets to the shared mission
 * state. Both must be done before the map scene reads them.
 */
#include "state/level_start.h"

#include <string>

#include "platform/store/prefs.h"
#include "state/mission_state.h"

namespace rl {

void StartLevelSelection(const LevelRecord& level) {
    const Prefs::Batch batch;  // the flags land together, in one commit
    if (level.task == Task::Family) {
        for (const LevelRecord& sibling : FamilyLevels())
            if (sibling.family == level.family) PlayerPrefs::SetInt(sibling.flag, 0);
        for (std::string_view key : level.alsoZero) PlayerPrefs::SetInt(key, 0);
    }
    // Has to run before the 1 is written, because the level's own flag is among those zeroed here.
    for (std::string_view key : FlagsReadOn(level.scene)) PlayerPrefs::SetInt(key, 0);
    PlayerPrefs::SetInt(level.flag, 1);
    DragonCounterState::totalanimals = level.kills;
    GUI_ControllerState::time_Limit = level.time;
    GUI_ControllerState::hint = TaskText(level.hint, level.kills);
    GUI_ControllerState::careerlevel = level.task == Task::Career ? level.number : 0;
}

bool StartFirstLevelOn(std::string_view scene) {
    const LevelRecord* first = FirstLevelOn(scene);
    if (!first) return false;
    StartLevelSelection(*first);
    // Undoes the number StartLevelSelection has just set for a career level.
    GUI_ControllerState::careerlevel = 0;
    return true;
}

}  // namespace rl
