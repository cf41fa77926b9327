// The distance from a point to a path and how far along the path its nearest point lies: the scenery
// keeps clear of tracks and streams by it, so a segment skipped wrongly (the nearest one on a leg that
// comes back, or far down a long path) would plant trees on them.
#include <gtest/gtest.h>

#include <vector>

#include "content/kit/ribbon.h"

namespace rl::test {
namespace {

// A U of 1 m segments: east 100 m, north 20 m, back west 100 m.
std::vector<Vec2> UPath() {
    std::vector<Vec2> path;
    for (int x = 0; x <= 100; ++x) path.push_back({x, 0});
    for (int z = 1; z <= 20; ++z) path.push_back({100, z});
    for (int x = 99; x >= 0; --x) path.push_back({x, 20});
    return path;
}

struct PathCase {
    const char* what;
    Vec2 p;
    float distance, along;
};

const PathCase kCases[] = {
    {"beside the first leg", {50.5f, -10}, 10, 50.5f},
    {"inside the U, nearer the way back", {10.25f, 17}, 3, 209.75f},
    {"beyond the bend", {110, 7.5f}, 10, 107.5f},
    {"before the start", {-30, -40}, 50, 0},
    {"past the end, far off", {-300, 420}, 500, 220},
    {"on the path", {100, 12}, 0, 112},
};

TEST(PathDistance, NearestPointAndHowFarAlong) {
    const std::vector<Vec2> path = UPath();
    for (const PathCase& c : kCases) {
        float along = -1;
        EXPECT_NEAR(content::DistanceToPath(path, c.p, &along), c.distance, 1e-3f) << c.what;
        EXPECT_NEAR(along, c.along, 1e-3f) << c.what;
    }
}

TEST(PathDistance, SinglePointAndEmptyPath) {
    const Vec2 one[] = {{3, 4}};
    EXPECT_FLOAT_EQ(content::DistanceToPath(one, {0, 0}), 5);
    EXPECT_GT(content::DistanceToPath(std::span<const Vec2>{}, {0, 0}), 1e30f);
}

}  // namespace
}  // namespace rl::test
