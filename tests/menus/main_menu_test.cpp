// The main menu: first-run defaults, the slide-in, the exit dialog, the store pages, the settings
// panel and the sounds that follow it.
#include <unistd.h>

#include <filesystem>

#include "equip_rifle.h"
#include "menu_fixture.h"
#include "menus/image_buttons.h"
#include "menus/menu_script.h"
#include "menus/menu_sounds.h"
#include "menus/settings_panel.h"
#include "platform/services/store_links.h"
#include "state/pref_keys.h"
#include "state/save_notice.h"
#include "state/scene_catalogue.h"
#include "temp_folder.h"

namespace rl::test {
namespace {

// Canvas rectangles of the menu's own buttons at rest, so they hold only after the slide-in. All
// three end at x = 1024: 682 + 342 and 746 + 278.
constexpr Rect kGuiPlay{682, 424, 342, 119};
constexpr Rect kGuiRate{746, 544, 278, 102};
constexpr Rect kGuiMore{746, 644, 278, 102};
// The exit dialog's answers. Yes opens the app's store page and leaves the dialog up; No is the
// one that quits.
constexpr Rect kYes{277, 534, 230, 70};
constexpr Rect kNo{517, 534, 230, 70};

class MainMenu : public MenuTest {
protected:
    void Open() {
        Load(scenes::Newmenu);
        // The slides run one after another, 342 / 400 + 278 / 400 + 278 / 400, about 2.25 s, so
        // 2.5 s leaves a little to spare.
        Seconds(2.5f);  // everything has slid in
    }
    // Read from the scene's object on each call, because a reload may build the buttons anew.
    Rect PictureRect(std::string_view object) { return Object(object).GetComponent<ImageButton>()->rect; }
    // The key is down for one frame and up for the next, so two calls in a row count as two
    // presses.
    void Back() {
        input().KeyDown("back");
        Frame();
        input().KeyUp("back");
        Frame();
    }
};

TEST_F(MainMenu, FreshInstallTurnsMusicAndEffectsOnAndEquipsTheFirstRifle) {
    Load(scenes::Newmenu);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Music), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::FX), 1);
    // 0 is what a key never written reads as: the main menu equips nothing, and the first rifle
    // comes with the selection screens.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), 0);
    Load(scenes::AnimalSelection);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), 1);

    // An empty store again, so the rifle found below was equipped by the gun selection itself and
    // not left over from the animal selection.
    Prefs::SetCurrent(Prefs::InMemory());
    Load(scenes::GunSelection);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), 1);
}

TEST_F(MainMenu, AVisitKeepsThePlayersSettings) {
    // The switches store 1 for on and 2 for off. Off has to differ from the 0 of a missing key,
    // which the menu replaces with 1.
    PlayerPrefs::SetInt(keys::Music, 2);
    PlayerPrefs::SetInt(keys::FX, 2);
    EquipBoughtRifle(4);
    Load(scenes::Newmenu);
    Frame(3);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Music), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::FX), 2);  // the picture Play button no longer forces effects on
    Load(scenes::AnimalSelection);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Gun), 4);
}

TEST_F(MainMenu, LogoAndButtonsSlideInOneAfterAnother) {
    Load(scenes::Newmenu);
    MenuScript& menu = Only<MenuScript>();
    // -1 means not arrived yet. A part that never comes to rest within the 240 frames (4 s) keeps
    // it and fails the time checks below.
    float logo = -1, play = -1, rate = -1, more = -1;
    for (int frame = 1; frame <= 240; ++frame) {
        Frame();
        const float t = static_cast<float>(frame) * kDt;
        // Only the first frame at rest is recorded. The comparison is exact, so a slide has to end
        // on its rest value itself, not merely near it.
        if (logo < 0 && menu.logoanimation == MenuScript::kLogoRest) logo = t;
        if (play < 0 && menu.Buttonplay == MenuScript::kPlayWidth) play = t;
        if (rate < 0 && menu.Buttonrate == MenuScript::kSideWidth) rate = t;
        if (more < 0 && menu.Buttonmore == MenuScript::kSideWidth) more = t;
        // While Play is still travelling, Rate must not have started; likewise More keeps zero
        // width until Rate has arrived.
        if (play < 0) {
            EXPECT_FALSE(menu.btnratestate);
        }
        if (rate < 0) {
            EXPECT_EQ(menu.Buttonmore, 0);
        }
    }
    // Each arrives within two frames of its travel at its speed: 310 / 300, 342 / 400, 278 / 400.
    EXPECT_NEAR(logo, 310.f / 300, 2 * kDt);
    EXPECT_NEAR(play, 342.f / 400, 2 * kDt);
    // Rate sets off when Play arrives, so its own travel is the difference of the two times: 278 /
    // 400 = 0.695 s, give or take two frames (0.033 s).
    EXPECT_NEAR(rate - play, 278.f / 400, 2 * kDt);
    EXPECT_NEAR(more - rate, 278.f / 400, 2 * kDt);
}

TEST_F(MainMenu, BackKeyOpensAndClosesTheExitDialogWhoseNoQuits) {
    Open();
    MenuScript& menu = Only<MenuScript>();
    Back();
    EXPECT_TRUE(menu.exitdialogue);
    Tap(kGuiPlay);  // hidden behind the dialog
    // Play loads its level screen only after a wait when effects are on, so the scene is checked
    // after 1.5 s and not straight after the tap.
    Seconds(1.5f);
    EXPECT_EQ(scene(), scenes::Newmenu);
    Tap(PictureRect("WeaponButton"));
    EXPECT_EQ(scene(), scenes::Newmenu);

    Back();
    EXPECT_FALSE(menu.exitdialogue);
    Back();
    ASSERT_TRUE(menu.exitdialogue);
    Tap(kYes);
    // Exactly one request also shows that the taps on the covered buttons opened no page.
    ASSERT_EQ(Device::requests().size(), 1u);
    EXPECT_EQ(Device::requests()[0].url, StoreLinks::Current().appPage);
    EXPECT_TRUE(menu.exitdialogue);  // the dialog stays open for the player's return
    EXPECT_FALSE(Device::quitRequested());
    Tap(kNo);
    EXPECT_TRUE(Device::quitRequested());
}

TEST_F(MainMenu, RateAndMoreOpenTheStorePagesOfTheAppsInformation) {
    AppInfo::SetPackageId("com.example.ridgeline");
    // The space and the ampersand must be escaped in the link, as %20 and %26; a bare ampersand
    // would end the query's value.
    AppInfo::SetCompanyName("Ridge & Line");
    Open();
    Tap(kGuiRate);
    Tap(kGuiMore);
    // The picture buttons lead to the same two pages as the menu's own, hence the requests in the
    // order app, maker, app, maker.
    Tap(PictureRect("RateButton"));
    Tap(PictureRect("MoreButton"));
    const std::string app = std::string(StoreLinks::kAppPageBase) + "com.example.ridgeline";
    const std::string maker = std::string(StoreLinks::kMakerPageBase) + "Ridge%20%26%20Line";
    ASSERT_EQ(Device::requests().size(), 4u);
    EXPECT_EQ(Device::requests()[0].url, app);
    EXPECT_EQ(Device::requests()[1].url, maker);
    EXPECT_EQ(Device::requests()[2].url, app);
    EXPECT_EQ(Device::requests()[3].url, maker);
    for (const UrlRequest& r : Device::requests()) EXPECT_TRUE(r.accepted);
    EXPECT_FALSE(Device::launchEnabled());  // recorded, never launched
}

TEST_F(MainMenu, PlayWaitsForItsClickOnlyWhenEffectsAreOn) {
    Open();
    const MenuScript& menu = Only<MenuScript>();
    // Play is drawn with its pressed face (and nothing else with it) through its wait.
    auto pressedShown = [&] {
        // Both flags gather over every command of the last frame, so one normal face drawn
        // anywhere is enough to make the answer false.
        bool pressed = false, normal = false;
        for (const GuiDrawCmd& cmd : Gui::FrameDrawList().commands) {
            pressed |= cmd.texture == menu.playstyle.active.background.get();
            normal |= cmd.texture == menu.playstyle.normal.background.get();
        }
        return pressed && !normal;
    };
    EXPECT_FALSE(pressedShown());
    Tap(kGuiPlay);
    Seconds(0.5f);
    EXPECT_TRUE(pressedShown());
    Tap(kGuiPlay);  // a second press starts no second load
    EXPECT_EQ(scene(), scenes::Newmenu);
    // 95 frames, about 1.58 s, have now passed since the first release but only 1.05 s since the
    // second press.
    Seconds(1.05f);
    EXPECT_EQ(scene(), scenes::LevelSelection);

    PlayerPrefs::SetInt(keys::FX, 2);
    Open();
    Tap(kGuiPlay);
    EXPECT_EQ(scene(), scenes::LevelSelection);  // in the frame of the tap
}

TEST_F(MainMenu, PictureButtonsClickOnlyWithEffectsOn) {
    for (int fx : {1, 2}) {
        PlayerPrefs::SetInt(keys::FX, fx);
        Open();
        AudioSource& click = *Object("ButtonClick").GetComponent<AudioSource>();
        // A two-second clip of the test's own, long enough to be still playing when it is asked
        // about.
        click.clip = TestClip();
        const Rect settings = PictureRect("SettingButton");
        // Press without release: the click sounds as the finger goes down, before the button acts.
        Press(settings);
        EXPECT_EQ(click.isPlaying(), fx == 1) << "FX " << fx;
        Release();
    }
}

TEST_F(MainMenu, SettingsPanelSwitchesMusicAndEffects) {
    Open();
    SettingsPanel& panel = Only<SettingsPanel>();
    AudioSource& music = *Object("BackgroundMusic").GetComponent<AudioSource>();
    AudioSource& water = *Object("WaterSound").GetComponent<AudioSource>();
    music.clip = TestClip();
    Frame();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(water.enabled());

    Tap(PictureRect("SettingButton"));
    ASSERT_TRUE(panel.open);
    Tap(kGuiPlay);  // under the panel: the menu's own buttons give way
    Seconds(1.2f);
    EXPECT_EQ(scene(), scenes::Newmenu);

    Tap(SettingsPanel::kMusicToggle);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Music), 2);
    // The music gets one more frame to follow its switch, while the water below is checked right
    // after the tap.
    Frame();
    EXPECT_FALSE(music.isPlaying());
    Tap(SettingsPanel::kEffectsToggle);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::FX), 2);
    EXPECT_FALSE(water.enabled());

    Tap(SettingsPanel::kMusicToggle);
    Frame();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Music), 1);
    EXPECT_TRUE(music.isPlaying());
    Tap(SettingsPanel::kClose);
    EXPECT_FALSE(panel.open);
}

TEST_F(MainMenu, SettingsSurviveARestartAndSilenceTheirSounds) {
    // The process id keeps test runs going on side by side out of each other's folder; anything
    // left under the same name is cleared first.
    const auto dir =
        std::filesystem::temp_directory_path() / ("ridgeline_menus_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "prefs.db").string();
    Prefs::SetCurrent(Prefs::Open(path));
    Open();
    Tap(PictureRect("SettingButton"));
    Tap(SettingsPanel::kMusicToggle);
    Tap(SettingsPanel::kEffectsToggle);

    // The game is closed and started again on the same store.
    rt.reset();
    // The file's store is put out of use before its path is opened again, so the settings below
    // are read back from disk.
    Prefs::SetCurrent(Prefs::InMemory());
    Prefs::SetCurrent(Prefs::Open(path));
    // Start builds only a new runtime. SetUp would also put in an empty store and lose the
    // settings under test.
    Start();
    Load(scenes::Newmenu);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Music), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::FX), 2);
    AudioSource& music = *Object("BackgroundMusic").GetComponent<AudioSource>();
    music.clip = TestClip();
    Seconds(1);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FALSE(Object("WaterSound").GetComponent<AudioSource>()->enabled());
    Tap(PictureRect("SettingButton"));
    EXPECT_TRUE(Only<SettingsPanel>().open);

    // The runtime goes first, then the store on the file, and only then the folder that holds it.
    rt.reset();
    Prefs::SetCurrent(Prefs::InMemory());
    std::filesystem::remove_all(dir);
}

// The language button speaks the next language at once: the menu comes back in it, painted words and
// all, with the panel still open where the player pressed, and the choice is kept.
TEST_F(MainMenu, TheLanguageButtonSpeaksTheNextLanguageAtOnceAndKeepsIt) {
    Open();
    const Texture* englishPlay = Only<MenuScript>().playstyle.normal.background.get();
    Tap(PictureRect("SettingButton"));
    Tap(SettingsPanel::kLanguageButton);
    Seconds(0.5f);
    EXPECT_EQ(CurrentLanguage(), Language::Spanish);
    // The pref holds the language's number plus one, so a language numbered 0 cannot be mistaken
    // for a key never written.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::Language), static_cast<int>(Language::Spanish) + 1);
    EXPECT_EQ(scene(), scenes::Newmenu);
    // The panel and the script are looked up afresh, since the menu has been loaded again in the
    // new language.
    EXPECT_TRUE(Only<SettingsPanel>().open);
    EXPECT_NE(Only<MenuScript>().playstyle.normal.background.get(), englishPlay)
        << "PLAY is painted in Spanish";

    Tap(SettingsPanel::kClose);
    EXPECT_FALSE(Only<SettingsPanel>().open);
}

TEST_F(MainMenu, FreeCashButtonHidesForThirtySeconds) {
    Open();
    MenuScript& menu = Only<MenuScript>();
    Tap({0, 628, 232, 129});
    EXPECT_FALSE(menu.showcoinfree);
    // The two waits bracket the thirty seconds: still hidden after 29.5 s, back by 30.5 s.
    Seconds(29.5f);
    EXPECT_FALSE(menu.showcoinfree);
    Seconds(1);
    EXPECT_TRUE(menu.showcoinfree);
}

// A store that is not saving says so across the top of the menu, and the words go once it saves again.
TEST_F(MainMenu, AStoreThatCannotSaveIsShownToThePlayer) {
    // Draws a frame and returns the save notice found in it, or an empty string when there is
    // none. The height is in window pixels, not canvas units.
    auto strip = [&]() -> std::string {
        Frame();
        for (const auto& t : Gui::FrameDrawList().texts)
            if (t.text.starts_with("PROGRESS ")) {
                EXPECT_LT(t.screenRect.y, 40.f) << t.text;
                return t.text;
            }
        return "";
    };
    TempFolder folder;
    Prefs::SetCurrent(Prefs::Open(folder / "prefs.db"));
    Open();
    EXPECT_EQ(strip(), "");

    Prefs::Current().SimulateFullDisk(true);
    // Gives the store something to save while the disk is full.
    PlayerPrefs::SetInt(keys::Earnings, 700);
    EXPECT_EQ(strip(), SaveNoticeText(StoreTrouble::DiskRefuses));
    Prefs::Current().SimulateFullDisk(false);
    // Room on the disk alone is not relied on: the pending change is flushed, and that success
    // takes the notice away.
    EXPECT_TRUE(Prefs::Current().Flush());
    EXPECT_EQ(strip(), "");

    testing::internal::CaptureStderr();
    // The path runs through prefs.db, which is a file and not a folder, so nothing can be created
    // there. Standard error is captured around the opening and its text dropped, to keep the
    // test's output quiet.
    Prefs::SetCurrent(Prefs::Open(folder / "prefs.db/inside-a-file"));
    testing::internal::GetCapturedStderr();
    Open();
    EXPECT_EQ(strip(), SaveNoticeText(StoreTrouble::Unwritable));
}

}  // namespace
}  // namespace rl::test
