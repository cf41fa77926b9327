/*
 * Draws the game's random numbers from one shared engine and maps them to ranges, rotations and
 * points by its own arithmetic. Each draw moves the stream on, so adding or removing one changes
 * what later callers get for the same seed.
 */
#include "platform/core/random.h"

#include <cmath>

namespace rl::Random {

// Kept apart because the engine cannot give its seed back; it must match the engine's first seed.
static uint64_t g_seed = 1;
static std::mt19937_64 g_engine(1);

void Seed(uint64_t s) {
    g_seed = s;
    g_engine.seed(s);
}
uint64_t seed() {
    return g_seed;
}
std::mt19937_64& engine() {
    return g_engine;
}

uint64_t Below(std::mt19937_64& engine, uint64_t span) {
    // Draws past the last whole multiple of `span` would favour the low values: draw again.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x = engine();
    while (x >= limit) x = engine();
    // For span 10 the limit ends in 0, so the six top values are redrawn and each remainder is
    // equally likely.
    return x % span;
}

float Unit(std::mt19937& engine) {
    // An output of 2^31 shifts to 2^23 and gives 0.5; the largest gives just under 1.
    return static_cast<float>(engine() >> 8) * 0x1p-24f;
}

int Range(int lo, int hi) {
    // Returns without a draw, leaving the stream where it was.
    if (hi <= lo) return lo;
    // Widened first, as hi - lo can overflow an int. Range(3, 6) has span 3 and gives 3, 4 or 5.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(Below(g_engine, span)));
}

float Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * value();
}

float value() {
    // The 53 bits kept are rounded to a float, so the highest draws give exactly 1.
    return static_cast<float>(g_engine() >> 11) * (1.0f / 9007199254740991.0f);
}

Quat rotation() {
    // Uniform over all orientations (Shoemake).
    const float u1 = value(), u2 = value() * 6.2831853f, u3 = value() * 6.2831853f;
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return glm::normalize(Quat(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)));
}

Vec3 insideUnitSphere() {
    for (;;) {
        Vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        // About 52% of the cube's points lie in the sphere, so the number of draws varies.
        if (glm::dot(p, p) <= 1) return p;
    }
}

Vec2 insideUnitCircle() {
    for (;;) {
        Vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (glm::dot(p, p) <= 1) return p;
    }
}

}  // namespace rl::Random
