// Every map built from its definition stays within the frame budget: from each level's stand (family
// and career), the view swept all round at the open sight and through the scope's zoom, with the
// level's animals awake.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/maps/map_catalogue.h"
#include "content/scenes.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/render/render_plan.h"
#include "platform/store/prefs.h"
#include "state/level_table.h"
#include "state/mission_state.h"

namespace rl::test {
namespace {

constexpr int kTriangleBudget = 60000;
constexpr int kDrawBudget = 200;

struct Worst {
    int triangles = 0, draws = 0;
    float yaw = 0, pitch = 0, fov = 0;
};

// The densest view of the scene as it stands, turned from where the main camera is.
Worst SweepViews(Runtime& rt) {
    Camera* cam = Camera::main();
    Worst worst;
    if (!cam) return worst;
    FramePlan plan;
    for (float yaw = 0; yaw < 360; yaw += 15)
        for (float pitch : {-8.f, 0.f, 6.f})
            for (float fov : {60.f, 25.f, 8.f}) {  // bare eye and the scope's zoom steps
                cam->transform().SetRotation(math::Euler(pitch, yaw, 0));
                cam->fieldOfView = fov;
                PlanFrame(rt, 1280, 720, plan);
                if (plan.triangles > worst.triangles) worst = {plan.triangles, worst.draws, yaw, pitch, fov};
                worst.draws = std::max(worst.draws, plan.draws);
            }
    return worst;
}

class MapBudget : public ::testing::TestWithParam<std::string_view> {};

TEST_P(MapBudget, DensestViewOfEveryLevelStaysWithinBudget) {
    const std::string_view scene = GetParam();
    // The family's levels and the career's: a map only the career plays has no family level.
    std::vector<const LevelRecord*> levels = LevelsOn(scene);
    for (const LevelRecord* l : LevelsOn(scene, Task::Career)) levels.push_back(l);
    ASSERT_FALSE(levels.empty());
    for (const LevelRecord* level : levels) {
        Prefs::SetCurrent(Prefs::InMemory());
        ResetMissionState();
        Runtime rt;
        GuiSystem::Install(rt);
        rt.Get<Input>().SetScreenSize(1280, 720);
        RegisterGameScenes(rt);
        PlayerPrefs::SetInt(level->flag, 1);
        rt.LoadScene(std::string(scene));
        rt.Step(1.f / 60.f);
        const Worst w = SweepViews(rt);
        ASSERT_GT(w.triangles, 0) << level->flag << ": nothing drawn";
        EXPECT_LE(w.triangles, kTriangleBudget)
            << level->flag << " facing " << w.yaw << " pitch " << w.pitch << " at " << w.fov << " degrees";
        EXPECT_LE(w.draws, kDrawBudget) << level->flag;
        const std::string key =
            std::string(level->task == Task::Career ? "career_" : "") + std::string(level->flag);
        RecordProperty(key + "_triangles", w.triangles);
        RecordProperty(key + "_draws", w.draws);
    }
}

std::vector<std::string_view> BuiltMaps() {
    std::vector<std::string_view> out;
    for (const content::MapRow& row : content::MapCatalogue()) out.push_back(row.scene);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Maps, MapBudget, ::testing::ValuesIn(BuiltMaps()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace rl::test
