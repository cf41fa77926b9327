#pragma once
// What the map benchmarks share: which level shows a map's busiest view, and that map loaded for it in
// a fresh runtime, as the level picker starts it.
#include <string_view>

#include "content/scenes.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/render/window.h"
#include "platform/store/prefs.h"
#include "state/level_table.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"

namespace rl::bench {

// The level of a map in a look that wakes the most animals: its busiest view in that look.
inline const LevelRecord* BusiestLevel(std::string_view scene, Look look) {
    const LevelRecord* best = nullptr;
    for (const LevelRecord* l : LevelsOn(scene))
        if (l->look == look && (!best || l->slots.size() > best->slots.size())) best = l;
    return best;
}

// A fresh store and mission, the game's scenes at the window's size, and `scene` played for `level`
// with the first rifle, one frame in.
inline void LoadLevelScene(Runtime& rt, const Window& window, std::string_view scene,
                           const LevelRecord& level) {
    Prefs::SetCurrent(Prefs::InMemory());
    ResetMissionState();
    GuiSystem::Install(rt);
    rt.Get<Input>().SetScreenSize(window.width(), window.height());
    RegisterGameScenes(rt);
    PlayerPrefs::SetInt(keys::Gun, 1);
    PlayerPrefs::SetInt(level.flag, 1);
    rt.LoadScene(scene);
    rt.Step(1 / 60.f);
}

}  // namespace rl::bench
