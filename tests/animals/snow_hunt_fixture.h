#pragma once
// Whole hunts on the snow map "Level6", headless, at a fixed frame time: the level is chosen as the
// level screen would choose it, and the autoplay hunter plays it through touch input.
#include <gtest/gtest.h>

#include <string_view>

#include "animals/waypoint_animal.h"
#include "app/autoplay.h"
#include "content/scenes.h"
#include "platform/gui_system.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "state/level_table.h"

namespace rl::test {

class SnowHunt : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 30.f;

    void SetUp() override {
        Prefs::SetCurrent(Prefs::InMemory());
        ResetMissionState();
        Random::Seed(7);
        GuiSystem::Install(rt);
        rt.Get<Input>().SetScreenSize(1280, 720);
        RegisterGameScenes(rt);
    }

    // What the level screen writes before it loads "Level6": the level's flag at 1, its siblings at
    // 0, and the mission's target, time and text.
    void Choose(std::string_view flag, int target, int seconds, const char* hint) {
        // The animal screen hands a fresh player the first rifle on the way to the level screens.
        if (PlayerPrefs::GetInt(keys::Gun) == 0) PlayerPrefs::SetInt(keys::Gun, 1);
        for (std::string_view f : FamilyFlagGroup(scenes::Level6)) PlayerPrefs::SetInt(f, f == flag ? 1 : 0);
        DragonCounter::totalanimals = target;
        GUI_Controller::time_Limit = seconds;
        GUI_Controller::hint = hint;
        rt.LoadScene(scenes::Level6);
        rt.Step(kFrame);
    }

    // Plays until a result screen shows (or `limit` seconds pass); with `shoot` off the hunter only
    // starts the hunt.
    bool Play(float limit, bool shoot = true) {
        Input& in = rt.Get<Input>();
        for (int i = 0, n = static_cast<int>(limit / kFrame); i < n; ++i) {
            if (GUI_Controller::missionsuccess || GUI_Controller::missionfailed) return true;
            if (shoot || rt.FindObjectOfType<GUI_Controller>()->start) hunter.BeforeFrame(rt, in);
            rt.Step(kFrame);
        }
        return GUI_Controller::missionsuccess || GUI_Controller::missionfailed;
    }

    int Stored(std::string_view key) const { return PlayerPrefs::GetInt(key); }

    std::vector<WaypointAnimal*> Animals() { return rt.FindObjectsOfType<WaypointAnimal>(); }

    Runtime rt;
    Autoplay hunter{rt};
};

}  // namespace rl::test
