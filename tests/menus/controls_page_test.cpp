// The settings panel's Controls page: its buttons change the look speeds in steps within their range
// and switch the inverted look, and what it sets is there after a restart.
#include <filesystem>

#include "menu_fixture.h"
#include "menus/image_buttons.h"
#include "menus/settings_panel.h"
#include "state/control_settings.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "temp_folder.h"

namespace rl::test {
namespace {

using ControlsPage = MenuTest;

TEST_F(ControlsPage, SetsTheSpeedsAndInversionAndKeepsThemAcrossARestart) {
    TempFolder dir;
    const std::string path = dir / "store.db";
    Prefs::SetCurrent(Prefs::Open(path));
    Load(scenes::Newmenu);
    Seconds(1);
    Tap(Only<SettingButton>().rect);
    ASSERT_TRUE(SettingsPanel::IsOpen());
    Tap(SettingsPanel::kControls);
    ASSERT_TRUE(Only<SettingsPanel>().controls);
    EXPECT_EQ(ControlSettings::Percent(keys::LookSpeed), 100) << "the game's own rate to begin with";
    for (int i = 0; i < 3; ++i) Tap(SettingsPanel::kLookPlus);
    for (int i = 0; i < 10; ++i) Tap(SettingsPanel::kZoomMinus);
    Tap(SettingsPanel::kInvertToggle);
    for (int i = 0; i < 9; ++i) Tap(SettingsPanel::kOpacityMinus);
    EXPECT_EQ(ControlSettings::OpacityPercent(), ControlSettings::kMinOpacity) << "never so faint it is lost";
    Tap(SettingsPanel::kOpacityPlus);
    EXPECT_EQ(ControlSettings::Percent(keys::LookSpeed), 130);
    EXPECT_EQ(ControlSettings::Percent(keys::ZoomLookSpeed), ControlSettings::kMinPercent) << "never below";
    EXPECT_TRUE(ControlSettings::InvertLook());
    Tap(SettingsPanel::kControlsBack);
    EXPECT_FALSE(Only<SettingsPanel>().controls);
    EXPECT_TRUE(SettingsPanel::IsOpen());

    Prefs::SetCurrent(nullptr);
    Start();
    Prefs::SetCurrent(Prefs::Open(path));
    EXPECT_EQ(ControlSettings::Percent(keys::LookSpeed), 130);
    EXPECT_EQ(ControlSettings::Percent(keys::ZoomLookSpeed), ControlSettings::kMinPercent);
    EXPECT_TRUE(ControlSettings::InvertLook());
    EXPECT_EQ(ControlSettings::OpacityPercent(),
              ControlSettings::kMinOpacity + ControlSettings::kStepPercent);
    Prefs::SetCurrent(nullptr);
}

}  // namespace
}  // namespace rl::test
