#include "mission/coins.h"

#include "platform/prefs.h"
#include "state/pref_keys.h"

namespace rl {

void Coins::Start() {
    // Only a fresh install gets the stake; a player who spent everything keeps 0.
    if (!PlayerPrefs::HasKey(keys::Earnings))
        PlayerPrefs::SetInt(keys::Earnings, kStartingCash);
    else
        earning = PlayerPrefs::GetInt(keys::Earnings);
}

void Coins::Update() {
    earning = PlayerPrefs::GetInt(keys::Earnings);
}

}  // namespace rl
