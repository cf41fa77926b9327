#pragma once
// The seven rifles as the weapon shop shows them. The stat values are display text; how each rifle
// really behaves belongs to the rifle itself.
#include <array>
#include <string_view>

#include "state/equipped_rifle.h"

namespace rl::menus {

using rl::kRifleCount;

struct RifleEntry {
    std::string_view name;
    std::string_view zoom, power, capacity, stability;
    std::string_view priceLabel;  // empty for the free rifle
    int price;                    // 0: always owned
};

// Index 0 is rifle 1.
const std::array<RifleEntry, kRifleCount>& GunCatalogue();

}  // namespace rl::menus
