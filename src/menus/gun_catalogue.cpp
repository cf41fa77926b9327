/*
 * A fixed table of what the shop shows and charges, handed out by reference so that callers share
 * one copy.
 */
#include "menus/gun_catalogue.h"

namespace rl::menus {
namespace {

// The label is what the player reads and the number is what is charged, so a price change must
// alter both.
const std::array<RifleEntry, kRifleCount> kRifles{{
    {"M 24 - Bolt Action", "2 x", "65", "1 Bullet", "10 m", "", 0},
    {"Dragunov 2015", "4 x", "65", "2 Bullet", "15 m", " $4000", 4000},
    {"Magnum - Hunter's Edition", "6 x", "70", "3 Bullet", "25 m", " $6000", 6000},
    {"Scar 35 MOD", "6 x", "85", "4 Bullet", "25 m", " $8000", 8000},
    {"Scout SSG 07", "8 x", "100", "8 Bullet", "20 m", " $10000", 10000},
    {"Badger - Hunter's Riffle", "10 x", "105", "6 Bullet", "35 m", " $12000", 12000},
    {"AR 25 - Eliminator Edition", "12 x", "130", "10 Bullet", "50 m", " $15000", 15000},
}};

}  // namespace

const std::array<RifleEntry, kRifleCount>& GunCatalogue() {
    return kRifles;
}

}  // namespace rl::menus
