/*
 * Keeps one constant table of rifle figures and turns a row's fields into the words shown on
 * screen; the functions hold no state, so a caller takes the table, picks a row and passes it on.
 */
#include "menus/gun_catalogue.h"

namespace rl::menus {
namespace {

// The position is the rifle's identity, as no row stores its number: rifle 5 is index 4, with 8
// rounds and price 10000. Reordering rows would renumber the rifles.
const std::array<RifleEntry, kRifleCount> kRifles{{
    {.name = Txt::kRifle1, .zoom = "2 x", .power = "65", .rounds = 1, .stability = 10, .price = 0},
    {.name = Txt::kRifle2, .zoom = "4 x", .power = "65", .rounds = 2, .stability = 15, .price = 4000},
    {.name = Txt::kRifle3, .zoom = "6 x", .power = "70", .rounds = 3, .stability = 25, .price = 6000},
    {.name = Txt::kRifle4, .zoom = "6 x", .power = "85", .rounds = 4, .stability = 25, .price = 8000},
    {.name = Txt::kRifle5, .zoom = "8 x", .power = "100", .rounds = 8, .stability = 20, .price = 10000},
    {.name = Txt::kRifle6, .zoom = "10 x", .power = "105", .rounds = 6, .stability = 35, .price = 12000},
    {.name = Txt::kRifle7, .zoom = "12 x", .power = "130", .rounds = 10, .stability = 50, .price = 15000},
}};

}  // namespace

const std::array<RifleEntry, kRifleCount>& GunCatalogue() {
    return kRifles;
}

std::string_view NameOf(const RifleEntry& rifle) {
    return Text(rifle.name);
}

std::string CapacityOf(const RifleEntry& rifle) {
    return Count(Txt::kBullets, rifle.rounds);
}

std::string StabilityOf(const RifleEntry& rifle) {
    return Text(Txt::kMetres, {{"metres", Number(rifle.stability)}});
}

// The sign of the price picks the case: 4000 is formatted, 0 yields no text.
std::string PriceOf(const RifleEntry& rifle) {
    return rifle.price > 0 ? " $" + Number(rifle.price) : std::string();
}

}  // namespace rl::menus
