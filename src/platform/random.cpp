/*
 * Draws all values from one shared engine, so each draw advances the same sequence and the order
 * of calls decides the results.
 */
#include "platform/random.h"

#include <cmath>

namespace rl::Random {

static uint64_t g_seed = 1;
static std::mt19937_64 g_engine(1);

void Seed(uint64_t s) {
    g_seed = s;
    g_engine.seed(s);
}
uint64_t seed() { return g_seed; }
std::mt19937_64& engine() { return g_engine; }

int Range(int lo, int hi) {
    // An empty range returns lo without a draw, so the sequence stays put; Range(0, 3) gives 0, 1
    // or 2.
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(g_engine);
}

float Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * value();
}

// Keeps the top 53 bits; as floats, the largest values and the divisor both round to 2^53, so
// exactly 1 can come out.
float value() { return static_cast<float>(g_engine() >> 11) * (1.0f / 9007199254740991.0f); }

Quat rotation() {
    // Uniform over all orientations (Shoemake).
    const float u1 = value(), u2 = value() * 6.2831853f, u3 = value() * 6.2831853f;
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return glm::normalize(Quat(a * std::cos(u2), a * std::sin(u2), b * std::sin(u3), b * std::cos(u3)));
}

Vec3 insideUnitSphere() {
    for (;;) {
        Vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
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
