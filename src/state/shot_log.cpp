/*
 * Pairs a death with the latest unclaimed strike, then records it in both the journal and the
 * hunt's own list.
 */
#include "state/shot_log.h"

#include <ctime>

#include "platform/core/runtime.h"
#include "platform/store/prefs.h"
#include "state/pref_keys.h"

namespace rl {

void ShotLogState::NoteKill(std::string animal) {
    ShotRecord kill = lastStrike;
    // A second death before another strike lands here, so one shot's distance is not credited
    // twice.
    if (!strikePending) {
        kill = ShotRecord{};
        kill.rifle = PlayerPrefs::GetInt(keys::Gun);
    }
    kill.animal = std::move(animal);
    strikePending = false;
    Prefs::Current().AddJournalEntry({.animal = AnimalKindOf(kill.animal),
                                      .level = std::string(Runtime::Current().activeSceneName()),
                                      .rifle = kill.rifle,
                                      .distance = kill.distance,
                                      .head = kill.head,
                                      .date = static_cast<int64_t>(std::time(nullptr))});
    // Moved last, because the journal entry above still reads the record.
    kills.push_back(std::move(kill));
}

}  // namespace rl
