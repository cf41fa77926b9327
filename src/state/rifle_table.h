#pragma once
// The shop's rifles, one row each: what the shop shows and charges, how its bullet flies, how many
// cartridges a bolt cycle readies, how it kicks and how its model is built. The shooting, the shop, its
// adverts and the models all read these rows by the rifle's number; nothing else keeps a rifle's facts.
#include <span>

#include "platform/core/math.h"
#include "platform/text/text.h"

namespace rl {

// The shop's rifles are numbered 1 to this.
inline constexpr int kRifleCount = 7;

enum class RifleAction { Bolt, Semi };  // a turned bolt handle, or a straight-pull charging handle
enum class Stock { Sporter, Thumbhole, Tactical, Chassis };
enum class Muzzle { Crown, Brake, FlashHider, Suppressor };

// How the model is built.
struct RifleLook {
    float barrelLength, barrelRadius;
    Muzzle muzzle;
    Stock stock;
    float stockLength;
    float scopeLength, scopeRadius, objectiveRadius;
    float scopeForward = 0;  // a scout scope sits ahead of the action
    int magazine = 0;        // 0: internal (floorplate), 1: box, 2: curved
    bool bipod = false, rail = false;
    Color metal, furniture, accent;
};

struct RifleRow {
    Txt name;
    const char* model;  // the object name in the look rig ("Gun1" ...)
    int price = 0;      // 0: always owned
    // The scope's full power: the shop's zoom figure and the last scope step.
    float magnification;
    int power;      // the shop's power figure
    int rounds;     // cartridges a bolt cycle makes ready: the shop's capacity
    int stability;  // the shop's figure, in metres
    // The bullet: its launch force, the push it gives what it strikes, and how far its first look
    // along the view reaches.
    float forceShoot;
    int hitForce;
    float firstRaylength;
    float kick;    // recoil of the view in degrees (the rifle's KickPower)
    float recoil;  // how hard the model jumps in its shot clip (1 = a standard rifle)
    RifleAction action = RifleAction::Bolt;
    RifleLook look;
    // How long the model shows on the shop's stand, in metres: its size there, whatever the hunt's
    // model measures.
    float standLength;
};

// Rifle 1 first.
std::span<const RifleRow, kRifleCount> Rifles();
// Rifle `number`; null outside 1 to kRifleCount (a stored "Gun" can hold anything).
const RifleRow* FindRifle(int number);
// Rifle `number`, clamped to 1 to kRifleCount.
const RifleRow& Rifle(int number);

}  // namespace rl
