/*
 * Tells which rifles are owned and which is carried, replacing a carried one that fails the
 * ownership test.
 */
#include "state/equipped_rifle.h"

#include "platform/store/prefs.h"
#include "state/pref_keys.h"

namespace rl {

bool OwnsRifle(int rifle) {
    if (rifle == 1) return true;
    // Stops damaged numbers before they index kGunBought.
    if (rifle < 2 || rifle > kRifleCount) return false;
    return PlayerPrefs::GetInt(keys::kGunBought[static_cast<size_t>(rifle)]) == 1;
}

int EquippedRifle() {
    const int stored = PlayerPrefs::GetInt(keys::Gun);
    if (OwnsRifle(stored)) return stored;
    PlayerPrefs::SetInt(keys::Gun, 1);
    return 1;
}

}  // namespace rl
