// The settings panel's Display page and what its keys mean: the frame rate steps 30, 60 and the
// display's own, the resolution moves in steps within its range, both are kept across a restart, and
// a store that holds values no page wrote (or none) reads as a choice the game offers.
#include <string>

#include "menu_fixture.h"
#include "menus/image_buttons.h"
#include "menus/settings_panel.h"
#include "state/display_settings.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "temp_folder.h"

namespace rl::test {
namespace {

using DisplayPage = MenuTest;
using DisplaySettings::FrameRate;

bool Shows(const std::string& words) {
    for (const GuiDrawList::Text& t : Gui::FrameDrawList().texts)
        if (t.text == words) return true;
    return false;
}

TEST_F(DisplayPage, StoredValuesReadAsTheChoicesTheGameOffers) {
    const struct {
        int frameRate, renderScale;
        float pixelDensity;
        FrameRate rate;
        int percent;
    } cases[] = {
        {0, 0, 1, FrameRate::Sixty, 100},  // a fresh desktop
        {0, 0, 3, FrameRate::Sixty, 75},   // a fresh phone
        {0, 0, 2, FrameRate::Sixty, 75},   // a high-density laptop
        {0, 0, 1.5f, FrameRate::Sixty, 100},   {30, 50, 3, FrameRate::Thirty, 50},
        {-1, 100, 3, FrameRate::Display, 100}, {60, 85, 1, FrameRate::Sixty, 85},
        {45, 7, 1, FrameRate::Sixty, 50},  // written by no page: the nearest offered
        {120, 500, 3, FrameRate::Sixty, 100},  {-30, -20, 1, FrameRate::Sixty, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameRate << " " << c.renderScale << " at " << c.pixelDensity);
        PlayerPrefs::SetInt(keys::FrameRate, c.frameRate);
        PlayerPrefs::SetInt(keys::RenderScale, c.renderScale);
        EXPECT_EQ(DisplaySettings::Rate(), c.rate);
        EXPECT_EQ(DisplaySettings::RenderScalePercent(c.pixelDensity), c.percent);
    }
}

TEST_F(DisplayPage, SetsTheFrameRateAndResolutionAtOnceAndKeepsThemAcrossARestart) {
    TempFolder dir;
    const std::string path = dir / "store.db";
    Prefs::SetCurrent(Prefs::Open(path));
    input().SetPixelDensity(3);  // a phone: 75 % until the player chooses
    Load(scenes::Newmenu);
    Seconds(1);
    Tap(Only<SettingButton>().rect);
    Tap(SettingsPanel::kDisplay);
    SettingsPanel& panel = Only<SettingsPanel>();
    ASSERT_TRUE(panel.display);
    EXPECT_TRUE(Shows("60 FPS") && Shows("75%")) << "the device's own choice to begin with";

    const struct {
        Rect button;
        int taps;
        FrameRate rate;
        int percent;
        const char* rateShown;
    } steps[] = {
        {SettingsPanel::kFrameRateButton, 1, FrameRate::Display, 75, "MAX"},
        {SettingsPanel::kFrameRateButton, 1, FrameRate::Thirty, 75, "30 FPS"},
        {SettingsPanel::kScaleMinus, 2, FrameRate::Thirty, 65, "30 FPS"},
        {SettingsPanel::kScalePlus, 12, FrameRate::Thirty, 100, "30 FPS"},  // never above every pixel
        {SettingsPanel::kScaleMinus, 20, FrameRate::Thirty, 50, "30 FPS"},  // never below half
        {SettingsPanel::kScalePlus, 3, FrameRate::Thirty, 65, "30 FPS"},
        {SettingsPanel::kFrameRateButton, 1, FrameRate::Sixty, 65, "60 FPS"},
        {SettingsPanel::kFrameRateButton, 2, FrameRate::Thirty, 65, "30 FPS"},
    };
    for (const auto& s : steps) {
        for (int i = 0; i < s.taps; ++i) Tap(s.button);
        SCOPED_TRACE(s.rateShown);
        EXPECT_EQ(DisplaySettings::Rate(), s.rate);
        EXPECT_EQ(DisplaySettings::RenderScalePercent(input().pixelDensity()), s.percent);
        EXPECT_TRUE(Shows(s.rateShown) && Shows(std::to_string(s.percent) + "%"));
    }
    Tap(SettingsPanel::kControlsBack);
    EXPECT_FALSE(panel.display);
    EXPECT_TRUE(SettingsPanel::IsOpen()) << "BACK goes to the sound switches";

    Prefs::SetCurrent(nullptr);
    Start();
    Prefs::SetCurrent(Prefs::Open(path));
    EXPECT_EQ(DisplaySettings::Rate(), FrameRate::Thirty);
    EXPECT_EQ(DisplaySettings::RenderScalePercent(3), 65);
    EXPECT_EQ(DisplaySettings::RenderScalePercent(1), 65) << "a choice holds on any screen";
    Prefs::SetCurrent(nullptr);
}

}  // namespace
}  // namespace rl::test
