/*
 * Holds the figures of the seven rifles in one constant table and hands them out by rifle number.
 * A row's position is its number minus 1, so the order of the rows is part of the data: swapping
 * two rows would give a player's stored "Gun" the figures of another rifle. The two lookups differ
 * in how they treat a number outside the range: FindRifle answers null, while Rifle takes the
 * nearest end of the table. Callers receive a view, pointer or reference into the table itself,
 * not a copy, and it stays valid while the program runs.
 */
#include "state/rifle_table.h"

#include <algorithm>
#include <array>

namespace rl {

namespace {
// Finishes the rows below share, so changing one recolours each rifle that names it: kBlued is the
// metal of rifles 1 and 2, kGunmetal that of 5 and 7. A colour that one rifle alone uses may also
// stand directly in its row, as the dark furniture of rifle 3 does.
const Color kBlued = Color::Rgb(34, 38, 48);
const Color kSteel = Color::Rgb(92, 94, 98);
const Color kWalnut = Color::Rgb(104, 62, 32);
const Color kBirch = Color::Rgb(156, 104, 60);
const Color kTan = Color::Rgb(170, 146, 104);
const Color kOlive = Color::Rgb(74, 88, 60);
// Serves both as metal (rifles 4 and 6) and as accent (rifles 3, 4 and 5); on rifle 4 it is both,
// so only the tan furniture stands out there.
const Color kBlack = Color::Rgb(28, 28, 30);
const Color kGunmetal = Color::Rgb(56, 63, 74);
const Color kBrass = Color::Rgb(196, 160, 80);

// A field left out takes its default from the struct: rifle 1 names no price, so it costs 0 and
// counts as owned, and a row without an action is a bolt action. The fields must be written in the
// order the struct declares them. Raising kRifleCount without adding a row is still valid C++ and
// leaves a last rifle with a null model and zero figures, whereas a row too many does not compile.
// The model names look like the bought keys ("Gun2") but name objects, not preferences.
const std::array<RifleRow, kRifleCount> kRifles{{
    // A bolt-action hunting rifle: walnut sporter stock, slim barrel, short scope.
    {.name = Txt::kRifle1,
     .model = "Gun1",
     .magnification = 2,
     .power = 65,
     .rounds = 1,
     .stability = 10,
     .forceShoot = 300,
     .hitForce = 200,
     .firstRaylength = 1000,
     .kick = 10,
     .recoil = 1.0f,
     .look = {.barrelLength = 0.62f,
              .barrelRadius = 0.011f,
              .muzzle = Muzzle::Crown,
              .stock = Stock::Sporter,
              .stockLength = 0.36f,
              .scopeLength = 0.28f,
              .scopeRadius = 0.019f,
              .objectiveRadius = 0.026f,
              .metal = kBlued,
              .furniture = kWalnut,
              .accent = kBrass}},
    // A semi-automatic with a long scope on a birch thumbhole stock.
    {.name = Txt::kRifle2,
     .model = "Gun2",
     .price = 4000,
     .magnification = 4,
     .power = 65,
     .rounds = 2,
     .stability = 15,
     .forceShoot = 400,
     .hitForce = 250,
     .firstRaylength = 1200,
     .kick = 9,
     .recoil = 0.8f,
     .action = RifleAction::Semi,
     .look = {.barrelLength = 0.70f,
              .barrelRadius = 0.012f,
              .muzzle = Muzzle::FlashHider,
              .stock = Stock::Thumbhole,
              .stockLength = 0.34f,
              .scopeLength = 0.42f,
              .scopeRadius = 0.018f,
              .objectiveRadius = 0.028f,
              .magazine = 1,
              .metal = kBlued,
              .furniture = kBirch,
              .accent = kSteel}},
    // A heavy magnum: thick barrel with a brake, dark walnut, a big objective.
    {.name = Txt::kRifle3,
     .model = "Gun3",
     .price = 6000,
     .magnification = 6,
     .power = 70,
     .rounds = 3,
     .stability = 25,
     .forceShoot = 500,
     .hitForce = 300,
     .firstRaylength = 1400,
     .kick = 14,
     .recoil = 1.5f,
     .look = {.barrelLength = 0.66f,
              .barrelRadius = 0.017f,
              .muzzle = Muzzle::Brake,
              .stock = Stock::Sporter,
              .stockLength = 0.38f,
              .scopeLength = 0.34f,
              .scopeRadius = 0.022f,
              .objectiveRadius = 0.036f,
              .metal = kSteel,
              .furniture = Color::Rgb(70, 40, 22),
              .accent = kBlack}},
    // A tactical carbine: short barrel, rail, pistol grip, tube stock, curved magazine.
    {.name = Txt::kRifle4,
     .model = "Gun4",
     .price = 8000,
     .magnification = 6,
     .power = 85,
     .rounds = 4,
     .stability = 25,
     .forceShoot = 800,
     .hitForce = 350,
     .firstRaylength = 1500,
     .kick = 8,
     .recoil = 0.7f,
     .action = RifleAction::Semi,
     .look = {.barrelLength = 0.46f,
              .barrelRadius = 0.012f,
              .muzzle = Muzzle::FlashHider,
              .stock = Stock::Tactical,
              .stockLength = 0.30f,
              .scopeLength = 0.24f,
              .scopeRadius = 0.019f,
              .objectiveRadius = 0.026f,
              .magazine = 2,
              .rail = true,
              .metal = kBlack,
              .furniture = kTan,
              .accent = kBlack}},
    // A compact scout: short barrel, scope forward of the action, olive polymer.
    {.name = Txt::kRifle5,
     .model = "Gun5",
     .price = 10000,
     .magnification = 8,
     .power = 100,
     .rounds = 8,
     .stability = 20,
     .forceShoot = 1200,
     .hitForce = 400,
     .firstRaylength = 1700,
     .kick = 9,
     .recoil = 0.8f,
     .look = {.barrelLength = 0.48f,
              .barrelRadius = 0.012f,
              .muzzle = Muzzle::Crown,
              .stock = Stock::Sporter,
              .stockLength = 0.32f,
              .scopeLength = 0.26f,
              .scopeRadius = 0.017f,
              .objectiveRadius = 0.024f,
              .scopeForward = 0.16f,
              .magazine = 1,
              .metal = kGunmetal,
              .furniture = kOlive,
              .accent = kBlack}},
    // A heavy-barrel rifle: bull barrel, bipod, cheek rest, big scope.
    {.name = Txt::kRifle6,
     .model = "Gun6",
     .price = 12000,
     .magnification = 10,
     .power = 105,
     .rounds = 6,
     .stability = 35,
     .forceShoot = 1500,
     .hitForce = 500,
     .firstRaylength = 2000,
     .kick = 12,
     .recoil = 1.2f,
     .look = {.barrelLength = 0.74f,
              .barrelRadius = 0.021f,
              .muzzle = Muzzle::Brake,
              .stock = Stock::Thumbhole,
              .stockLength = 0.40f,
              .scopeLength = 0.38f,
              .scopeRadius = 0.023f,
              .objectiveRadius = 0.034f,
              .magazine = 1,
              .bipod = true,
              .metal = kBlack,
              .furniture = Color::Rgb(46, 46, 44),
              .accent = kSteel}},
    // A long-range rifle: long suppressed barrel, skeleton chassis, large turreted scope.
    {.name = Txt::kRifle7,
     .model = "Gun7",
     .price = 15000,
     .magnification = 12,
     .power = 130,
     .rounds = 10,
     .stability = 50,
     .forceShoot = 2000,
     .hitForce = 650,
     .firstRaylength = 2500,
     .kick = 11,
     .recoil = 1.1f,
     .look = {.barrelLength = 0.86f,
              .barrelRadius = 0.015f,
              .muzzle = Muzzle::Suppressor,
              .stock = Stock::Chassis,
              .stockLength = 0.42f,
              .scopeLength = 0.46f,
              .scopeRadius = 0.025f,
              .objectiveRadius = 0.040f,
              .magazine = 1,
              .bipod = true,
              .rail = true,
              .metal = kGunmetal,
              .furniture = Color::Rgb(40, 44, 50),
              .accent = Color::Rgb(160, 60, 40)}},
}};
}  // namespace

// The row count is part of the span's type, so a caller's loop bound is known when the game is
// built. Index 0 of the view is rifle 1.
std::span<const RifleRow, kRifleCount> Rifles() {
    return kRifles;
}

// The range is tested before 1 is taken off, so no bad number ever becomes an index: 7 gives row
// 6, while 0 and 8 give null. The caller must check for null before reading the row.
const RifleRow* FindRifle(int number) {
    return number >= 1 && number <= kRifleCount ? &kRifles[static_cast<size_t>(number - 1)] : nullptr;
}

// Clamping comes before the subtraction, so the index stays within 0 to 6 for every int: 0 gives
// rifle 1 and 9 gives rifle 7. The caller cannot tell that a number was replaced; use FindRifle
// where that matters.
const RifleRow& Rifle(int number) {
    return kRifles[static_cast<size_t>(std::clamp(number, 1, kRifleCount) - 1)];
}

}  // namespace rl
