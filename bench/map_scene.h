#pragma once
// What the map benchmarks share: a window of their size, which level shows a map's busiest view, that
// map loaded for it in a fresh runtime as the level picker starts it, and a lens of their own on it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "content/scenes.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/render/window.h"
#include "platform/store/prefs.h"
#include "state/level_table.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"

namespace rl::bench {

// A window of the benchmark's size that does not wait for the display, or none, with the benchmark
// skipped and why.
inline std::unique_ptr<Window> OpenWindow(benchmark::State& state, int width, int height) {
    WindowOptions wo;
    wo.width = width;
    wo.height = height;
    wo.vsync = false;
    std::string error;
    auto window = Window::Open(wo, error);
    if (!window) state.SkipWithError(("no window: " + error).c_str());
    return window;
}

// The level of a map in a look that wakes the most animals: its busiest view in that look.
inline const LevelRecord* BusiestLevel(std::string_view scene, Look look) {
    const LevelRecord* best = nullptr;
    for (const LevelRecord* l : LevelsOn(scene))
        if (l->look == look && (!best || l->slots.size() > best->slots.size())) best = l;
    return best;
}

// A fresh store and mission, the game's scenes at a screen's size, and `scene` played for `level`
// with the first rifle, one frame in.
inline void LoadLevelScene(Runtime& rt, int width, int height, std::string_view scene,
                           const LevelRecord& level) {
    Prefs::SetCurrent(Prefs::InMemory());
    ResetMissionState();
    GuiSystem::Install(rt);
    rt.Get<Input>().SetScreenSize(width, height);
    RegisterGameScenes(rt);
    PlayerPrefs::SetInt(keys::Gun, 1);
    PlayerPrefs::SetInt(level.flag, 1);
    rt.LoadScene(scene);
    rt.Step(1 / 60.f);
}

// The same at the window's size.
inline void LoadLevelScene(Runtime& rt, const Window& window, std::string_view scene,
                           const LevelRecord& level) {
    LoadLevelScene(rt, window.width(), window.height(), scene, level);
}

// The game's cameras off and the map's animals, meshes and scattered scenery hidden, so that only the
// ground and the sky stand behind what a benchmark puts before its own camera: the scope's last step
// (8 degrees), drawn over everything.
inline Camera& LensOnTheGround(Runtime& rt, const char* name) {
    for (Camera* c : rt.FindObjectsOfType<Camera>()) c->SetEnabled(false);
    for (SkinnedMeshRenderer* s : rt.FindObjectsOfType<SkinnedMeshRenderer>()) s->SetVisible(false);
    for (MeshRenderer* m : rt.FindObjectsOfType<MeshRenderer>()) m->SetVisible(false);
    for (InstancedRenderer* r : rt.FindObjectsOfType<InstancedRenderer>()) r->SetEnabled(false);
    Camera& cam = rt.CreateObject(name).AddComponent<Camera>();
    cam.fieldOfView = 8;
    cam.depth = 10;
    return cam;
}

}  // namespace rl::bench
