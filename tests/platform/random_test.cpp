// The game's random numbers: a seed gives the same numbers with every standard library, because the
// engine's raw output is fixed by the language and the ranges are mapped by our own arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <set>
#include <vector>

#include "platform/core/random.h"

using namespace rl;

namespace {

TEST(Random, ASeedGivesTheSameFirstNumbersEverywhere) {
    // The language fixes this engine's output: its 10000th number for the default seed.
    std::mt19937_64 reference;
    reference.discard(9999);
    ASSERT_EQ(reference(), 9981545732273789042ull);

    Random::Seed(20261224);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{93, 30, 61, 92, 98, 59, 97, 62}));
    std::vector<int> signs;
    for (int i = 0; i < 8; ++i) signs.push_back(Random::Range(-10, 10));
    EXPECT_EQ(signs, (std::vector<int>{-1, -5, -5, -5, -4, 4, 1, 8}));
    EXPECT_FLOAT_EQ(Random::value(), 0.520330191f);
    EXPECT_FLOAT_EQ(Random::Range(2.f, 5.f), 4.75665569f);

    std::mt19937 scenery(61);
    std::vector<float> units;
    for (int i = 0; i < 4; ++i) units.push_back(Random::Unit(scenery));
    EXPECT_EQ(units, (std::vector<float>{0.824469447f, 0.862431407f, 0.181349695f, 0.0691819191f}));
}

TEST(Random, WholeNumberRangesKeepTheirBounds) {
    const struct {
        int lo, hi;  // hi is excluded
        std::set<int> seen;
    } cases[] = {
        {0, 1, {0}},
        {5, 5, {5}},  // an empty range gives its start
        {7, 3, {7}},
        {-2, 2, {-2, -1, 0, 1}},
        {INT_MAX - 1, INT_MAX, {INT_MAX - 1}},
    };
    Random::Seed(3);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(Random::Range(c.lo, c.hi));
        EXPECT_EQ(seen, c.seen) << c.lo << ".." << c.hi;
    }
    // The widest range spans both signs and stays inside.
    bool below = false, above = false;
    for (int i = 0; i < 64; ++i) {
        const int v = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        (v < 0 ? below : above) = true;
    }
    EXPECT_TRUE(below && above);
}

TEST(Random, UnitStaysBelowOneAndFillsTheRange) {
    std::mt19937 g(5);
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        const float u = Random::Unit(g);
        ASSERT_GE(u, 0.f);
        ASSERT_LT(u, 1.f);
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

}  // namespace
