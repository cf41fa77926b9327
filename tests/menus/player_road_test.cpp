// A player's first visit, by taps alone: from the main menu through the categories to a level, back
// out, into the shop to buy and equip a rifle, and into the settings.
#include "menu_fixture.h"
#include "menus/image_buttons.h"
#include "menus/settings_panel.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

using PlayerRoad = MenuTest;

TEST_F(PlayerRoad, FromAFreshInstallToAHuntAndThroughTheShop) {
    auto picture = [&](std::string_view name) { return Object(name).GetComponent<ImageButton>()->rect; };
    Load(scenes::Newmenu);
    Seconds(2.5f);
    Tap(picture("PlayButton"));
    ASSERT_EQ(scene(), scenes::AnimalSelection);
    Tap({924, 348.5f, 53, 71});  // to the rabbit
    Tap({744, 688, 200, 62});    // hunt
    Seconds(0.6f);
    ASSERT_EQ(scene(), scenes::LevelSelection);
    Tap({50, 304, 112, 112});  // level 1
    EXPECT_EQ(scene(), scenes::Level5);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::RabbitLevel1), 1);
    EXPECT_EQ(DragonCounter::totalanimals, 1);

    // Back from the hunt's "next" to the level screen, then out to the menu.
    Load(scenes::LevelSelection);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::RabbitLevel1), 0);
    Tap({10, 688, 200, 65});
    Seconds(1.1f);
    ASSERT_EQ(scene(), scenes::AnimalSelection);
    Tap({30, 688, 196, 62});
    ASSERT_EQ(scene(), scenes::Newmenu);

    PlayerPrefs::SetInt(keys::Earnings, 6500);  // won in the hunts
    Seconds(2.5f);
    Tap(picture("WeaponButton"));
    ASSERT_EQ(scene(), scenes::GunSelection);
    Tap({944, 384, 53, 71});
    Tap({944, 384, 53, 71});  // rifle 3, 6000
    Tap({744, 688, 192, 68});
    Tap({412, 618, 192, 68});
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Earnings), 500);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun3), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), 3);
    Tap({10, 688, 200, 65});
    Seconds(0.5f);
    ASSERT_EQ(scene(), scenes::Newmenu);

    Seconds(2.5f);
    Tap(picture("SettingButton"));
    Tap(SettingsPanel::kEffectsToggle);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::FX), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Music), 1);
}

}  // namespace
}  // namespace rl::test
