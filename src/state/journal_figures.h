#pragma once
// What the hunting journal adds up to: kills per animal, each animal's longest shot and head-shot
// ratio, and over all animals the longest shot and the best head-shot ratio.
#include <string>
#include <vector>

#include "platform/prefs.h"

namespace rl {

struct AnimalFigures {
    std::string animal;
    int kills = 0;
    int heads = 0;
    double longest = 0;  // metres
    double headRatio() const { return kills > 0 ? static_cast<double>(heads) / kills : 0; }
};

struct JournalFigures {
    std::vector<AnimalFigures> animals;  // in the order each was first killed
    int kills = 0;
    double longest = 0;
    std::string longestAnimal;
    double bestHeadRatio = 0;
    std::string bestHeadAnimal;  // the first animal to reach the best ratio; empty with no head shot
};

JournalFigures SumJournal(const std::vector<JournalEntry>& entries);

}  // namespace rl
