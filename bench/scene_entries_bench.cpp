#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "content/scenes.h"
#include "map_scene.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/render/window.h"
#include "platform/store/prefs.h"
#include "state/level_table.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

using namespace rl;

namespace {

double Since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Every scene entered once in one window, as a player first meets each (the goal: no frame over
// 150 ms at any scene change). Per scene: the load and first step (`build`: the scene's objects, its
// map, its pictures), the first frame drawn (`draw`: meshes and pictures uploaded, shaders met for the
// first time), and the longest of the ten frames after it (`after`; the main menu, met first, is
// given two seconds, as a player looks at it before the first tap). The process's caches fill as it
// goes, so only the first run in a process shows first entries (one size per run:
// --benchmark_filter=SceneEntries/2400x1080); `again` is a second entry of the same scene (build and
// draw), for the cost every later visit pays.
void BM_SceneEntries(benchmark::State& state, int width, int height) {
    auto window = bench::OpenWindow(state, width, height);
    if (!window) return;
    Runtime rt;
    Prefs::SetCurrent(Prefs::InMemory());
    ResetMissionState();
    GuiSystem::Install(rt);
    Input& input = rt.Get<Input>();
    input.SetScreenSize(window->width(), window->height());
    RegisterGameScenes(rt);
    PlayerPrefs::SetInt(keys::Gun, 1);
    auto frame = [&] {
        window->PumpEvents(input);
        rt.Step(1 / 60.f);
        window->Render(rt);
    };
    auto enter = [&](std::string_view scene, double& build, double& draw) {
        if (scenes::IsMapScene(scene)) {
            const LevelRecord* level = bench::BusiestLevel(scene, Look::Night);
            if (!level) level = bench::BusiestLevel(scene, Look::Day);
            ResetMissionState();
            if (level) PlayerPrefs::SetInt(level->flag, 1);
        }
        const auto start = std::chrono::steady_clock::now();
        window->PumpEvents(input);
        rt.LoadScene(scene);
        rt.Step(1 / 60.f);
        build = Since(start);
        const auto drawn = std::chrono::steady_clock::now();
        window->Render(rt);
        draw = Since(drawn);
    };
    for (auto _ : state) {
        frame();  // the window's own first frame is start-up, not a scene change
        double worst = 0;
        bool firstScene = true;
        for (std::string_view scene : scenes::kBuildOrder) {
            double build = 0, draw = 0;
            enter(scene, build, draw);
            // A player looks at the main menu for a couple of seconds before the first tap; what the
            // menus paint ahead meanwhile is theirs to paint.
            const int settle = firstScene ? 120 : 10;
            firstScene = false;
            double after = 0;
            for (int i = 0; i < settle; ++i) {
                const auto t = std::chrono::steady_clock::now();
                frame();
                after = std::max(after, Since(t));
            }
            double againBuild = 0, againDraw = 0;
            enter(scenes::Newmenu, againBuild, againDraw);
            enter(scene, againBuild, againDraw);
            const std::string name(scene);
            state.counters[name + "_build"] = build;
            state.counters[name + "_draw"] = draw;
            state.counters[name + "_after"] = after;
            state.counters[name + "_again_build"] = againBuild;
            state.counters[name + "_again_draw"] = againDraw;
            worst = std::max({worst, build + draw, after});  // a load lands in the frame that draws it
        }
        state.counters["worst_change_ms"] = worst;
    }
}
BENCHMARK_CAPTURE(BM_SceneEntries, 1280x720, 1280, 720)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_SceneEntries, 2400x1080, 2400, 1080)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
