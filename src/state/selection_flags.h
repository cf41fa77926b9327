#pragma once
// The animal families: the value of "SelectedAnimal" for each, its name and its progress key.
#include <array>
#include <string_view>

#include "platform/text/text.h"
#include "state/pref_keys.h"

namespace rl {

// The value of "SelectedAnimal" for each family, and its index in kAnimalFamilies.
enum class Animal : int { Stag = 0, Rabbit = 1, Wolf = 2, Boar = 3, Eagle = 4, Duck = 5 };

struct AnimalFamily {
    Animal animal;
    std::string_view title;        // as the game names the family ("Stag"), the same in every language
    Txt name;                      // its name in the player's language
    Txt hunt;                      // its level screen's title, "Stag Hunt"
    std::string_view progressKey;  // highest open level of the family
};

// The families in the order of "SelectedAnimal". Their levels (flags, map scenes, targets) are rows
// of the level table.
inline constexpr std::array<AnimalFamily, 6> kAnimalFamilies = {{
    {Animal::Stag, "Stag", Txt::kStag, Txt::kHuntStag, keys::StagLevelCompleted},
    {Animal::Rabbit, "Rabbit", Txt::kRabbit, Txt::kHuntRabbit, keys::RabbitLevelCompleted},
    {Animal::Wolf, "Wolf", Txt::kWolf, Txt::kHuntWolf, keys::WolfLevelCompleted},
    {Animal::Boar, "Boar", Txt::kBoar, Txt::kHuntBoar, keys::BoarLevelCompleted},
    {Animal::Eagle, "Eagle", Txt::kEagle, Txt::kHuntEagle, keys::EagleLevelCompleted},
    {Animal::Duck, "Duck", Txt::kDuck, Txt::kHuntDuck, keys::DuckLevelCompleted},
}};

inline constexpr int kLevelsPerFamily = 8;

inline constexpr const AnimalFamily& FamilyOf(Animal a) {
    return kAnimalFamilies[static_cast<int>(a)];
}

}  // namespace rl
