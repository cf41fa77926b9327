/*
 * Adds up the journal in one pass per animal and overall, then picks the best head-shot ratio once
 * the counts are final.
 */
#include "state/journal_figures.h"

#include <algorithm>

namespace rl {

JournalFigures SumJournal(const std::vector<JournalEntry>& entries) {
    JournalFigures f;
    for (const JournalEntry& e : entries) {
        auto it = std::find_if(f.animals.begin(), f.animals.end(),
                               [&](const AnimalFigures& a) { return a.animal == e.animal; });
        // insert may reallocate, so the iterator it returns replaces the old one.
        if (it == f.animals.end()) it = f.animals.insert(f.animals.end(), AnimalFigures{.animal = e.animal});
        ++it->kills;
        it->heads += e.head ? 1 : 0;
        it->longest = std::max(it->longest, e.distance);
        ++f.kills;
        // A strict comparison leaves a tie with the earlier entry.
        if (e.distance > f.longest) {
            f.longest = e.distance;
            f.longestAnimal = e.animal;
        }
    }
    // Ratios can fall as kills are added, so they are compared only here.
    for (const AnimalFigures& a : f.animals)
        if (a.headRatio() > f.bestHeadRatio) {
            f.bestHeadRatio = a.headRatio();
            f.bestHeadAnimal = a.animal;
        }
    return f;
}

}  // namespace rl
