// Interstitials where the HUD asks for them, on a small map: once at each result screen and once at
// each home or upgrade press, each closed by a tap on its close button once 2 s have passed, and
// never while a hunt runs.
#include <optional>

#include "ads/ad_scheduler.h"
#include "ads/call_ads_method.h"
#include "mission/test_map.h"
#include "platform/advert_screen.h"

namespace rl::test {
namespace {

class ResultAdverts : public Hunt {
protected:
    // The scheduler as the main menu places it; it stays for the run.
    void PlaceScheduler() {
        Load(scenes::Newmenu);
        rt.CreateObject("AD_Prefeb").AddComponent<AdScheduler>();
        Run(0.1f);
    }
    AdvertScreen& screen() { return rt.Get<AdvertScreen>(); }
    void TapPixels(Rect r) {
        rt.Get<Input>().FingerDown(0, {r.x + r.width / 2, r.y + r.height / 2});
        rt.Step(kFrame);
        rt.Get<Input>().FingerUp(0);
        rt.Step(kFrame);
    }
    void TapClose() { TapPixels(AdvertScreen::CloseRect(kScreenW, kScreenH)); }

    // Runs `seconds`, closing every interstitial that comes up the way a player does: a tap on its
    // close button at 1 s does nothing, a tap after 2 s closes it. Returns how many came up.
    int InterstitialsWithin(float seconds) {
        int shown = 0;
        for (float t = 0; t < seconds; t += kFrame) {
            rt.Step(kFrame);
            if (!screen().showing()) continue;
            ++shown;
            EXPECT_EQ(screen().card(), AdvertScreen::Card::Interstitial);
            EXPECT_FALSE(screen().closable());
            Run(1);
            TapClose();
            EXPECT_TRUE(screen().showing()) << "closed before 2 s";
            Run(1);
            EXPECT_TRUE(screen().closable());
            TapClose();
            EXPECT_FALSE(screen().showing()) << "a tap after 2 s closes it";
        }
        return shown;
    }
};

TEST_F(ResultAdverts, OneInterstitialAtEachPlaceTheHudAsks) {
    enum class Screen { Paused, Success, Failure };
    struct Case {
        const char* what;
        Screen screen;
        std::optional<Rect> press;  // none: the result screen alone
        int afterPress;             // interstitials that the press brings
    };
    using namespace hud_buttons;
    const Case cases[] = {
        {"success screen", Screen::Success, std::nullopt, 0},
        {"success home", Screen::Success, kSuccessHome, 1},
        {"success next", Screen::Success, kSuccessNext, 0},
        {"success retry", Screen::Success, kSuccessRetry, 0},
        {"failure screen", Screen::Failure, std::nullopt, 0},
        {"failure upgrade", Screen::Failure, kFailureUpgrade, 1},
        {"failure home", Screen::Failure, kFailureHome, 1},
        {"failure retry", Screen::Failure, kFailureRetry, 0},
        {"pause home", Screen::Paused, kPausedHome, 1},
        {"pause retry", Screen::Paused, kPausedRetry, 0},
        {"pause resume", Screen::Paused, kPausedResume, 0},
    };
    PlaceScheduler();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.screen == Screen::Success ? 1 : 5, c.screen == Screen::Failure ? 2 : 60);
        Load(scenes::Level3);
        Begin();
        EXPECT_EQ(InterstitialsWithin(0.5f), 0) << "none while the hunt runs";
        if (c.screen == Screen::Paused) Tap(kPause);
        if (c.screen == Screen::Success) DragonCounter::killedanimals = 1;
        EXPECT_EQ(InterstitialsWithin(4), c.screen == Screen::Paused ? 0 : 1);
        if (!c.press) continue;
        const int loads = rt.scenesLoaded();
        Tap(*c.press);
        EXPECT_EQ(InterstitialsWithin(3), c.afterPress);
        if (c.press != kPausedResume) {
            EXPECT_EQ(rt.scenesLoaded(), loads + 1);
        }
    }
}

TEST_F(ResultAdverts, TheCardTakesEveryTapWhileItShows) {
    PlaceScheduler();
    Select(1, 60);
    Load(scenes::Level3);
    Begin();
    DragonCounter::killedanimals = 1;
    ASSERT_TRUE(RunUntil([&] { return screen().showing(); }, 4));
    const int loads = rt.scenesLoaded();
    Tap(hud_buttons::kSuccessNext);
    Run(2.5f);
    Tap(hud_buttons::kSuccessNext);  // the close button is elsewhere: the card stays, the HUD sees nothing
    rt.Get<Input>().KeyDown("back");
    rt.Step(kFrame);
    EXPECT_FALSE(screen().showing()) << "the back key closes it once it may be closed";
    EXPECT_EQ(rt.scenesLoaded(), loads);
    rt.Get<Input>().KeyUp("back");
    Tap(hud_buttons::kSuccessNext);
    EXPECT_EQ(rt.activeSceneName(), scenes::LevelSelection);
}

TEST_F(ResultAdverts, NothingComesUpWhileAHuntRuns) {
    PlaceScheduler();
    Select(5, 60);
    Load(scenes::Level3);
    Begin();
    GameObject& relays = rt.CreateObject("Controls");
    relays.AddComponent<Call_ADS_Method>();
    for (const char* ask : {"ADS_Primary_Int_Show", "ADS_Primary_Reward_Show", "ADS_Secondary_Int_Show"}) {
        SCOPED_TRACE(ask);
        relays.SendMessage(ask);
        Run(1);
        EXPECT_FALSE(screen().showing());
    }
    Tap(hud_buttons::kPause);
    relays.SendMessage("ADS_Primary_Int_Show");
    Run(0.2f);
    EXPECT_EQ(screen().card(), AdvertScreen::Card::Interstitial) << "a paused hunt is not running";
}

}  // namespace
}  // namespace rl::test
