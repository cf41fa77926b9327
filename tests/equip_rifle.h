#pragma once
// Equips a rifle as a player who bought it would have it: its bought key set, then "Gun".
#include "platform/store/prefs.h"
#include "state/pref_keys.h"

namespace rl {

inline void EquipBoughtRifle(int rifle) {
    if (rifle >= 2 && rifle < static_cast<int>(keys::kGunBought.size()))
        PlayerPrefs::SetInt(keys::kGunBought[static_cast<size_t>(rifle)], 1);
    PlayerPrefs::SetInt(keys::Gun, rifle);
}

}  // namespace rl
