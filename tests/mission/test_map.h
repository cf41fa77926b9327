#pragma once
// A small map scene for headless hunts: the HUD objects, and stub animals that die as an animal
// would (counting their kill) and bite the hunter while told to.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/hud/build_hud.h"
#include "mission/coins.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "mission/gui_score.h"
#include "mission/hit_receivers.h"
#include "mission/mission_sound.h"
#include "mission/player_health.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "shooting/fps_input_controller.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl::test {

class StubAnimal : public Component {
public:
    enum class Death { Plain, Head, Body };
    bool dead = false;
    bool biting = false;
    float bite = 1;                                   // health per frame, like a wolf
    std::string controllerClass = "Wolf_Controller";  // who the bite is put down to

    void Die(Death how) {
        if (dead) return;
        dead = true;
        if (how == Death::Plain) ++DragonCounter::killedanimals;
        if (how == Death::Head) ++DragonCounter::headshoots;
        if (how == Death::Body) ++DragonCounter::bodyshoots;
    }
    void Update() override {
        if (GUI_Controller::gameover) return;  // animals hold still while the hunt is not running
        if (!dead && Hit_Body::name == gameObject().name) Die(Death::Plain);
        if (!dead && biting && PlayerHealth::playerhealth >= 0) PlayerHealth::Drain(bite, controllerClass);
    }
};

// Builds the test map: the HUD and two animals, each with a body hit zone carrying its name.
inline void BuildTestMap(Runtime& rt) {
    content::BuildHud(rt);
    for (const char* name : {"Stag", "Wolf"}) {
        GameObject& animal = rt.CreateObject(name);
        animal.AddComponent<StubAnimal>();
        GameObject& zone = rt.CreateObject(name, &animal.transform());
        zone.AddComponent<Hit_Body>();
    }
}

// Where the HUD's buttons sit on its 1024 x 728 canvas.
namespace hud_buttons {
constexpr float W = 1024, H = 728;
constexpr Rect kStart{100, H - 180, 242, 64};
constexpr Rect kPause{W - 120, 100, 108, 96};
constexpr Rect kPausedResume{40, H - 270, 200, 64};
constexpr Rect kPausedRetry{W / 2 - 100, H - 270, 200, 64};
constexpr Rect kPausedHome{W - 240, H - 270, 200, 64};
constexpr Rect kSuccessNext{40, H - 80, 200, 64};
constexpr Rect kSuccessRetry{W - 240, H - 80, 200, 64};
constexpr Rect kSuccessHome{W - 240, H - 250, 200, 64};
constexpr Rect kFailureUpgrade{W / 2 + 212, H / 2 - 20, 300, 150};
constexpr Rect kFailureRetry{40, H - 80, 200, 64};
constexpr Rect kFailureHome{W - 240, H - 80, 200, 64};
}  // namespace hud_buttons

class Hunt : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;
    static constexpr int kScreenW = 1280, kScreenH = 720;

    void SetUp() override {
        Prefs::SetCurrent(Prefs::InMemory());
        ResetMissionState();
        MissionSound::ClearPlayed();
        GuiSystem::Install(rt);
        rt.Get<Input>().SetScreenSize(kScreenW, kScreenH);
        for (std::string_view name : scenes::kBuildOrder) {
            if (scenes::IsMapScene(name))
                rt.AddScene(std::string(name), BuildTestMap);
            else
                rt.AddScene(std::string(name), [](Runtime&) {});
        }
    }

    // What a level screen does before it loads a map scene.
    void Select(int target, int timeLimit, std::string hint = "Hunt Two Stag's by sniper gun.") {
        DragonCounter::totalanimals = target;
        GUI_Controller::time_Limit = timeLimit;
        GUI_Controller::hint = std::move(hint);
    }
    void Load(std::string_view scene) {
        rt.LoadScene(scene);
        rt.Step(kFrame);  // starts run
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) rt.Step(kFrame);
    }
    // Steps until `done` holds (at most `limit` seconds); true when it did.
    template <class F>
    bool RunUntil(F done, float limit = 60) {
        for (int i = 0, n = static_cast<int>(limit / kFrame); i < n && !done(); ++i) rt.Step(kFrame);
        return done();
    }
    // A player's tap on the middle of a HUD button (canvas units), over two frames.
    void Tap(Rect canvas) {
        const Vec2 px{(canvas.x + canvas.width / 2) * kScreenW / hud_buttons::W,
                      (canvas.y + canvas.height / 2) * kScreenH / hud_buttons::H};
        rt.Get<Input>().FingerDown(0, px);
        rt.Step(kFrame);
        rt.Get<Input>().FingerUp(0);
        rt.Step(kFrame);
    }
    // Taps start and waits for the hunt to begin.
    void Begin() {
        Tap(hud_buttons::kStart);
        ASSERT_TRUE(RunUntil([&] { return !hud().start; }, 2));
    }

    GUI_Controller& hud() { return *rt.FindObjectOfType<GUI_Controller>(); }
    StubAnimal& animal(std::string_view name) { return *rt.Find(name)->GetComponent<StubAnimal>(); }
    GameObject& tick() { return *hud().timeraudio; }
    int Plays(std::string_view clip) const {
        int n = 0;
        for (const auto& p : MissionSound::played()) n += p.clip == clip;
        return n;
    }
    int Stored(std::string_view key) const { return PlayerPrefs::GetInt(key); }

    Runtime rt;
};

}  // namespace rl::test
