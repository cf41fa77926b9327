#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>

#include "content/maps/map_catalogue.h"
#include "map_scene.h"
#include "platform/core/runtime.h"
#include "platform/render/render.h"
#include "platform/render/render_plan.h"
#include "shooting/fps_controller.h"
#include "shooting/gun.h"
#include "state/level_table.h"

using namespace rl;

namespace {

// The frame plan of each map's busiest view (culling, detail, sorting, the copies' placements, the
// ground's index list, the animals' parts), swept round as the map views benchmark sweeps it: at the
// open sight and through the scope's last step in turn, the animals moving. No window: this is the
// main thread's own share of a frame, which neither the GL nor the machine's load changes much. The
// game's step between plans is timed apart (step_ms).
void BM_FramePlan(benchmark::State& state, std::string_view scene, const LevelRecord* level, int width,
                  int height) {
    Runtime rt;
    bench::LoadLevelScene(rt, width, height, scene, *level);
    auto* look = rt.FindObjectOfType<FPSController>();
    Gun* gun = nullptr;
    for (Gun* g : rt.FindObjectsOfType<Gun>())
        if (g->Active && !g->ZoomFOVLists.empty()) gun = g;
    Camera* cam = Camera::main();
    if (!cam) {
        state.SkipWithError("no main camera");
        return;
    }
    FramePlan plan;
    int frame = 0, triangles = 0;
    double stepMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool scoped = (frame / 24) % 2 == 1;
        cam->fieldOfView = scoped ? 8 : 60;
        if (gun) {
            gun->Zooming = scoped;
            gun->IndexZoom = static_cast<int>(gun->ZoomFOVLists.size()) - 1;
        }
        if (look) look->rotationXtemp = static_cast<float>(frame % 24) * 15, look->rotationYtemp = -4;
        const auto start = std::chrono::steady_clock::now();
        rt.Step(1 / 60.f);
        stepMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
        PlanFrame(rt, width, height, plan);
        triangles = std::max(triangles, plan.triangles);
        ++frame;
    }
    state.counters["step_ms"] = frame ? stepMs / frame : 0;
    state.counters["densest_triangles"] = triangles;
}

const bool kRegistered = [] {
    for (const content::MapRow& row : content::MapCatalogue())
        for (Look look : {Look::Day, Look::Night})
            if (const LevelRecord* level = bench::BusiestLevel(row.scene, look))
                for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}})
                    benchmark::RegisterBenchmark(("BM_FramePlan/" + std::string(row.scene) +
                                                  (look == Look::Day ? "/day/" : "/night/") +
                                                  std::to_string(w) + "x" + std::to_string(h))
                                                     .c_str(),
                                                 BM_FramePlan, row.scene, level, w, h)
                        ->Unit(benchmark::kMicrosecond)
                        ->Iterations(480);
    return true;
}();

}  // namespace
