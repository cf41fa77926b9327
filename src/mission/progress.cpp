/*
 * Compares each flagged level's number with its family's stored key and moves the key past it.
 */
#include "mission/progress.h"

#include "platform/store/prefs.h"
#include "state/level_table.h"

namespace rl {

void AdvanceProgress(std::string_view sceneName) {
    for (const LevelRecord* level : LevelsOn(sceneName)) {
        if (PlayerPrefs::GetInt(level->flag) != 1) continue;
        const std::string_view progressKey = FamilyOf(level->family).progressKey;
        // With level 3 flagged, a key at 3 becomes 4; one at 5 stays.
        if (PlayerPrefs::GetInt(progressKey) <= level->number)
            PlayerPrefs::SetInt(progressKey, level->number + 1);
    }
}

}  // namespace rl
