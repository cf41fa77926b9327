#pragma once
// The words for each animal the game hunts, by its kind as controller classes begin ("Stag", "Bear").
#include <array>
#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace rl {

struct AnimalWords {
    std::string_view kind;
    Txt name;      // "Wolf"
    Txt counted;   // "Wolf", "Wolves": the form a count takes
    Txt killedBy;  // "KILLED BY A WOLF"
};

inline constexpr std::array<AnimalWords, 8> kAnimalWords{{
    {"Stag", Txt::kStag, Txt::kStags, Txt::kKilledByStag},
    {"Rabbit", Txt::kRabbit, Txt::kRabbits, Txt::kKilledByRabbit},
    {"Wolf", Txt::kWolf, Txt::kWolves, Txt::kKilledByWolf},
    {"Boar", Txt::kBoar, Txt::kBoars, Txt::kKilledByBoar},
    {"Eagle", Txt::kEagle, Txt::kEagles, Txt::kKilledByEagle},
    {"Duck", Txt::kDuck, Txt::kDucks, Txt::kKilledByDuck},
    {"Bear", Txt::kBear, Txt::kBears, Txt::kKilledByBear},
    {"Lion", Txt::kLion, Txt::kLions, Txt::kKilledByLion},
}};

// Null for a kind the game has no words for. Letter case does not matter ("WOLF", "wolf").
const AnimalWords* WordsOfAnimal(std::string_view kind);
// The animal's name in the player's language; the kind itself when the game has no words for it.
std::string AnimalName(std::string_view kind);

}  // namespace rl
