#pragma once
// What the level screens need beyond the family tables of the game state: for each of the eight
// levels of a family its kill target, time limit and mission text, and the flags of other families
// that share its map scene and are cleared with it. The flag set to 1 is the family's own flag of
// the same number; the map scene comes from the family table.
#include <array>
#include <span>
#include <string_view>

namespace rl::menus {

inline constexpr int kAnimalCount = 6;
inline constexpr int kLevelsPerAnimal = 8;

struct LevelEntry {
    int kills;
    int time;  // seconds
    std::string_view hint;
    std::span<const std::string_view> alsoZero;
};

// Index 0 stag, 1 rabbit, 2 wolf, 3 boar, 4 eagle, 5 duck: the order of "SelectedAnimal".
using AnimalLevels = std::array<LevelEntry, kLevelsPerAnimal>;
const std::array<AnimalLevels, kAnimalCount>& LevelCatalogue();

}  // namespace rl::menus
