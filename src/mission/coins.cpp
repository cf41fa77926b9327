#include "mission/coins.h"

#include "platform/store/prefs.h"
#include "state/pref_keys.h"

namespace rl {

void Coins::Start() {
    // The runner writes the stake when it opens the store; a store installed some other way gets it here.
    WriteStartingCash();
    earning = PlayerPrefs::GetInt(keys::Earnings);
}

void Coins::Update() {
    earning = PlayerPrefs::GetInt(keys::Earnings);
}

}  // namespace rl
