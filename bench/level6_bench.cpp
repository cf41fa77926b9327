#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "content/scenes.h"
#include "platform/gui_system.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/runtime.h"
#include "platform/window.h"
#include "shooting/fps_controller.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"

using namespace rl;

namespace {

// The snow map drawn from its two stands, the view swept round at the open sight and through the
// scope: frame time, and the triangles of the densest view (the budget is 60k).
void BM_Level6Views(benchmark::State& state) {
    WindowOptions wo;
    wo.width = 1280;
    wo.height = 720;
    wo.vsync = false;
    std::string error;
    auto window = Window::Open(wo, error);
    if (!window) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    Prefs::SetCurrent(Prefs::InMemory());
    ResetMissionState();
    Runtime rt;
    GuiSystem::Install(rt);
    Input& input = rt.Get<Input>();
    input.SetScreenSize(window->width(), window->height());
    RegisterGameScenes(rt);
    PlayerPrefs::SetInt(keys::Gun, 1);
    PlayerPrefs::SetInt(keys::Wolflevel7, 1);  // every wolf awake, and the wolf stand
    rt.LoadScene("Level6");
    rt.Step(1 / 60.f);
    Camera* cam = Camera::main();
    if (!cam) {
        state.SkipWithError("no main camera in Level6");
        return;
    }
    auto* look = rt.FindObjectOfType<FPSController>();
    int densest = 0, frame = 0;
    for (auto _ : state) {
        window->PumpEvents(input);
        const float yaw = static_cast<float>(frame % 24) * 15;
        const bool scoped = (frame / 24) % 2 == 1;
        cam->fieldOfView = scoped ? 8 : 60;
        // Turned as a drag turns it: through the look rig's own angles.
        if (look) look->rotationXtemp = yaw, look->rotationYtemp = -4;
        rt.Step(1 / 60.f);
        window->Render(rt);
        densest = std::max(densest, rt.Get<RenderStats>().triangles);
        ++frame;
    }
    state.counters["densest_triangles"] = densest;
}
BENCHMARK(BM_Level6Views)->Unit(benchmark::kMillisecond)->Iterations(96);

}  // namespace
