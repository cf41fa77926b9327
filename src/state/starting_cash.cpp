/*
 * Tests for the key's presence, not its value, so repeat calls change nothing.
 */
#include "state/starting_cash.h"

#include "platform/store/prefs.h"
#include "state/pref_keys.h"

namespace rl {

void WriteStartingCash() {
    if (!PlayerPrefs::HasKey(keys::Earnings)) PlayerPrefs::SetInt(keys::Earnings, kStartingCash);
}

}  // namespace rl
