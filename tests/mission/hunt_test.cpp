// Whole hunts on the test map, from the player's side: payout, outcomes, pause, tick, retry, loads.
#include "test_map.h"

#include <set>

#include "mission/shot_card.h"
#include "platform/core/time.h"
#include "platform/text/text.h"
#include "state/hud_places.h"
#include "temp_folder.h"

namespace rl::test {
namespace {

using Death = StubAnimal::Death;

TEST_F(Hunt, SuccessPaysHeadBodyAndTimeBonusOnce) {
    PlayerPrefs::SetInt(keys::Earnings, 600);
    PlayerPrefs::SetInt(keys::FX, 1);
    Select(3, 30);
    Load(scenes::Level5);
    Begin();
    ASSERT_TRUE(RunUntil([&] { return hud().timeCount == 12; }));
    animal("Stag").Die(Death::Head);
    DragonCounter::headshoots++;  // a second stag's head shot
    animal("Wolf").Die(Death::Body);
    Run(0.1f);
    EXPECT_TRUE(GUI_Controller::timerstop);
    EXPECT_FALSE(GUI_Controller::missionsuccess);  // the success comes 2 s after the target
    Run(2.0f);
    ASSERT_TRUE(GUI_Controller::missionsuccess);
    Run(1.0f);
    EXPECT_EQ(hud().timeCount, 12);  // frozen at the target
    EXPECT_EQ(hud().headbonus, 100);
    EXPECT_EQ(hud().otherbonus, 25);
    EXPECT_EQ(hud().bonus, 120);
    EXPECT_EQ(hud().total, 245);
    EXPECT_EQ(hud().earn, 845);
    EXPECT_EQ(Stored(keys::Earnings), 845);
    EXPECT_EQ(Plays(content::kCompleteSound), 1);
    EXPECT_TRUE(GUI_Controller::gameover);
    EXPECT_FALSE(GUI_Controller::adstatus);
    Run(3.0f);  // redrawn every pass, paid once
    EXPECT_EQ(Stored(keys::Earnings), 845);
    EXPECT_EQ(Plays(content::kCompleteSound), 1);
}

TEST_F(Hunt, TimeOutWithOnePlainKillPaysFifty) {
    PlayerPrefs::SetInt(keys::Earnings, 1000);
    Select(3, 5);
    Load(scenes::Level4);
    Begin();
    animal("Wolf").Die(Death::Plain);
    ASSERT_TRUE(RunUntil([] { return GUI_Controller::missionfailed; }, 10));
    Run(0.1f);
    EXPECT_EQ(hud().timeCount, 0);
    EXPECT_EQ(hud().bonus, 0);
    EXPECT_EQ(hud().total, 50);
    EXPECT_EQ(hud().earn, 1050);
    EXPECT_EQ(Stored(keys::Earnings), 1050);
    EXPECT_FALSE(GUI_Controller::missionsuccess);
}

TEST_F(Hunt, DyingWithTimeLeftPaysTheSecondsLeft) {
    PlayerPrefs::SetInt(keys::Earnings, 100);
    Select(5, 40);
    Load(scenes::Level1);
    Begin();
    Run(10.0f);
    animal("Wolf").biting = true;
    ASSERT_TRUE(RunUntil([] { return GUI_Controller::missionfailed; }, 10));
    Run(0.1f);
    EXPECT_EQ(hud().bonus, hud().timeCount * 10);
    EXPECT_GT(hud().bonus, 250);
    EXPECT_EQ(Stored(keys::Earnings), 100 + hud().bonus);
}

// Mended: a long last frame could take the countdown to -1 and the time bonus below 0, so the failure
// screen showed less cash than the player holds.
TEST_F(Hunt, FailureTimeBonusIsNeverNegative) {
    PlayerPrefs::SetInt(keys::Earnings, 500);
    Select(3, 4);
    Load(scenes::Level2);
    Begin();
    ASSERT_TRUE(RunUntil([&] { return hud().timeCount == 2; }));
    rt.time().maximumDeltaTime = 5;
    rt.Step(3.0f);  // one long frame past the limit
    ASSERT_TRUE(GUI_Controller::missionfailed);
    EXPECT_EQ(hud().timeCount, -1);
    EXPECT_EQ(hud().bonus, 0);
    EXPECT_EQ(hud().total, 0);
    EXPECT_EQ(hud().earn, 500);
    EXPECT_EQ(Stored(keys::Earnings), 500);
}

// Mended: a win on a full purse (or with counters at their limit) wrapped the cash round to a negative.
TEST_F(Hunt, CashAndCountersStopAtTheirLimits) {
    for (const bool win : {true, false}) {
        PlayerPrefs::SetInt(keys::Earnings, INT32_MAX);
        Select(win ? 3 : INT32_MAX, 5);
        Load(scenes::Level3);
        Begin();
        DragonCounter::killedanimals = INT32_MAX - 1;
        DragonCounter::headshoots = win ? INT32_MAX : 0;
        DragonCounter::bodyshoots = win ? INT32_MAX : 0;
        ASSERT_TRUE(
            RunUntil([] { return GUI_Controller::missionsuccess || GUI_Controller::missionfailed; }, 10));
        Run(0.1f);
        EXPECT_EQ(GUI_Controller::missionsuccess, win);
        EXPECT_EQ(DragonCounter::allKills(), win ? INT32_MAX : INT32_MAX - 1);
        EXPECT_EQ(hud().total, INT32_MAX) << win;
        EXPECT_EQ(hud().earn, INT32_MAX) << win;
        EXPECT_EQ(Stored(keys::Earnings), INT32_MAX) << win;
        if (win) {
            EXPECT_EQ(hud().headbonus, INT32_MAX);
            EXPECT_EQ(hud().otherbonus, INT32_MAX);
        }
    }
}

// Mended: plain and bonus kills were compared with the target separately, so mixed kills never won.
TEST_F(Hunt, EveryKillCountsTowardTheTarget) {
    struct Case {
        const char* what;
        int plain, head, body;
    };
    for (const Case& c :
         {Case{"one plain and one head shot", 1, 1, 0}, Case{"plain kills past the target", 3, 0, 0},
          Case{"one body and one plain", 1, 0, 1}}) {
        SCOPED_TRACE(c.what);
        ResetMissionState();
        Select(2, 60);
        Load(scenes::Level5);
        Begin();
        for (int i = 0; i < c.plain; ++i) DragonCounter::killedanimals++;
        DragonCounter::headshoots += c.head;
        DragonCounter::bodyshoots += c.body;
        Run(2.2f);
        EXPECT_TRUE(GUI_Controller::missionsuccess);
        EXPECT_FALSE(GUI_Controller::missionfailed);
    }
}

TEST_F(Hunt, TargetNotReachedKeepsHunting) {
    Select(3, 60);
    Load(scenes::Level5);
    Begin();
    DragonCounter::killedanimals = 1;
    DragonCounter::headshoots = 1;
    Run(5);
    EXPECT_FALSE(GUI_Controller::timerstop);
    EXPECT_FALSE(GUI_Controller::outcomeDeclared());
}

// Mended: the completion routine restarted every frame and player health rewrote the opposite flags
// every frame, so the two screens alternated and each could pay out.
TEST_F(Hunt, HealthRunningOutDuringTheCompletionWaitFailsForGood) {
    PlayerPrefs::SetInt(keys::Earnings, 300);
    Select(1, 60);
    Load(scenes::Level1);
    Begin();
    DragonCounter::killedanimals = 1;
    Run(0.5f);
    ASSERT_TRUE(GUI_Controller::timerstop);
    PlayerHealth::playerhealth = 0;
    Run(5);
    EXPECT_TRUE(GUI_Controller::missionfailed);
    EXPECT_FALSE(GUI_Controller::missionsuccess);
    EXPECT_EQ(Stored(keys::Earnings), 300 + hud().total);
    EXPECT_EQ(rt.pendingRoutines(), 0u);  // one completion routine, long finished
}

TEST_F(Hunt, SuccessDeclaredFirstStandsWhenHealthRunsOutLater) {
    PlayerPrefs::SetInt(keys::Earnings, 300);
    PlayerPrefs::SetInt(keys::FX, 1);
    Select(1, 60);
    Load(scenes::Level1);
    Begin();
    DragonCounter::killedanimals = 1;
    ASSERT_TRUE(RunUntil([] { return GUI_Controller::missionsuccess; }, 3));
    Run(0.1f);
    const int paid = Stored(keys::Earnings);
    PlayerHealth::playerhealth = 0;
    for (int i = 0; i < 100; ++i) {
        rt.Step(kFrame);
        ASSERT_TRUE(GUI_Controller::missionsuccess);
        ASSERT_FALSE(GUI_Controller::missionfailed);
    }
    EXPECT_EQ(Stored(keys::Earnings), paid);
    EXPECT_EQ(Plays(content::kCompleteSound), 1);
    EXPECT_EQ(Plays(content::kFailedSound), 0);
}

// Mended: the drain's "0 or more" test took health to -1 and the HUD showed "-1 / 100".
TEST_F(Hunt, HealthStopsAtZero) {
    Select(5, 60);
    Load(scenes::Level4);
    Begin();
    animal("Wolf").biting = true;
    Run(1.0f);
    EXPECT_FLOAT_EQ(PlayerHealth::playerhealth, 50);  // 1 per frame, not per second
    ASSERT_TRUE(RunUntil([] { return GUI_Controller::missionfailed; }, 5));
    GUI_Controller::gameover = false;  // a last bite before the failure screen stops the hunt
    rt.Step(kFrame);
    EXPECT_EQ(PlayerHealth::playerhealth, 0);
    EXPECT_EQ(GUI_Controller::HealthText(PlayerHealth::playerhealth), "0 / 100");
}

// Whole points that fit the panel, rounded up so a hunter still standing never reads 0.
TEST(HealthText, ShowsWholePointsNeverNegative) {
    struct Case {
        float health;
        const char* text;
    };
    for (const Case c : {Case{100, "100 / 100"}, Case{39.63433f, "40 / 100"}, Case{100 - 0.8f, "100 / 100"},
                         Case{0.2f, "1 / 100"}, Case{-1, "0 / 100"}, Case{-0.f, "0 / 100"}})
        EXPECT_EQ(GUI_Controller::HealthText(c.health), c.text) << c.health;
}

// Mended: "Earnings" turned into 600 whenever it read 0, refunding a player who spent everything.
TEST_F(Hunt, StartingCashOnlyOnAFreshInstall) {
    Select(5, 60);
    Load(scenes::Level1);
    Run(0.1f);
    EXPECT_EQ(Stored(keys::Earnings), 600);
    EXPECT_EQ(Coins::earning, 600);

    PlayerPrefs::SetInt(keys::Earnings, 0);  // spent down to nothing in the shop
    Load(scenes::Level1);
    Run(0.1f);
    EXPECT_EQ(Stored(keys::Earnings), 0);
    EXPECT_EQ(Coins::earning, 0);
}

TEST_F(Hunt, PauseStopsTheCountdownAndTheTick) {
    PlayerPrefs::SetInt(keys::FX, 1);
    Select(3, 10);
    Load(scenes::Level5);
    Begin();
    ASSERT_TRUE(RunUntil([&] { return hud().timeCount == 3; }));
    EXPECT_TRUE(tick().activeSelf());
    Tap(hud_buttons::kPause);
    Run(0.1f);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(tick().activeSelf());
    Run(20);
    EXPECT_EQ(hud().timeCount, 3);
    EXPECT_FALSE(GUI_Controller::missionfailed);
    Tap(hud_buttons::kPausedResume);
    Run(0.5f);
    EXPECT_EQ(hud().timeCount, 3);  // continues from where it stopped
    EXPECT_TRUE(tick().activeSelf());
    ASSERT_TRUE(RunUntil([] { return GUI_Controller::missionfailed; }, 5));
}

// The phone's back key is the pause button while the hunt runs and the resume button while it is
// paused; on the start panel and on a result screen it leaves everything as it is. Pressed in the
// hunt's first frame it pauses a full clock, not a countdown still at 0.
TEST_F(Hunt, BackKeyPausesAndResumesTheHunt) {
    Input& in = rt.Get<Input>();
    auto back = [&] {
        in.KeyDown("back");
        rt.Step(kFrame);
        in.KeyUp("back");
        rt.Step(kFrame);
    };
    Select(2, 30);
    Load(scenes::Level5);
    back();
    EXPECT_TRUE(hud().start);
    EXPECT_FALSE(GUI_Controller::pause);
    Begin();
    back();
    EXPECT_TRUE(GUI_Controller::pause);
    EXPECT_TRUE(GUI_Controller::gameover);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(hud().timeCount, 30);
    Run(3);
    back();
    EXPECT_FALSE(GUI_Controller::pause);
    EXPECT_FALSE(GUI_Controller::gameover);
    EXPECT_FALSE(GUI_Controller::missionfailed);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(hud().timeCount, 30);
    DragonCounter::killedanimals = 2;
    ASSERT_TRUE(RunUntil([] { return GUI_Controller::missionsuccess; }, 5));
    back();
    EXPECT_FALSE(GUI_Controller::pause);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(rt.activeSceneName(), scenes::Level5);
}

TEST_F(Hunt, PauseStopsTheCompletionWait) {
    Select(1, 60);
    Load(scenes::Level5);
    Begin();
    DragonCounter::killedanimals = 1;
    Run(1.0f);
    Tap(hud_buttons::kPause);
    Run(10);
    EXPECT_FALSE(GUI_Controller::missionsuccess);
    Tap(hud_buttons::kPausedResume);
    Run(0.8f);
    EXPECT_FALSE(GUI_Controller::missionsuccess);
    Run(0.4f);
    EXPECT_TRUE(GUI_Controller::missionsuccess);
}

TEST_F(Hunt, TickSoundsOnlyForTheLastFiveSecondsWithEffectsOn) {
    for (int fx : {1, 0, 2}) {
        SCOPED_TRACE(fx);
        ResetMissionState();
        PlayerPrefs::SetInt(keys::FX, fx);
        Select(3, 8);
        Load(scenes::Level5);
        Begin();
        std::set<int> tickedAt;
        while (!GUI_Controller::missionfailed) {
            rt.Step(kFrame);
            if (tick().activeSelf()) tickedAt.insert(hud().timeCount);
        }
        const std::set<int> expected = fx == 1 ? std::set<int>{0, 1, 2, 3, 4} : std::set<int>{};
        EXPECT_EQ(tickedAt, expected);
        EXPECT_EQ(Plays(content::kTimerTickSound) >= 4, fx == 1);  // a tick a second from 4 down
        MissionSound::ClearPlayed();
    }
}

TEST_F(Hunt, RetryKeepsTheMissionAndResetsTheRun) {
    PlayerPrefs::SetInt(keys::Staglevel3, 1);
    PlayerPrefs::SetInt(keys::RabbitLevel1, 0);
    Select(4, 45, "Hunt Four Stag's by sniper gun.");
    Load(scenes::Level5);
    Begin();
    animal("Stag").Die(Death::Plain);
    DragonCounter::headshoots = 2;
    animal("Wolf").biting = true;
    Run(0.5f);
    ASSERT_LT(PlayerHealth::playerhealth, 100);
    Tap(hud_buttons::kPause);
    Tap(hud_buttons::kPausedRetry);
    rt.Step(kFrame);
    EXPECT_EQ(rt.activeSceneName(), scenes::Level5);
    EXPECT_EQ(rt.scenesLoaded(), 2);
    EXPECT_EQ(DragonCounter::killedanimals + DragonCounter::headshoots + DragonCounter::bodyshoots, 0);
    EXPECT_EQ(PlayerHealth::playerhealth, 100);
    EXPECT_EQ(DragonCounter::totalanimals, 4);
    EXPECT_EQ(GUI_Controller::time_Limit, 45);
    EXPECT_EQ(GUI_Controller::hint, "Hunt Four Stag's by sniper gun.");
    EXPECT_EQ(Stored(keys::Staglevel3), 1);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(hud().start);
    EXPECT_TRUE(GUI_Controller::gameover);
    EXPECT_FALSE(GUI_Controller::pause);
    EXPECT_FALSE(GUI_Controller::timerstop);
    Begin();
    rt.Step(kFrame);
    EXPECT_EQ(hud().timeCount, 45);
}

// A hunt with a target of 0 (a map scene loaded with nothing set up) has nothing to win: the clock
// is never frozen and the hunt ends when it runs out, with the failure screen, not a success.
TEST_F(Hunt, AHuntWithNoTargetIsNeverWon) {
    struct Case {
        int timeLimit;
        float runFor;
    };
    for (const Case c : {Case{0, 0.5f}, Case{3, 4.5f}}) {
        SCOPED_TRACE(c.timeLimit);
        ResetMissionState();
        Select(0, c.timeLimit);
        Load(scenes::Level6);
        Run(2.5f);
        EXPECT_FALSE(GUI_Controller::missionsuccess) << "not won under the start panel";
        Begin();
        EXPECT_FALSE(GUI_Controller::timerstop);
        Run(c.runFor);
        EXPECT_FALSE(GUI_Controller::missionsuccess);
        EXPECT_TRUE(GUI_Controller::missionfailed) << "the time runs out";
    }
}

// Counts in a class-level field: the scheduler's object goes with the scene the button leaves.
struct AdScheduler : Component {
    static inline int shown = 0;
    bool OnMessage(std::string_view m) override {
        if (m != "Int_Ads_AfterHunt") return false;
        ++shown;
        return true;
    }
};

TEST_F(Hunt, ButtonsLoadTheirScenesAndAskForAdverts) {
    enum class Screen { Paused, Success, Failure };
    struct Case {
        const char* button;
        Screen screen;
        Rect where;
        std::string_view scene;
        int adverts;  // requests: every way out of an ended hunt asks the scheduler, none before
    };
    using namespace hud_buttons;
    const Case cases[] = {
        {"pause retry", Screen::Paused, kPausedRetry, scenes::Level3, 0},
        {"pause home", Screen::Paused, kPausedHome, scenes::Newmenu, 1},
        {"success next", Screen::Success, kSuccessNext, scenes::LevelSelection, 1},
        {"success retry", Screen::Success, kSuccessRetry, scenes::Level3, 1},
        {"success home", Screen::Success, kSuccessHome, scenes::Newmenu, 1},
        {"failure upgrade", Screen::Failure, kFailureUpgrade, scenes::GunSelection, 1},
        {"failure retry", Screen::Failure, kFailureRetry, scenes::Level3, 1},
        {"failure home", Screen::Failure, kFailureHome, scenes::Newmenu, 1},
    };
    PlayerPrefs::SetInt(keys::FX, 1);
    for (const Case& c : cases) {
        for (bool withAds : {false, true}) {
            SCOPED_TRACE(std::string(c.button) + (withAds ? " with adverts" : " without"));
            ResetMissionState();
            Select(1, 3);
            Load(scenes::Level3);
            AdScheduler::shown = 0;
            if (withAds) rt.CreateObject("AD_Prefeb").AddComponent<AdScheduler>();
            Begin();
            if (c.screen == Screen::Paused) Tap(kPause);
            if (c.screen == Screen::Success) DragonCounter::killedanimals = 1;
            ASSERT_TRUE(RunUntil([&] { return c.screen == Screen::Paused || !GUI_Controller::adstatus; }, 5));
            const int before = AdScheduler::shown;
            EXPECT_EQ(before, 0) << "the result screen itself asks for none";
            MissionSound::ClearPlayed();
            const int loads = rt.scenesLoaded();
            Tap(c.where);
            EXPECT_EQ(rt.scenesLoaded(), loads + 1);
            EXPECT_EQ(rt.activeSceneName(), c.scene);
            EXPECT_EQ(Plays(content::kClickSound), 1);
            EXPECT_EQ(AdScheduler::shown - before, withAds ? c.adverts : 0);
        }
    }
}

TEST_F(Hunt, SuccessAdvancesTheProgressOfTheFlagPlayed) {
    PlayerPrefs::SetInt(keys::Staglevel2, 1);
    PlayerPrefs::SetInt(keys::StagLevelCompleted, 2);
    Select(1, 60);
    Load(scenes::Level3);
    Begin();
    DragonCounter::headshoots = 1;
    ASSERT_TRUE(RunUntil([] { return !GUI_Controller::adstatus; }, 3));
    EXPECT_EQ(Stored(keys::StagLevelCompleted), 3);
    EXPECT_EQ(hud().level, 4);              // build index of "Level3" plus 1
    EXPECT_EQ(Stored(keys::LastLevel), 0);  // a family level leaves the career as it is
}

TEST_F(Hunt, AWinsPayAndProgressLandOnDiskInOneCommitBeforeTheResultShows) {
    TempFolder dir;
    const std::string path = dir / "store.db";
    Prefs::SetCurrent(Prefs::Open(path));
    PlayerPrefs::SetInt(keys::Earnings, 600);
    PlayerPrefs::SetInt(keys::Staglevel2, 1);
    PlayerPrefs::SetInt(keys::StagLevelCompleted, 2);
    Select(1, 60);
    Load(scenes::Level3);
    Begin();
    const long before = Prefs::Current().diskWrites();
    DragonCounter::headshoots = 1;
    ASSERT_TRUE(RunUntil([] { return GUI_Controller::missionsuccess; }, 3));
    // The frame that shows the result has everything stored: one commit, nothing left waiting.
    EXPECT_EQ(Prefs::Current().diskWrites() - before, 1);
    EXPECT_EQ(Prefs::Current().pendingWrites(), 0u);
    const int paid = hud().earn;
    EXPECT_GT(paid, 600);
    Prefs::SetCurrent(Prefs::InMemory());  // closes the store, as quitting would
    const auto reopened = Prefs::Open(path);
    EXPECT_EQ(reopened->GetInt(keys::Earnings), paid);
    EXPECT_EQ(reopened->GetInt(keys::StagLevelCompleted), 3);
}

class CareerHunt : public Hunt {
protected:
    // A hunt of one kill, started as the career screen starts `careerLevel` (0: as a family level or
    // a plain hunt), won and paid.
    void WinWithOneKill(int careerLevel, std::string_view scene) {
        Select(1, 60);
        GUI_Controller::careerlevel = careerLevel;
        Load(scene);
        Begin();
        DragonCounter::killedanimals = 1;
        ASSERT_TRUE(RunUntil([] { return !GUI_Controller::adstatus; }, 3));
    }
};

struct CareerWinCase {
    int careerLevel;  // what the career screen started; 0: a family level or a direct load
    std::string_view scene;
    int lastBefore;
    int lastAfter;
    std::string_view next;  // where the success screen's Next leads
};

TEST_F(CareerHunt, ACareerWinOpensTheNextPinAndNothingElseMovesTheCareer) {
    const CareerWinCase cases[] = {
        {1, scenes::Level1, 0, 3, scenes::Career},
        {1, scenes::Level1, 9, 9, scenes::Career},  // never lowered
        {7, scenes::Level1, 8, 9, scenes::Career},
        {3, scenes::Level3, 4, 5, scenes::Career},
        {0, scenes::Level1, 2, 2, scenes::LevelSelection},
        {0, scenes::Level6, 0, 0, scenes::LevelSelection},
        // A career setting left over from an earlier hunt does not count on another map.
        {3, scenes::Level1, 0, 0, scenes::LevelSelection},
    };
    for (const CareerWinCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.careerLevel) + " on " + std::string(c.scene));
        ResetMissionState();
        Prefs::SetCurrent(Prefs::InMemory());
        PlayerPrefs::SetInt(keys::LastLevel, c.lastBefore);
        WinWithOneKill(c.careerLevel, c.scene);
        EXPECT_EQ(Stored(keys::LastLevel), c.lastAfter);
        Tap(hud_buttons::kSuccessNext);
        EXPECT_EQ(rt.activeSceneName(), c.next);
    }
}

// A career win pays its level's reward with the hunt's payout, on every win, and the success screen
// shows it as its own row before the total; a family win or a plain hunt on the same map pays none.
TEST_F(CareerHunt, ACareerWinPaysItsLevelsRewardEveryTime) {
    struct Case {
        int careerLevel;
        std::string_view scene;
        int reward;
    };
    const Case cases[] = {
        {2, scenes::Level8, 400},
        {25, scenes::Level9, 6000},
        {0, scenes::Level8, 0},  // the picker's plain hunt of the same map
        {0, scenes::Level6, 0},  // a family level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.careerLevel) + " on " + std::string(c.scene));
        Prefs::SetCurrent(Prefs::InMemory());
        PlayerPrefs::SetInt(keys::Earnings, 600);
        int balance = 600;
        for (int win = 1; win <= 2; ++win) {
            SCOPED_TRACE(win);
            ResetMissionState();
            WinWithOneKill(c.careerLevel, c.scene);
            rt.Step(kFrame);
            EXPECT_EQ(hud().reward, c.reward);
            EXPECT_EQ(hud().total, hud().headbonus + hud().otherbonus + hud().bonus + c.reward);
            balance += hud().total;
            EXPECT_EQ(hud().earn, balance);
            EXPECT_EQ(Stored(keys::Earnings), balance) << "stored with the payout";
            // The reward's row: drawn at its place on the career board, the board that has its caption.
            const bool career = c.reward > 0;
            const GuiDrawList::Text* row = nullptr;
            for (const auto& t : Gui::FrameDrawList().texts)
                if (t.text == Number(c.reward)) row = &t;
            if (career) {
                ASSERT_NE(row, nullptr);
                const float sy = kScreenH / hud_buttons::H;
                EXPECT_NEAR(row->screenRect.y + row->screenRect.height / 2,
                            (HudPlaces::kCareerSuccessRows[3] + 10) * sy, 1);
            }
            ASSERT_NE(hud().careerCompleteTexture, nullptr);
            bool careerBoard = false;
            for (const GuiDrawCmd& cmd : Gui::FrameDrawList().commands)
                careerBoard |= cmd.texture == hud().careerCompleteTexture.get();
            EXPECT_EQ(careerBoard, career);
        }
    }
}

TEST_F(Hunt, UpgradeHintHidesTwoSecondsAfterItShows) {
    Select(3, 60);
    Load(scenes::Level3);
    Begin();
    FPSInputController::firecount = 2;
    Run(1.9f);
    EXPECT_EQ(FPSInputController::firecount, 2);
    Run(0.2f);
    EXPECT_EQ(FPSInputController::firecount, 0);
}

// The hint and a kill's shot card share the left column: the hint waits till the card has gone,
// and its two seconds start when it shows.
TEST_F(Hunt, UpgradeHintWaitsWhileAShotCardShows) {
    Select(3, 60);
    Load(scenes::Level3);
    Begin();
    const auto hintDrawn = [&] {
        for (const GuiDrawCmd& cmd : Gui::FrameDrawList().commands)
            if (cmd.texture == hud().upgradeweapongtexture.get()) return true;
        return false;
    };
    ShotLogState::kills.push_back({.animal = "Stag_Controller", .rifle = 1, .distance = 80});
    FPSInputController::firecount = 2;
    Run(0.5f);
    EXPECT_FALSE(hintDrawn()) << "over the shot card";
    Run(ShotCard::kShowSeconds - 0.7f);
    EXPECT_FALSE(hintDrawn()) << "over the shot card";
    EXPECT_EQ(FPSInputController::firecount, 2);
    Run(0.4f);
    EXPECT_TRUE(hintDrawn()) << "once the card has gone";
    Run(1.7f);
    EXPECT_EQ(FPSInputController::firecount, 2);
    Run(0.3f);
    EXPECT_EQ(FPSInputController::firecount, 0);
}

}  // namespace
}  // namespace rl::test
