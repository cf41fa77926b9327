#pragma once
// A rifle's figures as the weapon shop and its adverts show them, in the player's language. The figures
// themselves are the rifle's row (state/rifle_table.h).
#include <string>
#include <string_view>

#include "state/rifle_table.h"

namespace rl::menus {

std::string_view NameOf(const RifleRow& rifle);
std::string ZoomOf(const RifleRow& rifle);       // "2 x"
std::string PowerOf(const RifleRow& rifle);      // "65"
std::string CapacityOf(const RifleRow& rifle);   // "2 Bullets"
std::string StabilityOf(const RifleRow& rifle);  // "15 m"
std::string PriceOf(const RifleRow& rifle);      // " $4,000"; empty for the free rifle

}  // namespace rl::menus
