/*
 * Finds a kind's words by a linear search of a small table; AnimalName builds on that search.
 */
#include "state/animal_words.h"

#include <cctype>

namespace rl {

const AnimalWords* WordsOfAnimal(std::string_view kind) {
    for (const AnimalWords& w : kAnimalWords) {
        if (w.kind.size() != kind.size()) continue;
        bool same = true;
        // Lengths already match here, so one index serves both: "stag" finds "Stag", "Stags" finds
        // nothing.
        for (size_t i = 0; i < kind.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(kind[i])) ==
                   std::tolower(static_cast<unsigned char>(w.kind[i]));
        if (same) return &w;
    }
    return nullptr;
}

std::string AnimalName(std::string_view kind) {
    const AnimalWords* w = WordsOfAnimal(kind);
    return std::string(w ? Text(w->name) : kind);
}

}  // namespace rl
