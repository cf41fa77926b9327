/*
 * Adds up the store's journal tallies in a single pass, building the per-animal list, the totals
 * and the records together.
 */
#include "state/journal_figures.h"

namespace rl {

JournalFigures SumJournal(std::span<const JournalTally> tallies) {
    JournalFigures f;
    f.animals.reserve(tallies.size());
    for (const JournalTally& t : tallies) {
        const AnimalFigures& a = f.animals.emplace_back(
            AnimalFigures{.animal = t.animal, .kills = t.kills, .heads = t.heads, .longest = t.longest});
        f.kills += a.kills;
        // Strictly greater, so on a tie the earlier animal keeps the record, and -1 never sets
        // one.
        if (a.longest > f.longest) {
            f.longest = a.longest;
            f.longestAnimal = a.animal;
        }
        if (a.headRatio() > f.bestHeadRatio) {
            f.bestHeadRatio = a.headRatio();
            f.bestHeadAnimal = a.animal;
        }
    }
    return f;
}

JournalFigures ReadJournalFigures(const Prefs& prefs) {
    return SumJournal(prefs.JournalTallies(kJournalAnimals));
}

}  // namespace rl
