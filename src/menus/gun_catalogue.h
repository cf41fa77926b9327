#pragma once
// The seven rifles as the weapon shop shows them. The stat values are display text; how each rifle
// really behaves belongs to the rifle itself.
#include <array>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "state/equipped_rifle.h"

namespace rl::menus {

using rl::kRifleCount;

struct RifleEntry {
    Txt name;
    std::string_view zoom, power;  // as the shop shows them
    int rounds;                    // the magazine
    int stability;                 // metres
    int price;                     // 0: always owned
};

// Index 0 is rifle 1.
const std::array<RifleEntry, kRifleCount>& GunCatalogue();

// The shop's words for a rifle, in the player's language.
std::string_view NameOf(const RifleEntry& rifle);
std::string CapacityOf(const RifleEntry& rifle);   // "2 Bullets"
std::string StabilityOf(const RifleEntry& rifle);  // "15 m"
std::string PriceOf(const RifleEntry& rifle);      // " $4,000"; empty for the free rifle

}  // namespace rl::menus
