#pragma once
// What the hunting journal adds up to: kills per animal, each animal's longest shot and head-shot
// ratio, and over all animals the longest shot and the best head-shot ratio.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/prefs.h"

namespace rl {

// Every animal of the game, as the journal names them (the leading word of its controller's class),
// in the order the journal shows them. A name in the store that is none of these (an older build's,
// a damaged row) counts nowhere.
inline constexpr std::array<std::string_view, 8> kJournalAnimals{"Stag", "Rabbit", "Wolf",  "Boar",
                                                                 "Bear", "Lion",   "Eagle", "Duck"};

struct AnimalFigures {
    std::string animal;
    int64_t kills = 0;
    int64_t heads = 0;
    double longest = -1;  // metres; -1 when no kill of it has a believable distance (0 to 10 km)
    double headRatio() const {
        return kills > 0 ? static_cast<double>(heads) / static_cast<double>(kills) : 0;
    }
};

struct JournalFigures {
    std::vector<AnimalFigures> animals;  // in the tallies' order
    int64_t kills = 0;
    double longest = -1;  // -1: no believable distance at all
    std::string longestAnimal;
    double bestHeadRatio = 0;
    std::string bestHeadAnimal;  // the first animal to reach the best ratio; empty with no head shot
};

// One pass over the tallies.
JournalFigures SumJournal(std::span<const JournalTally> tallies);
// The figures of every animal of the game, from the store's tallies.
JournalFigures ReadJournalFigures(const Prefs& prefs);

}  // namespace rl
