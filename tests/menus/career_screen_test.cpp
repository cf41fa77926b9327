// The career screen: pins and background by progress, the description, unlocking with cash (an
// equal balance buys), the notice, the unlocked popup, Play and the way back to the menu.
#include "menus/career_screen.h"
#include "menu_fixture.h"
#include "menus/image_buttons.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

using S = SelectLevelScript;

// Drives the career screen with simulated taps and frames, and judges it by the script's public
// fields, the texts and textures of the last drawn frame, and the stored preferences. The tests
// that go through Open write their preferences first and then load the scene, so progress, cash
// and unlock flags are in the store before the screen exists. Most continue through OpenLevel,
// which taps a pin, and then press the action or back button to follow a purchase, a start or a
// return.
class Career : public MenuTest {
protected:
    S& Open() {
        Load(scenes::Career);
        return Only<S>();
    }
    // Matches a whole text entry exactly, so leading spaces and punctuation count: a price is
    // found as a space followed by its digits, not by the digits alone.
    bool Drawn(std::string_view text) {
        for (const auto& t : Gui::FrameDrawList().texts)
            if (t.text == text) return true;
        return false;
    }
    // Pin `n` opens its description.
    void OpenLevel(S& screen, int n) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // later checks still run and may fail as a consequence.
        Tap(S::PinRect(n));
        ASSERT_TRUE(screen.leveldes);
        ASSERT_EQ(screen.levelchoose, n);
    }
};

struct ProgressCase {
    int lastLevel;
    int pinsShown;
    // A pointer to member lets the table name a picture before any screen exists; it is applied to
    // the screen that each row loads.
    const TexturePtr S::*map;
};

TEST_F(Career, ProgressDecidesThePinsAndTheMap) {
    // The rows pin both ends of every range. Pins shown are the last level minus one, held between
    // 1 and 25: 0 gives 1, 3 gives 2, 26 gives 25 and 400 still gives 25. The map changes at 7, 17
    // and 22, so the values just below those (6, 16, 21) are listed too.
    const ProgressCase cases[] = {
        {0, 1, &S::map1},   {2, 1, &S::map1},   {3, 2, &S::map1},    {6, 5, &S::map1},
        {7, 6, &S::map2},   {16, 15, &S::map2}, {17, 16, &S::map3},  {21, 20, &S::map3},
        {22, 21, &S::map4}, {26, 25, &S::map4}, {400, 25, &S::map4},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.lastLevel);
        PlayerPrefs::SetInt(keys::LastLevel, c.lastLevel);
        S& screen = Open();
        for (int n = 1; n <= S::kLevels; ++n) EXPECT_EQ(screen.PinShown(n), n <= c.pinsShown) << n;
        const Texture* want = (screen.*c.map).get();
        bool drawn = false;
        // The texture is compared by identity, so a different map drawn in its place does not
        // pass.
        for (const GuiDrawCmd& cmd : Gui::FrameDrawList().commands)
            if (cmd.texture == want) drawn = true;
        EXPECT_TRUE(drawn);
        // A pin that does not show does nothing when its place is tapped.
        if (c.pinsShown < S::kLevels) {
            // With 2 pins shown this taps the place of pin 3. Once all pins show there is no next
            // one, hence the guard above.
            Tap(S::PinRect(c.pinsShown + 1));
            // Only the hidden pin's own description counts as a failure; a tap that also falls on
            // a neighbouring visible pin may open that one.
            EXPECT_FALSE(screen.leveldes && screen.levelchoose == c.pinsShown + 1);
        }
    }
}

TEST_F(Career, TheDescriptionShowsTheLevelAndItsTime) {
    PlayerPrefs::SetInt(keys::LastLevel, 26);
    S& screen = Open();
    for (const LevelRecord& level : CareerLevels()) {
        SCOPED_TRACE(level.number);
        OpenLevel(screen, level.number);
        EXPECT_TRUE(Drawn("Level " + std::to_string(level.number)));
        EXPECT_TRUE(Drawn(TaskText(level.label, level.kills)));
        EXPECT_TRUE(Drawn("Complete in time to get more reward."));
        EXPECT_TRUE(Drawn("Reward : " + Number(level.reward) + "."));
        EXPECT_TRUE(Drawn("$ " + Number(level.reward)));
        EXPECT_TRUE(Drawn(std::to_string(level.kills)));
        EXPECT_TRUE(Drawn("00 : " + std::to_string(level.time)));
        EXPECT_GT(level.time, 0);
        EXPECT_LT(level.time, 60);
        EXPECT_EQ(screen.LevelTime[static_cast<size_t>(level.number - 1)], level.time);
        // Level 1 is open; the others show their price until bought.
        EXPECT_EQ(Drawn(" " + Number(level.price)), level.number != 1);
        Tap(S::kBackButton);
        EXPECT_FALSE(screen.leveldes);
    }
}

TEST_F(Career, TheDescriptionsLinesStartAtOneEdgeOnEveryScreensShape) {
    PlayerPrefs::SetInt(keys::LastLevel, 26);
    S& screen = Open();
    const auto left = [](std::string_view words) {
        for (const auto& t : Gui::FrameDrawList().texts)
            if (t.text == words) return t.screenRect.x;
        ADD_FAILURE() << words << " not drawn";
        return 0.f;
    };
    // The middle line's box is wider on some levels: its words must still line up with the others.
    for (int n : {1, 5}) {
        const LevelRecord& level = *CareerLevel(n);
        OpenLevel(screen, n);
        for (const auto& [w, h] : {std::pair{1024, 768}, {1280, 720}, {2400, 1080}}) {
            SCOPED_TRACE(std::to_string(n) + " at " + std::to_string(w) + "x" + std::to_string(h));
            input().SetScreenSize(w, h);
            Frame();
            const float task = left(TaskText(level.label, level.kills));
            EXPECT_NEAR(left("Complete in time to get more reward."), task, 0.5f);
            EXPECT_NEAR(left("Reward : " + Number(level.reward) + "."), task, 0.5f);
        }
        input().SetScreenSize(kScreenW, kScreenH);
        Frame();
        Tap(S::kBackButton);
    }
}

struct UnlockCase {
    int cash;
    bool bought;
};

TEST_F(Career, AnUnlockTakesABalanceEqualToThePrice) {
    const LevelRecord& two = *CareerLevel(2);
    for (const UnlockCase c :
         {UnlockCase{two.price - 1, false}, UnlockCase{two.price, true}, UnlockCase{two.price + 1, true}}) {
        SCOPED_TRACE(c.cash);
        Prefs::SetCurrent(Prefs::InMemory());
        PlayerPrefs::SetInt(keys::LastLevel, 3);
        PlayerPrefs::SetInt(keys::Earnings, c.cash);
        S& screen = Open();
        OpenLevel(screen, 2);
        Tap(S::kActionButton);
        EXPECT_EQ(PlayerPrefs::GetInt(keys::kCareerUnlocked[2]), c.bought ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt(keys::Earnings), c.bought ? c.cash - two.price : c.cash);
        EXPECT_EQ(screen.nocashbox, !c.bought);
        EXPECT_EQ(screen.buypopup, c.bought);
        if (c.bought) {
            EXPECT_TRUE(Drawn("Level unlocked successfully."));
            Frame();
            EXPECT_TRUE(Drawn("-" + Number(two.price)));  // the price leaves the balance at once
            Seconds(1.9f);
            EXPECT_TRUE(Drawn(Number(c.cash - two.price)));  // and the figure has counted down
            EXPECT_TRUE(screen.buypopup);
            Seconds(0.2f);
            EXPECT_FALSE(screen.buypopup);
            EXPECT_TRUE(screen.leveldes);
            EXPECT_EQ(screen.levelchoose, 2);
            EXPECT_FALSE(Drawn(" " + Number(two.price)));  // now Play
        } else {
            EXPECT_TRUE(Drawn("You have insufficient cash."));
            EXPECT_TRUE(Drawn("You need 1 more cash to unlock level 2."));
            Tap(OnPanel(S::kNotice, S::kNoticeClose));
            EXPECT_FALSE(screen.nocashbox);
            EXPECT_FALSE(screen.leveldes);  // back to the pins, not to the description
            EXPECT_TRUE(Drawn("Select Level"));
        }
    }
}

TEST_F(Career, PlayWritesTheGroupAndTheMissionThenLoadsTheMap) {
    // Every flag of every map starts at 1: the level's map reads only its own afterwards, the others'
    // flags are left alone.
    for (std::string_view scene : scenes::kMapScenes)
        for (std::string_view flag : FlagsReadOn(scene)) PlayerPrefs::SetInt(flag, 1);
    PlayerPrefs::SetInt(keys::LastLevel, 26);
    PlayerPrefs::SetInt(keys::kCareerUnlocked[20], 1);
    S& screen = Open();
    OpenLevel(screen, 20);
    const LevelRecord& level = *CareerLevel(20);
    Tap(S::kActionButton);
    EXPECT_EQ(scene(), scenes::Level9);
    for (std::string_view flag : FlagsReadOn(scenes::Level9))
        EXPECT_EQ(PlayerPrefs::GetInt(flag), flag == keys::Stag_Snow_Level1 ? 1 : 0) << flag;
    for (std::string_view flag : FlagsReadOn(scenes::Level8)) EXPECT_EQ(PlayerPrefs::GetInt(flag), 1) << flag;
    EXPECT_EQ(DragonCounter::totalanimals, 2);
    EXPECT_EQ(GUI_Controller::hint, "Hunt Two Stags by Sniper Gun.");
    EXPECT_EQ(GUI_Controller::time_Limit, level.time);
    EXPECT_EQ(GUI_Controller::careerlevel, 20);
}

TEST_F(Career, ALockedLevelDoesNotStartAndItsPinLooksLocked) {
    PlayerPrefs::SetInt(keys::LastLevel, 26);
    PlayerPrefs::SetInt(keys::kCareerUnlocked[3], 1);
    S& screen = Open();
    auto drawnWith = [](const GuiStyle& style) {
        for (const GuiDrawCmd& cmd : Gui::FrameDrawList().commands)
            if (cmd.texture == style.normal.background.get()) return true;
        return false;
    };
    for (int n = 1; n <= S::kLevels; ++n) {
        const bool open = n == 1 || n == 3;
        EXPECT_EQ(drawnWith(screen.levelstyle[static_cast<size_t>(n - 1)]), open) << n;
        EXPECT_EQ(drawnWith(screen.lockedpinstyle[static_cast<size_t>(n - 1)]), !open) << n;
    }
    OpenLevel(screen, 5);
    screen.PressPlay();
    Frame();
    EXPECT_EQ(scene(), scenes::Career);
}

TEST_F(Career, BackLeadsToTheMenuAtOnceWithEffectsOffAndAfterTheClickWithThemOn) {
    for (const int fx : {0, 1}) {
        SCOPED_TRACE(fx);
        // The stored setting is 1 for on and 2 for off, so the loop's 0 is written as 2.
        PlayerPrefs::SetInt(keys::FX, fx == 1 ? 1 : 2);
        Open();
        Tap(S::kBackButton);
        if (fx == 1) {
            EXPECT_EQ(scene(), scenes::Career);
            Seconds(1.1f);
        }
        EXPECT_EQ(scene(), scenes::Newmenu);
    }
}

TEST_F(Career, TheMainMenuOpensTheCareer) {
    Load(scenes::Newmenu);
    Seconds(1);
    Tap(Only<CareerButton>().rect);
    Frame(3);
    EXPECT_EQ(scene(), scenes::Career);
}

}  // namespace
}  // namespace rl::test
