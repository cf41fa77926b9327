#include <benchmark/benchmark.h>

#include <string>

#include "content/scenes.h"
#include "platform/gui_system.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/runtime.h"

using namespace rl;

namespace {

// Loading a menu scene once its pictures are painted (the cost of every later visit).
void BM_LoadMenuScene(benchmark::State& state, const char* scene) {
    Prefs::SetCurrent(Prefs::InMemory());
    Runtime rt;
    GuiSystem::Install(rt);
    rt.Get<Input>().SetScreenSize(1280, 720);
    RegisterGameScenes(rt);
    rt.LoadScene(scene);
    rt.Step(1 / 60.f);
    for (auto _ : state) {
        rt.LoadScene(scene);
        rt.Step(1 / 60.f);
    }
}
BENCHMARK_CAPTURE(BM_LoadMenuScene, Newmenu, "Newmenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadMenuScene, AnimalSelection, "AnimalSelection")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadMenuScene, LevelSelection, "LevelSelection")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadMenuScene, GunSelection, "GunSelection")->Unit(benchmark::kMillisecond);

// One frame of the main menu: slides, the lake's ducks and camera, every GUI pass.
void BM_MainMenuFrame(benchmark::State& state) {
    Prefs::SetCurrent(Prefs::InMemory());
    Runtime rt;
    GuiSystem::Install(rt);
    rt.Get<Input>().SetScreenSize(1280, 720);
    RegisterGameScenes(rt);
    rt.LoadScene("Newmenu");
    for (auto _ : state) rt.Step(1 / 60.f);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
