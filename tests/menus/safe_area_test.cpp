// A phone's notch and rounded corners: with a safe area inset on the left and right, every button,
// text and picture button of every screen lies inside it, while backdrops still fill the screen.
#include <cmath>

#include "menus/image_buttons.h"
#include "menus/menu_fixture.h"
#include "menus/menu_script.h"
#include "menus/settings_panel.h"
#include "platform/core/log.h"
#include "platform/gui/screen_elements.h"
#include "state/hud_places.h"
#include "state/level_start.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

constexpr int kW = 2400, kH = 1080;
constexpr float kInset = 100;

class SafeArea : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        input().SetScreenSize(kW, kH);
        input().SetSafeInsets(kInset, 0, kInset, 0);
    }
    // A tap on a canvas rectangle where the screen shows it now.
    void TapCanvas(Rect r, float canvasW = kCanvasWidth, float canvasH = kCanvasHeight) {
        const Vec2 at = PlaceCanvas(input().safeArea(), canvasW, canvasH).ToScreen(Centre(r));
        input().FingerDown(0, at);
        Frame();
        input().FingerUp(0);
        Frame();
    }
    // What of the screen shown now lies outside the safe area: buttons, texts, picture buttons.
    std::vector<std::string> Outside() {
        const Rect safe = input().safeArea();
        auto inside = [&](Rect r) {
            return r.x >= safe.x - 0.5f && r.y >= safe.y - 0.5f &&
                   r.x + r.width <= safe.x + safe.width + 0.5f &&
                   r.y + r.height <= safe.y + safe.height + 0.5f;
        };
        auto describe = [](const char* what, Rect r) {
            auto n = [](float v) { return static_cast<int>(std::lround(v)); };
            return Format("{} at {},{} {}x{}", what, n(r.x), n(r.y), n(r.width), n(r.height));
        };
        std::vector<std::string> out;
        for (const Rect& r : rt->TryGet<GuiSystem>()->buttonsPainted())
            if (!inside(r)) out.push_back(describe("button", r));
        for (const auto& t : Gui::FrameDrawList().texts)
            if (!inside(t.screenRect))
                out.push_back(describe(("text '" + t.text + "'").c_str(), t.screenRect));
        for (ScreenPicture* p : rt->Get<ScreenLayer>().PictureButtons()) {
            const Rect& in = p->pixelInset;
            const Rect r{in.x, static_cast<float>(kH) - in.y - in.height, in.width, in.height};
            if (!inside(r)) out.push_back(describe(("picture button of " + p->gameObject().name).c_str(), r));
        }
        return out;
    }
    void ExpectInside(const char* screen) {
        Frame(2);
        const auto outside = Outside();
        EXPECT_TRUE(outside.empty()) << screen << ": " << testing::PrintToString(outside);
    }
    // The left and right ends of every quad drawn.
    static std::vector<std::pair<float, float>> QuadSpans() {
        std::vector<std::pair<float, float>> out;
        const auto& v = Gui::FrameDrawList().vertices;
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
            float lo = v[i].position.x, hi = lo;
            for (size_t k = i; k < i + 4; ++k) {
                lo = std::min(lo, v[k].position.x);
                hi = std::max(hi, v[k].position.x);
            }
            out.emplace_back(lo, hi);
        }
        return out;
    }
    // Something drawn reaches the screen's left and right edges (a backdrop does).
    static bool SomethingFillsTheWidth() {
        for (const auto& [lo, hi] : QuadSpans())
            if (lo <= 0.5f && hi >= kW - 0.5f) return true;
        return false;
    }
    // A picture over the whole safe area that stops at its edges: a backdrop left short of the screen's.
    static bool ABackdropStopsShort() {
        for (const auto& [lo, hi] : QuadSpans())
            if (std::abs(lo - kInset) < 1 && std::abs(hi - (kW - kInset)) < 1) return true;
        return false;
    }
};

TEST_F(SafeArea, EveryMenuScreenKeepsItsControlsInsideAndItsBackdropFillsTheScreen) {
    for (std::string_view scene : {scenes::Newmenu, scenes::AnimalSelection, scenes::LevelSelection,
                                   scenes::GunSelection, scenes::Career, scenes::Journal}) {
        SCOPED_TRACE(std::string(scene));
        Load(scene);
        Seconds(1);
        ExpectInside(std::string(scene).c_str());
        EXPECT_FALSE(ABackdropStopsShort()) << "a backdrop goes on under the notch";
    }
    Load(scenes::Newmenu);
    Seconds(1);
    TapCanvas(Only<SettingButton>().rect);
    ASSERT_TRUE(SettingsPanel::IsOpen());
    ExpectInside("settings");
    TapCanvas(SettingsPanel::kControls);
    ExpectInside("settings' controls page");
    Load(scenes::Newmenu);
    Seconds(1);
    input().KeyDown("back");
    Frame();
    input().KeyUp("back");
    ExpectInside("exit dialog");
}

TEST_F(SafeArea, TheHuntsControlsAndScreensStayInsideAndAnswerWhereTheyShow) {
    const LevelRecord& level = *FamilyLevelOf(keys::Staglevel1);
    PlayerPrefs::SetInt(keys::Gun, level.rifle);
    StartLevelSelection(level);
    Load(level.scene);
    Seconds(0.5f);
    ExpectInside("start panel");
    GUI_Controller& hud = Only<GUI_Controller>();
    TapCanvas(hud.StartButtonRect(), hud.originalWidth, hud.originalHeight);
    Seconds(1);
    ASSERT_FALSE(hud.start) << "START answered where it shows";
    ExpectInside("running hunt");
    TapCanvas(HudPlaces::kPauseButton, HudPlaces::kHudW, HudPlaces::kHudH);
    ASSERT_TRUE(GUI_ControllerState::pause) << "the pause button answered where it shows";
    ExpectInside("pause screen");
    EXPECT_TRUE(SomethingFillsTheWidth()) << "the pause screen's backdrop fills the screen";
    EXPECT_FALSE(ABackdropStopsShort());
    TapCanvas({40, hud.originalHeight - 270, 200, 64}, hud.originalWidth, hud.originalHeight);
    ASSERT_FALSE(GUI_ControllerState::pause);
    GUI_Controller::DeclareSuccess();
    Seconds(1);
    ExpectInside("success screen");
    Load(level.scene);  // the first scene's HUD is gone with it
    Seconds(0.5f);
    GUI_Controller& again = Only<GUI_Controller>();
    TapCanvas(again.StartButtonRect(), again.originalWidth, again.originalHeight);
    Seconds(1);
    GUI_Controller::DeclareFailure("Out of time");
    Seconds(1);
    ExpectInside("failure screen");
}

}  // namespace
}  // namespace rl::test
