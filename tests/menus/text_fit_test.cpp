// Every screen a player meets, in every language the game speaks, at a 4:3, a 16:9 and a 20:9 screen:
// each text lies inside the rectangle it was given (a word running past its button or off its panel is
// a word the player cannot read), and inside the screen. The screens are opened with taps at 1280 x 720
// as a player opens them, then drawn at each size in turn.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "menus/career_screen.h"
#include "menus/gun_select.h"
#include "menus/image_buttons.h"
#include "menus/menu_fixture.h"
#include "menus/menu_script.h"
#include "menus/settings_panel.h"
#include "mission/gui_controller.h"
#include "platform/core/log.h"
#include "platform/services/advert_screen.h"
#include "state/hud_places.h"
#include "state/level_start.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

constexpr struct { int w, h; } kSizes[] = {{1024, 768}, {1280, 720}, {2400, 1080}};

// Laid-out lines end on a glyph's advance, not its ink; half a pixel is rounding.
constexpr float kSlack = 0.5f;

class TextFit : public MenuTest {
protected:
    // The texts of the screen shown now that leave their rectangle or the screen, in each language at
    // each size. The GUI writes its words afresh every frame; `words` sets again what a screen wrote
    // down when it opened (the start panel's task, the failure's reason).
    void Check(
        const std::string& screen, const std::function<void()>& words = [] {}) {
        for (const Catalogue* c : Catalogues()) {
            SetLanguage(c->language);
            words();
            for (const auto& size : kSizes) {
                input().SetScreenSize(size.w, size.h);
                Frame();
                const Rect whole{0, 0, static_cast<float>(size.w), static_cast<float>(size.h)};
                EXPECT_FALSE(Gui::FrameDrawList().texts.empty()) << screen << " shows words";
                for (const auto& t : Gui::FrameDrawList().texts) {
                    const bool inPlace = t.place.width <= 0 || Within(t.screenRect, Tall(t));
                    if (inPlace && Within(t.screenRect, whole)) continue;
                    faults_.push_back(Format("{} in {} at {}x{}: '{}' covers {} in {}", screen, c->code,
                                             size.w, size.h, t.text, Describe(t.screenRect),
                                             Describe(inPlace ? whole : t.place)));
                }
            }
        }
        SetLanguage(Language::English);
        words();
        input().SetScreenSize(kScreenW, kScreenH);
        Frame();
    }
    // One line stands centred on a place lower than itself and reaches above and below it, cut by
    // nothing; more lines than their place holds run into what is under them.
    static Rect Tall(const GuiDrawList::Text& t) {
        Rect place = t.place;
        if (t.text.find('\n') == std::string::npos && place.height < t.screenRect.height &&
            std::abs(Centre(place).y - Centre(t.screenRect).y) <= kSlack + 1) {
            place.y = t.screenRect.y;
            place.height = t.screenRect.height;
        }
        return place;
    }
    static bool Within(Rect inner, Rect outer) {
        return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
               inner.x + inner.width <= outer.x + outer.width + kSlack &&
               inner.y + inner.height <= outer.y + outer.height + kSlack;
    }
    static std::string Describe(Rect r) {
        auto n = [](float v) { return static_cast<int>(std::lround(v)); };
        return Format("{},{} {}x{}", n(r.x), n(r.y), n(r.width), n(r.height));
    }
    void Back() {
        input().KeyDown("back");
        Frame();
        input().KeyUp("back");
        Frame();
    }
    // A tap on a rectangle of the hunt's canvas, where the 1280 x 720 screen shows it.
    void TapHud(Rect r, float canvasW, float canvasH) {
        const Vec2 at = PlaceCanvas(input().safeArea(), canvasW, canvasH).ToScreen(Centre(r));
        input().FingerDown(0, at);
        Frame();
        input().FingerUp(0);
        Frame();
    }

    // The menus, from the main menu down, with a notice where one shows.
    void VisitMenus() {
        PlayerPrefs::SetInt(keys::Earnings, 1500);
        PlayerPrefs::SetInt(keys::LastLevel, 3);
        Load(scenes::Newmenu);
        Seconds(2.5f);
        Check("main menu");
        Tap({0, 628, 232, 129});  // free cash: a video advert
        ASSERT_EQ(rt->Get<AdvertScreen>().card(), AdvertScreen::Card::RewardedVideo);
        Check("advert");
        Seconds(AdvertScreen::kVideoSeconds + 0.5f);
        Check("advert: reward earned");
        const Rect close = AdvertScreen::CloseRect(kScreenW, kScreenH);
        input().FingerDown(0, {close.x + close.width / 2, close.y + close.height / 2});
        Frame();
        input().FingerUp(0);
        Frame(2);
        ASSERT_FALSE(rt->Get<AdvertScreen>().showing());
        Tap(Object("SettingButton").GetComponent<ImageButton>()->rect);
        Check("settings");
        Tap(SettingsPanel::kDisplay);
        EXPECT_TRUE(Only<SettingsPanel>().display);
        Check("settings: display");
        Tap(SettingsPanel::kControlsBack);  // the page's BACK, to the sound switches
        Tap(SettingsPanel::kControls);
        Check("settings: controls");
        Tap(SettingsPanel::kLayout);
        Check("settings: button layout");
        Back();
        Back();
        Back();
        Check("exit dialog");
        Back();
        for (const auto& [name, scene] :
             {std::pair{"hunt: animals", scenes::AnimalSelection},
              std::pair{"hunt: levels", scenes::LevelSelection}, std::pair{"journal", scenes::Journal}}) {
            Load(scene);
            Seconds(0.5f);
            Check(name);
        }
        Load(scenes::Game);  // a hunting ground not open yet
        Seconds(0.5f);
        Check("ground not ready");
        Load(scenes::GunSelection);
        for (int k = 2; k <= 7; ++k) Tap({944, 384, 53, 71});
        Check("weapons");
        Tap({744, 688, 192, 68});
        ASSERT_TRUE(Only<Gun_Select>().nocashbox);
        Check("weapons: not enough cash");
        PlayerPrefs::SetInt(keys::Earnings, 300);
        Load(scenes::Career);
        Tap(SelectLevelScript::PinRect(2));
        Check("career");
        Tap(SelectLevelScript::kActionButton);
        ASSERT_TRUE(Only<SelectLevelScript>().nocashbox);
        Check("career: not enough cash");
    }

    // A hunt from its start panel through the pause to its end, won and lost.
    void VisitHunt() {
        const LevelRecord& level = *CareerLevel(2);
        PlayerPrefs::SetInt(keys::Gun, level.rifle);
        StartLevelSelection(level);
        Load(level.scene);
        Seconds(0.5f);
        Check("hunt: start panel", [&] { GUI_ControllerState::hint = TaskText(level.hint, level.kills); });
        GUI_Controller& hud = Only<GUI_Controller>();
        TapHud(hud.StartButtonRect(), hud.originalWidth, hud.originalHeight);
        Seconds(1);
        Check("hunt");
        TapHud(HudPlaces::kPauseButton, HudPlaces::kHudW, HudPlaces::kHudH);
        ASSERT_TRUE(GUI_ControllerState::pause);
        Check("hunt: paused");
        TapHud({40, hud.originalHeight - 270, 200, 64}, hud.originalWidth, hud.originalHeight);
        GUI_Controller::DeclareSuccess();
        Seconds(1);
        Check("hunt: success");
        Load(level.scene);
        Seconds(0.5f);
        GUI_Controller& again = Only<GUI_Controller>();
        TapHud(again.StartButtonRect(), again.originalWidth, again.originalHeight);
        Seconds(1);
        GUI_Controller::DeclareFailure(std::string(Text(Txt::kOutOfTime)));
        Seconds(1);
        Check("hunt: failure", [] { GUI_ControllerState::failreason = Text(Txt::kOutOfTime); });
    }

    std::vector<std::string> faults_;
};

TEST_F(TextFit, EveryScreenInEveryLanguageKeepsItsWordsInTheirPlaces) {
    VisitMenus();
    VisitHunt();
    for (const std::string& fault : faults_) ADD_FAILURE() << fault;
}

// The settings' page buttons keep room at their rounded ends round their words, in every language at
// every size: a word that touches the ends reads as cramped, though it stays inside.
TEST_F(TextFit, SettingsPageButtonsLeaveRoomRoundTheirWords) {
    Load(scenes::Newmenu);
    Seconds(2.5f);
    Tap(Object("SettingButton").GetComponent<ImageButton>()->rect);
    for (const Catalogue* c : Catalogues()) {
        SetLanguage(c->language);
        for (const auto& size : kSizes) {
            input().SetScreenSize(size.w, size.h);
            Frame();
            const CanvasPlace canvas = PlaceCanvas(input().safeArea(), kCanvasWidth, kCanvasHeight);
            for (const Rect button : {SettingsPanel::kControls, SettingsPanel::kDisplay}) {
                const Rect place = canvas.ToScreen(button);
                const float room = place.height * 0.3f;
                int words = 0;
                for (const auto& t : Gui::FrameDrawList().texts) {
                    // The button's word, set in the button less its padding.
                    if (std::abs(Centre(t.place).x - Centre(place).x) > 1 ||
                        std::abs(Centre(t.place).y - Centre(place).y) > 1)
                        continue;
                    ++words;
                    EXPECT_LE(t.screenRect.width, place.width - 2 * room)
                        << "'" << t.text << "' in " << c->code << " at " << size.w << "x" << size.h;
                }
                EXPECT_GT(words, 0) << c->code << " at " << size.w << "x" << size.h;
            }
        }
    }
}

}  // namespace
}  // namespace rl::test
