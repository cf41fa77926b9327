#include "content/rifles/rifle_catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rl::content {

namespace {
const Color kBlued = Color::Rgb(34, 38, 48);
const Color kSteel = Color::Rgb(92, 94, 98);
const Color kWalnut = Color::Rgb(104, 62, 32);
const Color kBirch = Color::Rgb(156, 104, 60);
const Color kTan = Color::Rgb(170, 146, 104);
const Color kOlive = Color::Rgb(74, 88, 60);
const Color kBlack = Color::Rgb(28, 28, 30);
const Color kGunmetal = Color::Rgb(56, 63, 74);
const Color kBrass = Color::Rgb(196, 160, 80);

const std::array<RifleStats, kRifleCount> kRifles{{
    // A bolt-action hunting rifle: walnut sporter stock, slim barrel, short scope.
    {"Gun1",
     2,
     10,
     1.0f,
     Action::Bolt,
     {0.62f, 0.011f, Muzzle::Crown, Stock::Sporter, 0.36f, 0.28f, 0.019f, 0.026f, 0, 0, false, false, kBlued,
      kWalnut, kBrass}},
    // A semi-automatic with a long scope on a birch thumbhole stock.
    {"Gun2",
     4,
     9,
     0.8f,
     Action::Semi,
     {0.70f, 0.012f, Muzzle::FlashHider, Stock::Thumbhole, 0.34f, 0.42f, 0.018f, 0.028f, 0, 1, false, false,
      kBlued, kBirch, kSteel}},
    // A heavy magnum: thick barrel with a brake, dark walnut, a big objective.
    {"Gun3",
     6,
     14,
     1.5f,
     Action::Bolt,
     {0.66f, 0.017f, Muzzle::Brake, Stock::Sporter, 0.38f, 0.34f, 0.022f, 0.036f, 0, 0, false, false, kSteel,
      Color::Rgb(70, 40, 22), kBlack}},
    // A tactical carbine: short barrel, rail, pistol grip, tube stock, curved magazine.
    {"Gun4",
     6,
     8,
     0.7f,
     Action::Semi,
     {0.46f, 0.012f, Muzzle::FlashHider, Stock::Tactical, 0.30f, 0.24f, 0.019f, 0.026f, 0, 2, false, true,
      kBlack, kTan, kBlack}},
    // A compact scout: short barrel, scope forward of the action, olive polymer.
    {"Gun5",
     8,
     9,
     0.8f,
     Action::Bolt,
     {0.48f, 0.012f, Muzzle::Crown, Stock::Sporter, 0.32f, 0.26f, 0.017f, 0.024f, 0.16f, 1, false, false,
      kGunmetal, kOlive, kBlack}},
    // A heavy-barrel rifle: bull barrel, bipod, cheek rest, big scope.
    {"Gun6",
     10,
     12,
     1.2f,
     Action::Bolt,
     {0.74f, 0.021f, Muzzle::Brake, Stock::Thumbhole, 0.40f, 0.38f, 0.023f, 0.034f, 0, 1, true, false, kBlack,
      Color::Rgb(46, 46, 44), kSteel}},
    // A long-range rifle: long suppressed barrel, skeleton chassis, large turreted scope.
    {"Gun7",
     12,
     11,
     1.1f,
     Action::Bolt,
     {0.86f, 0.015f, Muzzle::Suppressor, Stock::Chassis, 0.42f, 0.46f, 0.025f, 0.040f, 0, 1, true, true,
      kGunmetal, Color::Rgb(40, 44, 50), Color::Rgb(160, 60, 40)}},
}};
}  // namespace

const RifleStats& Rifle(int number) {
    return kRifles[static_cast<size_t>(std::clamp(number, 1, kRifleCount) - 1)];
}

float ScopeFieldOfView(float magnification) {
    const float half = std::tan(kViewFieldOfView * 0.5f * math::kDeg2Rad) / std::max(1.f, magnification);
    return 2 * std::atan(half) * math::kRad2Deg;
}

std::vector<float> ZoomFOVLists(int number) {
    const float m = Rifle(number).magnification;
    const float halfway = (1 + m) / 2;
    return {ScopeFieldOfView(1), ScopeFieldOfView(1 + (halfway - 1) / 3),
            ScopeFieldOfView(1 + (halfway - 1) * 2 / 3), ScopeFieldOfView(halfway), ScopeFieldOfView(m)};
}

}  // namespace rl::content
