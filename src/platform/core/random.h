#pragma once
// Seeded random numbers, one stream for the whole game so a run repeats for a given seed. The
// engines' raw output is fixed by the language for every standard library, but the standard
// distributions are not (a phone's library maps the same output to other numbers), so ranges are
// mapped here by our own arithmetic and a seed plays the same on every platform.
#include <cstdint>
#include <random>

#include "platform/core/math.h"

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

// An even pick in [0, span) from a 64-bit engine, with no bias for any span (span >= 1).
uint64_t Below(std::mt19937_64& engine, uint64_t span);
// [0, 1) from the top 24 bits of a 32-bit engine's output: every float it gives is exact.
float Unit(std::mt19937& engine);
// [lo, hi) from a 32-bit engine, for the scenery and art the content builders scatter.
inline float Between(std::mt19937& engine, float lo, float hi) {
    return lo + (hi - lo) * Unit(engine);
}

}  // namespace rl::Random
