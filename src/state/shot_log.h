#pragma once
// The hunt's shots: the bullet notes each strike on a hit zone, and the animal that dies of it turns
// the latest strike into a kill of the hunt. The HUD's shot card and the result screen read the kills.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace rl {

struct ShotRecord {
    std::string animal;    // controller class of the animal that died
    int rifle = 0;         // shop rifle number, 1 to 7 ("Gun" when the shot was fired)
    float distance = 0;    // muzzle to the struck point, world units (one unit is one metre)
    float flightTime = 0;  // game seconds from the trigger to the strike
    bool head = false;     // the struck zone was a head
};

// The animal a controller class hunts: its leading word ("Stag" of "StagHeadShoot_Controller",
// "Bear" of "BearEnemy").
inline std::string AnimalKindOf(std::string_view className) {
    size_t end = className.empty() ? 0 : 1;
    while (end < className.size() && std::islower(static_cast<unsigned char>(className[end]))) ++end;
    return std::string(className.substr(0, end));
}

struct ShotLogState {
    static inline ShotRecord lastStrike;          // the latest bullet strike on a hit zone
    static inline bool strikePending = false;     // no kill has claimed `lastStrike` yet
    static inline std::vector<ShotRecord> kills;  // this hunt's kills, oldest first
    static inline int strikes = 0;                // strikes on hit zones this hunt (the hit marker's)

    // A bullet struck a hit zone.
    static void NoteStrike(const ShotRecord& strike) {
        lastStrike = strike;
        strikePending = true;
        ++strikes;
    }
    // An animal died: the latest strike becomes its kill (a kill with no strike behind it keeps the
    // strike's figures at 0, with the rifle held).
    // It is also written to the hunting journal of the preference store.
    static void NoteKill(std::string animal);
    static void Clear() {
        lastStrike = {};
        strikePending = false;
        kills.clear();
        strikes = 0;
    }
};

}  // namespace rl
