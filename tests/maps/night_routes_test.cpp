// Every animal of the night maps keeps to ground the hunter can cover from his stand: its start, its
// patrol or circuit and its wander spots lie ahead of him within the turn of a drag, near enough for
// the scope and beyond the reach of his own feet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/maps/map_catalogue.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

constexpr float kMostOffAhead = 65;              // degrees either side of the stand's heading
constexpr float kNearest = 20, kFarthest = 220;  // beyond, the night haze takes a third of an animal

class NightRoutes : public ::testing::TestWithParam<std::string_view> {};

TEST_P(NightRoutes, EveryAnimalStaysAheadOfTheStandWithinScopeRange) {
    const auto map = content::MapOf(GetParam());
    ASSERT_TRUE(map);
    ASSERT_FALSE(map->stands.empty());
    const content::StandDef& stand = map->stands.front();
    const float r = stand.yaw * math::kDeg2Rad;
    const Vec2 ahead{std::sin(r), std::cos(r)};
    ASSERT_FALSE(map->animals.empty());
    for (const content::SlotDef& slot : map->animals) {
        SCOPED_TRACE(slot.name);
        std::vector<Vec3> places = slot.route.waypoints;
        places.insert(places.end(), slot.route.targets.begin(), slot.route.targets.end());
        places.push_back(slot.at);
        for (Vec3 p : places) {
            const Vec2 to = Vec2(p.x, p.z) - stand.at;
            const float distance = glm::length(to);
            EXPECT_GE(distance, kNearest) << p.x << "," << p.z;
            EXPECT_LE(distance, kFarthest) << p.x << "," << p.z;
            const float off =
                std::acos(std::clamp(glm::dot(to / distance, ahead), -1.f, 1.f)) * math::kRad2Deg;
            EXPECT_LE(off, kMostOffAhead) << p.x << "," << p.z;
        }
        // A predator's charge ends at the hunter's feet, near enough to bite.
        if (!slot.route.points.empty() && slot.controller == "Wolf_Controller") {
            const Vec3 last = slot.route.points.back();
            EXPECT_LT(glm::length(Vec2(last.x, last.z) - stand.at), 20);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NightMaps, NightRoutes, ::testing::Values(scenes::Level1, scenes::Level2),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace rl::test
