// The hunts' interstitials, on a small map: never over a result screen, only as the player leaves an
// ended hunt, paced to one in three hunts and three minutes; each closed by a tap on its close button
// once 2 s have passed; never while a hunt runs.
#include <optional>
#include <set>
#include <string>

#include "ads/ad_scheduler.h"
#include "ads/advert_pacing.h"
#include "ads/call_ads_method.h"
#include "content/ads/advert_art.h"
#include "mission/test_map.h"
#include "platform/services/advert_screen.h"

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
    // Unscaled time passes on a screen between hunts.
    void Idle(float seconds) {
        Load(scenes::LevelSelection);
        for (float t = 0; t < seconds; t += 1) rt.Step(1);
    }
    enum class End { Success, Failure, Paused };
    // One hunt to its end (or its pause screen); returns the interstitials that came up meanwhile,
    // the result screen's 4 s included.
    int PlayTo(End end) {
        Select(end == End::Success ? 1 : 5, end == End::Failure ? 2 : 60);
        Load(scenes::Level3);
        Begin();
        int shown = InterstitialsWithin(0.5f);
        if (end == End::Paused) Tap(hud_buttons::kPause);
        if (end == End::Success) DragonCounter::killedanimals = 1;
        return shown + InterstitialsWithin(4);
    }
};

// The schedule: a hunt left counts one; the interstitial comes with the third hunt left since the last
// one, or the first hunt left after that, once three minutes have passed since the last (or since play
// began).
TEST(AdvertPacing, OneInThreeHuntsAndNeverWithinThreeMinutes) {
    struct Row {
        double at;  // the player leaves a hunt
        bool shown;
    };
    const Row rows[] = {
        {40, false},  {80, false},   {120, false},  // three quick hunts: within three minutes of the start
        {185, true},                                // the fourth, past three minutes
        {200, false}, {230, false},  {300, false},  // the third since the last, but only 115 s on
        {370, true},                                // three hunts and 185 s
        {900, false}, {1500, false},                // slow hunts: the minutes pass, the hunts count
        {2100, true},
    };
    AdvertPacing pacing(0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.at);
        EXPECT_EQ(pacing.HuntLeft(r.at), r.shown);
    }
    EXPECT_EQ(pacing.huntsSinceAdvert(), 0);
}

TEST_F(ResultAdverts, TheResultShowsFirstAndAnInterstitialComesOnlyOnLeavingAsPaced) {
    using namespace hud_buttons;
    struct Step {
        const char* what;
        float idleBefore;  // seconds between hunts
        End end;
        Rect leave;
        int shownOnLeaving;
    };
    const Step steps[] = {
        {"win, next", 0, End::Success, kSuccessNext, 0},
        {"time-out, retry", 0, End::Failure, kFailureRetry, 0},
        {"win, home: the third hunt, too soon", 0, End::Success, kSuccessHome, 0},
        {"win, retry, three minutes on", AdvertPacing::kSecondsBetween, End::Success, kSuccessRetry, 1},
        {"time-out, upgrade", 0, End::Failure, kFailureUpgrade, 0},
        {"a paused hunt left for home counts", 0, End::Paused, kPausedHome, 0},
        {"a retry from the pause screen leaves no hunt", AdvertPacing::kSecondsBetween, End::Paused,
         kPausedRetry, 0},
        {"time-out, home", 0, End::Failure, kFailureHome, 1},
    };
    PlaceScheduler();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.idleBefore > 0) Idle(s.idleBefore);
        EXPECT_EQ(PlayTo(s.end), 0) << "none while the hunt runs or over its result";
        const int loads = rt.scenesLoaded();
        Tap(s.leave);
        EXPECT_EQ(rt.scenesLoaded(), loads + 1);
        EXPECT_EQ(InterstitialsWithin(3), s.shownOnLeaving);
    }
}

TEST_F(ResultAdverts, TheCardTakesEveryTapWhileItShows) {
    PlaceScheduler();
    GameObject& relays = rt.CreateObject("Controls");
    relays.AddComponent<Call_ADS_Method>();
    rt.DontDestroyOnLoad(relays);
    PlayTo(End::Success);
    relays.SendMessage("ADS_Primary_Int_Show");
    ASSERT_TRUE(RunUntil([&] { return screen().showing(); }, 1));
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

// The house cards vary: six of the game's own pictures in three designs, one after the other, so no
// card is the one before it; a poster or a split card carries its headline and call to action.
TEST_F(ResultAdverts, TheHouseCardsComeInTurnInSeveralDesigns) {
    AdvertScreen::SetCreatives(&content::HouseAdverts);
    Load(scenes::LevelSelection);
    std::set<AdDesign> designs;
    const AdCreative* before = nullptr;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(screen().Show(AdvertScreen::Card::Interstitial, {}));
        rt.Step(kFrame);
        const AdCreative* card = screen().creative();
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->picture, nullptr);
        EXPECT_NE(card, before) << "not the card before";
        EXPECT_NE(card->design == AdDesign::Scene, !card->headline.empty() && !card->action.empty());
        designs.insert(card->design);
        std::set<std::string> words;
        for (const auto& t : Gui::FrameDrawList().texts) words.insert(t.text);
        EXPECT_TRUE(words.contains(card->line));
        if (!card->headline.empty()) {
            EXPECT_TRUE(words.contains(card->headline));
            EXPECT_TRUE(words.contains(card->action));
        }
        before = card;
        Run(AdvertScreen::kCloseAfter + 0.1f);
        TapClose();
        ASSERT_FALSE(screen().showing());
    }
    EXPECT_EQ(designs.size(), 3u);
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
