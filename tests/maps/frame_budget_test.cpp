// Each level of each built map, played from its stand with its own animals awake, the view swept
// round at the open sight and through the scope's zoom: the densest view stays within the frame
// budget of 60,000 triangles and 200 draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "content/maps/map_catalogue.h"
#include "content/scenes.h"
#include "platform/gui_system.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/render_plan.h"
#include "platform/runtime.h"
#include "state/level_table.h"
#include "state/mission_state.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

class FrameBudget : public ::testing::TestWithParam<content::MapRow> {};

TEST_P(FrameBudget, DensestViewOfEveryLevelStaysWithinBudget) {
    const std::string_view scene = GetParam().scene;
    int worstTriangles = 0, worstDraws = 0;
    std::string worstView;
    FramePlan plan;
    for (const LevelRecord* level : LevelsOn(scene)) {
        Prefs::SetCurrent(Prefs::InMemory());
        ResetMissionState();
        for (std::string_view f : FamilyFlagGroup(scene)) PlayerPrefs::SetInt(f, f == level->flag ? 1 : 0);
        Runtime rt;
        GuiSystem::Install(rt);
        rt.Get<Input>().SetScreenSize(1280, 720);
        RegisterGameScenes(rt);
        rt.LoadScene(std::string(scene));
        rt.Step(1.f / 60.f);
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr) << level->flag;
        const Vec3 eye = cam->transform().position();
        for (int yaw = 0; yaw < 360; yaw += 30)
            for (float fov : {60.f, 25.f, 8.f}) {  // bare eye and the scope's zoom steps
                cam->transform().SetPosition(eye);
                cam->transform().SetRotation(math::Euler(4, static_cast<float>(yaw), 0));
                cam->fieldOfView = fov;
                PlanFrame(rt, 1280, 720, plan);
                if (plan.triangles > worstTriangles)
                    worstView = std::string(level->flag) + " yaw " + std::to_string(yaw) + " fov " +
                                std::to_string(static_cast<int>(fov));
                worstTriangles = std::max(worstTriangles, plan.triangles);
                worstDraws = std::max(worstDraws, plan.draws);
            }
    }
    RecordProperty("worstTriangles", worstTriangles);
    RecordProperty("worstDraws", worstDraws);
    std::printf("%s: densest %d triangles (%s), most draws %d\n", std::string(scene).c_str(), worstTriangles,
                worstView.c_str(), worstDraws);
    EXPECT_LE(worstTriangles, 60000) << worstView;
    EXPECT_LE(worstDraws, 200);
}

INSTANTIATE_TEST_SUITE_P(BuiltMaps, FrameBudget, ::testing::ValuesIn(content::MapCatalogue()),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace rl::test
