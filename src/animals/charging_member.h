#pragma once
// What sets the wandering and charging animals apart: one row each, read by charging_animal.cpp.
#include <array>

#include "animals/animal_core.h"
#include "animals/controller_names.h"

namespace rl {

// How the animal answers the hunter's shots.
enum class ChargeRule {
    None,      // keeps wandering (the rabbit)
    Straight,  // charges within chargeRange, bites within biteRange (BearEnemy1)
    Approach,  // within chargeRange runs to an attack point, then the fifth, then at the hunter (BearEnemy)
};

struct ChargingMember {
    const char* className;
    const char* wanderClip = "walk";
    ChargeRule charge = ChargeRule::None;
    bool snaps = true;      // its model's feet are kept on the terrain
    float chargeRange = 0;  // the hunter nearer than this (after the first shot) draws the charge
    float biteRange = 0;    // at this distance or nearer it bites (BearEnemy: the fatal bite)
    const char* biteClip = "2LegsBiteAttack";
    float drain = 0;           // Straight: health per bite frame, at 60 frames per second
    float killDelay = 0;       // Approach: a bite ends the hunt this long after, unless the bear dies
    float pointRunSpeed = 0;   // Approach: to the attack points
    float playerRunSpeed = 0;  // Approach: at the hunter
    DeathRow death;
};

inline constexpr ChargingMember kBearEnemy{
    .className = controllers::BearEnemy,
    .charge = ChargeRule::Approach,
    .chargeRange = 80,
    .biteRange = 3,
    .killDelay = 2,
    .pointRunSpeed = 4,
    .playerRunSpeed = 6,
    // A threat, not a quarry: its death counts toward nothing and makes no sound.
    .death = {.clip = "die", .counter = KillCounter::None, .sound = false},
};

inline constexpr ChargingMember kBearEnemy1{
    .className = controllers::BearEnemy1,
    .charge = ChargeRule::Straight,
    .chargeRange = 50,
    .biteRange = 5,
    .drain = 0.8f,
    .death = {.clip = "4LegsDeath"},
};

inline constexpr ChargingMember kRabbitWander{
    .className = controllers::Rabbit_Controller,
    .wanderClip = "run",
    .death = {.clip = "death"},
};

inline constexpr std::array<const ChargingMember*, 3> kChargingMembers = {&kBearEnemy, &kBearEnemy1,
                                                                          &kRabbitWander};

}  // namespace rl
