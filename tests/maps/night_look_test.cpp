// The night maps under their night look: the night sky and the night levels' ambient with the main
// light off, a low moon whose light still picks out the land, a dark haze; and
// the predators of the woods, once alarmed, run down a hunter who does not shoot them.
#include <gtest/gtest.h>

#include "animals/map_hunt_fixture.h"
#include "levels/map_look.h"
#include "platform/render/render.h"
#include "platform/render/render_plan.h"
#include "state/level_table.h"

namespace rl::test {
namespace {

class NightLook : public MapHunt, public ::testing::WithParamInterface<std::string_view> {};

TEST_P(NightLook, MoonlitNightWithTheMainLightOff) {
    for (const LevelRecord* level : LevelsOn(GetParam())) {
        SCOPED_TRACE(std::string(level->flag));
        ASSERT_EQ(level->look, Look::Night);
        Choose(*level);
        const RenderSettings& rs = rt.Get<RenderSettings>();
        EXPECT_TRUE(rs.skybox.night);
        EXPECT_GT(rs.skybox.GetFloat("_Stars"), 0);
        EXPECT_EQ(rs.ambientLight, kNightAmbient);
        ASSERT_TRUE(rt.Find("Sun") == nullptr || !rt.Find("Sun")->activeInHierarchy());
        // A dark haze, so far woods stand as silhouettes against the sky.
        EXPECT_TRUE(rs.fog);
        EXPECT_LT(rs.fogColor.r + rs.fogColor.g + rs.fogColor.b, 0.4f);

        FramePlan plan;
        PlanFrame(rt, 1280, 720, plan);
        // The moon lights the land from where it stands in the sky, low: ahead of the hunter over
        // the lake, over his shoulder in the woods, where it lights the animals' faces and eyes.
        const Vec3 toMoon = -plan.sunDirection;
        EXPECT_GT(plan.sunColor.r + plan.sunColor.g + plan.sunColor.b, 1);
        EXPECT_GT(toMoon.y, 0.15f);
        EXPECT_LT(toMoon.y, 0.6f);
        EXPECT_GT(glm::dot(math::Normalized(rs.skybox.sunDirection), toMoon), 0.999f);
    }
}

INSTANTIATE_TEST_SUITE_P(NightMaps, NightLook, ::testing::Values(scenes::Level1, scenes::Level2),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(MapHunt, WoodsWolvesRunDownAHunterWhoFiresOnceAndNoMore) {
    Choose(FamilyLevel(Animal::Wolf, 8));
    // Start the hunt, then one touch of the fire picture with the rifle on the empty glade: the alarm
    // without a kill.
    ASSERT_TRUE(!Play(2, false));
    FireOnceAtNothing();
    ASSERT_TRUE(FPSInputController::firestatus);
    ASSERT_TRUE(Play(48, false));
    EXPECT_TRUE(GUI_Controller::missionfailed);
    EXPECT_LE(PlayerHealth::playerhealth, 0);
    EXPECT_EQ(DragonCounter::allKills(), 0);
    EXPECT_GT(rt.FindObjectOfType<GUI_Controller>()->timeCount, 0);  // the wolves, not the clock
    EXPECT_EQ(GUI_Controller::failreason, "KILLED BY A WOLF");
}

}  // namespace
}  // namespace rl::test
