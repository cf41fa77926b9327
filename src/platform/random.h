#pragma once
// Seeded random numbers, one stream for the whole game so a run repeats for a given seed.
#include <cstdint>
#include <random>

#include "platform/math.h"

namespace rl::Random {

void Seed(uint64_t seed);
uint64_t seed();
int Range(int minInclusive, int maxExclusive);  // max <= min gives min
float Range(float minInclusive, float maxInclusive);
float value();  // 0..1
Quat rotation();
Vec3 insideUnitSphere();
Vec2 insideUnitCircle();
std::mt19937_64& engine();

}  // namespace rl::Random
