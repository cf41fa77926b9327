/*
 * Picks the failure line's text; KilledBy looks it up by the animal's word in a class name.
 */
#include "mission/failure_reason.h"

#include <cctype>

#include "platform/text/text.h"
#include "state/animal_words.h"

namespace rl {

std::string OutOfTime() {
    return std::string(Text(Txt::kOutOfTime));
}

std::string HealthRanOut() {
    return std::string(Text(Txt::kHealthRanOut));
}

std::string KilledBy(std::string_view controllerClass) {
    size_t end = 0;
    while (end < controllerClass.size()) {
        const auto c = static_cast<unsigned char>(controllerClass[end]);
        // A non-letter or a later capital ends the word: "LionController" stops at 4, leaving
        // "Lion".
        if (!std::isalpha(c) || (end > 0 && std::isupper(c))) break;
        ++end;
    }
    const AnimalWords* words = WordsOfAnimal(controllerClass.substr(0, end));
    // A word with no entry gets the general health line.
    return words ? std::string(Text(words->killedBy)) : HealthRanOut();
}

}  // namespace rl
