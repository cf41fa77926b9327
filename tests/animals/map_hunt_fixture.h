#pragma once
// Whole hunts on a map built from its definition, headless, at a fixed frame time: the level is chosen as the
// level screen would choose it, and the autoplay hunter plays it through touch input.
#include <gtest/gtest.h>

#include <string_view>

#include "animals/animal_core.h"
#include "animals/waypoint_animal.h"
#include "app/autoplay.h"
#include "content/scenes.h"
#include "equip_rifle.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "mission/hit_receivers.h"
#include "mission/player_health.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "shooting/fps_input_controller.h"
#include "state/level_start.h"
#include "state/level_table.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl::test {

class MapHunt : public ::testing::Test {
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

    // What the level screen writes before it loads the level's map: the level's flag at 1, its
    // siblings at 0, and the mission's target, time and text; the hunter holds the rifle a player
    // could own by then.
    void Choose(const LevelRecord& level) {
        EquipBoughtRifle(level.rifle);
        StartLevelSelection(level);
        rt.LoadScene(level.scene);
        rt.Step(kFrame);
    }

    // Plays until a result screen shows (or `limit` seconds pass); with `shoot` off the hunter only
    // starts the hunt.
    // One touch of the fire picture, aimed at nothing: the alarm without a kill.
    void FireOnceAtNothing() {
        const Rect fire = rt.FindObjectOfType<FPSInputController>()->btn_GUITexture->pixelInset;
        Input& in = rt.Get<Input>();
        in.FingerDown(
            7, {fire.x + fire.width / 2, static_cast<float>(in.screenHeight()) - fire.y - fire.height / 2});
        rt.Step(kFrame);
        in.FingerUp(7);
        rt.Step(kFrame);
    }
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

    // Every animal still in the scene, its state and where it is: what a failed hunt shows.
    std::string WhereAll() {
        std::string out;
        for (AnimalBehaviour* a : rt.FindObjectsOfType<AnimalBehaviour>()) {
            const Vec3 p = a->gameObject().transform().position();
            out += a->gameObject().name + " " + std::string(StateName(a->state())) + " " +
                   std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + "\n";
        }
        return out;
    }

    std::vector<WaypointAnimal*> Animals() { return rt.FindObjectsOfType<WaypointAnimal>(); }

    Runtime rt;
    Autoplay hunter{rt};
};

}  // namespace rl::test
