#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/maps/map_catalogue.h"
#include "content/scenes.h"
#include "map_scene.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/render/window.h"
#include "platform/store/prefs.h"
#include "shooting/fps_controller.h"
#include "shooting/gun.h"
#include "state/level_table.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"

using namespace rl;

namespace {

// A map drawn from the stand of its busiest level, the view swept round at the open sight and through
// the scope while the animals move: frame time (median and 99th percentile of the frames), and the
// triangles (with the ground's and the scenery's share) and draw calls of the densest and busiest
// views (the budgets are 30k and 100). Run at a laptop's 1280 x 720 and at a phone's 2400 x 1080,
// where the picture's effects cost most.
// With `goggles`, night vision is on throughout (every camera's effect), as a hunter wears it at night.
void BM_MapViews(benchmark::State& state, std::string_view scene, const LevelRecord* level, int width,
                 int height, bool goggles) {
    auto window = bench::OpenWindow(state, width, height);
    if (!window) return;
    Runtime rt;
    bench::LoadLevelScene(rt, *window, scene, *level);
    Input& input = rt.Get<Input>();
    Camera* cam = Camera::main();
    if (!cam) {
        state.SkipWithError("no main camera");
        return;
    }
    auto* look = rt.FindObjectOfType<FPSController>();
    Gun* gun = nullptr;
    for (Gun* g : rt.FindObjectsOfType<Gun>())
        if (g->Active && !g->ZoomFOVLists.empty()) gun = g;
    if (goggles)
        for (ImageEffect* e : rt.FindObjectsOfType<ImageEffect>())
            if (e->shader == "Image Effects/Night Vision") e->SetEnabled(true);
    // RIDGELINE_VIEW_SHOTS=folder keeps the pictures of the first sweep with a line of counts each
    // (views.csv), to hold the look of two builds side by side; the frame times of such a
    // run count the saving too.
    const char* shots = std::getenv("RIDGELINE_VIEW_SHOTS");
    const std::string shotName = std::string(scene) + (level->look == Look::Day ? "-day" : "-night") +
                                 (goggles ? "-goggles" : "") + "-" + std::to_string(width) + "x" +
                                 std::to_string(height);
    int densest = 0, busiest = 0, frame = 0, terrain = 0, scenery = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        window->PumpEvents(input);
        const float yaw = static_cast<float>(frame % 24) * 15;
        const bool scoped = (frame / 24) % 2 == 1;
        cam->fieldOfView = scoped ? 8 : 60;
        // Through the rifle's scope, overlay and all, at its last step.
        if (gun) {
            gun->Zooming = scoped;
            gun->IndexZoom = static_cast<int>(gun->ZoomFOVLists.size()) - 1;
        }
        // Turned as a drag turns it: through the look rig's own angles.
        if (look) look->rotationXtemp = yaw, look->rotationYtemp = -4;
        rt.Step(1 / 60.f);
        window->Render(rt);
        const RenderStats& stats = rt.Get<RenderStats>();
        if (stats.triangles > densest) {
            densest = stats.triangles;
            terrain = stats.terrainTriangles;
            scenery = stats.sceneryTriangles;
        }
        busiest = std::max(busiest, stats.drawCalls);
        if (shots && frame < 48) {
            char name[96];
            std::snprintf(name, sizeof name, "%s-%02d-%s-yaw%03d.png", shotName.c_str(), frame,
                          scoped ? "scope" : "open", static_cast<int>(yaw));
            std::string error;
            window->SaveScreenshot(std::string(shots) + "/" + name, error);
            if (FILE* f = std::fopen((std::string(shots) + "/views.csv").c_str(), "a")) {
                std::fprintf(f, "%s,%d,%d,%d,%d\n", name, stats.triangles, stats.drawCalls,
                             stats.terrainTriangles, stats.sceneryTriangles);
                std::fclose(f);
            }
        }
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        ++frame;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["densest_triangles"] = densest;
    state.counters["of_it_terrain"] = terrain;
    state.counters["of_it_scenery"] = scenery;
    state.counters["most_draws"] = busiest;
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    }
}

// One benchmark per map built from a definition and look its levels play in (a lake by day has other
// costs than by night: fog, the tree group, the light on the water).
const bool kRegistered = [] {
    for (const content::MapRow& row : content::MapCatalogue())
        for (Look look : {Look::Day, Look::Night})
            if (const LevelRecord* level = bench::BusiestLevel(row.scene, look))
                for (bool goggles : {false, true})
                    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
                        if (goggles && look != Look::Night) continue;
                        benchmark::RegisterBenchmark(
                            ("BM_MapViews/" + std::string(row.scene) +
                             (look == Look::Day ? "/day/" : "/night/") + (goggles ? "goggles/" : "") +
                             std::to_string(w) + "x" + std::to_string(h))
                                .c_str(),
                            BM_MapViews, row.scene, level, w, h, goggles)
                            ->Unit(benchmark::kMillisecond)
                            ->Iterations(240);
                    }
    return true;
}();

}  // namespace
