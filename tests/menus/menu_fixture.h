#pragma once
// A headless runtime with the game's scenes, the GUI service, a silent mixer and a fresh in-memory
// store. Taps go through the input service at window pixels, as a player's fingers do.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "content/scenes.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "platform/audio/audio.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/services/device.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "state/mission_state.h"
#include "state/panel_layout.h"
#include "state/virtual_canvas.h"

namespace rl::test {

inline constexpr float kDt = 1 / 60.f;
inline constexpr int kScreenW = 1280, kScreenH = 720;

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::SetCurrent(Prefs::InMemory());
        ResetMissionState();
        SetLanguage(Language::English);
        Start();
    }
    void TearDown() override {
        rt.reset();
        SetLanguage(Language::English);
    }

    // A fresh runtime, as when the game is started again.
    void Start() {
        rt.reset();
        rt = std::make_unique<Runtime>();
        GuiSystem::Install(*rt);
        InstallAudio(*rt, false);
        input().SetScreenSize(kScreenW, kScreenH);
        RegisterGameScenes(*rt);
    }

    Input& input() { return rt->Get<Input>(); }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) rt->Step(kDt);
    }
    void Seconds(float s) { Frame(static_cast<int>(s / kDt + 0.5f)); }
    void Load(std::string_view scene) {
        rt->LoadScene(scene);
        Frame();
    }
    const std::string& scene() const { return rt->activeSceneName(); }

    static Vec2 Pixels(Vec2 canvas) {
        return {canvas.x * kScreenW / kCanvasWidth, canvas.y * kScreenH / kCanvasHeight};
    }
    // Where a control laid out over a panel is drawn (it keeps its place on the panel's picture).
    static Rect OnPanel(Rect panel, Rect child) {
        const Vec3 s = CanvasScale(kScreenW, kScreenH, kCanvasWidth, kCanvasHeight);
        return InPanel(panel, child, {s.x, s.y});
    }
    static Vec2 Centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
    // Finger down on the centre of a canvas rectangle, one frame, finger up, one frame: the frame of
    // the release is the one in which a button acts.
    void Tap(Rect canvasRect) {
        Press(canvasRect);
        Release();
    }
    void Press(Rect canvasRect) {
        input().FingerDown(0, Pixels(Centre(canvasRect)));
        Frame();
    }
    void Release() {
        input().FingerUp(0);
        Frame();
    }

    template <class T>
    T& Only() {
        T* c = rt->FindObjectOfType<T>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    GameObject& Object(std::string_view name) {
        GameObject* o = rt->FindIncludingInactive(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

    static AudioClipPtr TestClip(float seconds = 2) {
        return std::make_shared<AudioClip>("test", 8000,
                                           std::vector<int16_t>(static_cast<size_t>(8000 * seconds), 1000));
    }

    std::unique_ptr<Runtime> rt;
};

}  // namespace rl::test
