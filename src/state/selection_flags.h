#pragma once
// The animal families: the value of "SelectedAnimal" for each, its name and its progress key.
#include <array>
#include <string_view>

#include "state/pref_keys.h"

namespace rl {

// The value of "SelectedAnimal" for each family, and its index in kAnimalFamilies.
enum class Animal : int { Stag = 0, Rabbit = 1, Wolf = 2, Boar = 3, Eagle = 4, Duck = 5 };

struct AnimalFamily {
    Animal animal;
    std::string_view title;        // as the game names the family
    std::string_view progressKey;  // highest open level of the family
};

// The families in the order of "SelectedAnimal". Their levels (flags, map scenes, targets) are rows
// of the level table.
inline constexpr std::array<AnimalFamily, 6> kAnimalFamilies = {{
    {Animal::Stag, "Stag", keys::StagLevelCompleted},
    {Animal::Rabbit, "Rabbit", keys::RabbitLevelCompleted},
    {Animal::Wolf, "Wolf", keys::WolfLevelCompleted},
    {Animal::Boar, "Boar", keys::BoarLevelCompleted},
    {Animal::Eagle, "Eagle", keys::EagleLevelCompleted},
    {Animal::Duck, "Duck", keys::DuckLevelCompleted},
}};

inline constexpr int kLevelsPerFamily = 8;

inline constexpr const AnimalFamily& FamilyOf(Animal a) {
    return kAnimalFamilies[static_cast<int>(a)];
}

}  // namespace rl
