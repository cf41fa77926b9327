/*
 * Turns one rifle row into the short strings a shop screen prints, each function reading its own
 * field and keeping no state.
 */
#include "menus/shop_figures.h"

namespace rl::menus {

std::string_view NameOf(const RifleRow& rifle) {
    return Text(rifle.name);
}

// The cast drops any fraction: a magnification of 2.5 reads "2 x".
std::string ZoomOf(const RifleRow& rifle) {
    return std::to_string(static_cast<int>(rifle.magnification)) + " x";
}

std::string PowerOf(const RifleRow& rifle) {
    return std::to_string(rifle.power);
}

std::string CapacityOf(const RifleRow& rifle) {
    return Count(Txt::kBullets, rifle.rounds);
}

std::string StabilityOf(const RifleRow& rifle) {
    return Text(Txt::kMetres, {{"metres", Number(rifle.stability)}});
}

std::string PriceOf(const RifleRow& rifle) {
    return rifle.price > 0 ? " $" + Number(rifle.price) : std::string();
}

}  // namespace rl::menus
