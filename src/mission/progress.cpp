#include "mission/progress.h"

#include "platform/prefs.h"
#include "state/selection_flags.h"

namespace rl {

void AdvanceProgress(std::string_view sceneName) {
    for (std::string_view flag : FamilyFlagGroup(sceneName)) {
        if (PlayerPrefs::GetInt(flag) != 1) continue;
        const auto owner = FindFamilyFlag(flag);
        if (!owner) continue;
        const std::string_view progressKey = owner->family->progressKey;
        if (PlayerPrefs::GetInt(progressKey) <= owner->level)
            PlayerPrefs::SetInt(progressKey, owner->level + 1);
    }
}

}  // namespace rl
