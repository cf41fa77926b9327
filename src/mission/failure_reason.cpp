/*
 * Builds the failure line from a class name's leading word.
 */
#include "mission/failure_reason.h"

#include <cctype>

namespace rl {

std::string KilledBy(std::string_view controllerClass) {
    std::string animal;
    for (size_t i = 0; i < controllerClass.size(); ++i) {
        const auto c = static_cast<unsigned char>(controllerClass[i]);
        // A non-letter or a later capital ends the word: "LionController" stops at the second C,
        // leaving LION.
        if (!std::isalpha(c) || (i > 0 && std::isupper(c))) break;
        animal += static_cast<char>(std::toupper(c));
    }
    if (animal.empty()) return std::string(kHealthRanOut);
    const bool vowel = animal.find_first_of("AEIOU") == 0;
    return std::string("KILLED BY ") + (vowel ? "AN " : "A ") + animal;
}

}  // namespace rl
