/*
 * Runs the career map: a grid of level pins, a description of the chosen level, and popups for a
 * purchase or a lack of cash. The flags leveldes, nocashbox and buypopup decide which panels OnGUI
 * draws, and levelchoose names the level they are about. Progress decides which pins show, while a
 * separate stored flag per level decides whether it can be played. PressPin opens the description,
 * from which PressPlay starts the level or PressUnlock buys it; waitforsuccess then returns to the
 * description.
 */
#include "menus/career_screen.h"

#include <string>
#include <utility>

#include "menus/menu_services.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "state/level_start.h"
#include "state/level_table.h"
#include "state/panel_layout.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {

// Top left corners of the pins on the canvas; level n is entry n - 1.
constexpr std::array<Vec2, SelectLevelScript::kLevels> kPins{{
    {20, 184},  {100, 264}, {80, 364},  {162, 184}, {180, 364}, {272, 274}, {562, 189},
    {582, 314}, {652, 254}, {687, 154}, {762, 264}, {812, 134}, {852, 284}, {922, 174},
    {947, 294}, {237, 104}, {332, 64},  {412, 84},  {312, 184}, {382, 184}, {242, 429},
    {212, 524}, {292, 494}, {362, 524}, {322, 614},
}};

const LevelRecord& Level(int n) {
    // The pointer is dereferenced unchecked, so n has to be a level the career table holds.
    return *CareerLevel(n);
}

}  // namespace

Rect SelectLevelScript::PinRect(int level) {
    const Vec2 at = kPins.at(static_cast<size_t>(level - 1));
    // The pins from level 21 on are slightly smaller.
    return level <= 20 ? Rect{at.x, at.y, 72, 98} : Rect{at.x, at.y, 67, 93};
}

bool SelectLevelScript::PinShown(int level) const {
    // Progress must be past the level, not just at it: a value of 5 shows pins 1 to 4, and a value
    // of 2 shows only pin 1.
    return level == 1 || (level >= 2 && level <= kLevels && completedlevels > level);
}

int SelectLevelScript::MapStage() const {
    // Values 6, 16 and 21 are the last of stages 1, 2 and 3, so 7 gives stage 2 and 22 gives stage
    // 4.
    return completedlevels <= 6 ? 1 : completedlevels <= 16 ? 2 : completedlevels <= 21 ? 3 : 4;
}

bool SelectLevelScript::Unlocked(int level) {
    if (level == 1) return true;
    if (level < 2 || level > kLevels) return false;
    // This key table is indexed by the level itself, unlike the pins, styles and times, which use
    // level - 1.
    return PlayerPrefs::GetInt(keys::kCareerUnlocked[static_cast<size_t>(level)]) == 1;
}

void SelectLevelScript::OnEnable() {
    // exchange returns the old value, so only the first enable gets past this line; a later one
    // keeps the progress and the open panel.
    if (std::exchange(enabledOnce_, true)) return;
    completedlevels = PlayerPrefs::GetInt(keys::LastLevel);
    levelchoose = 0;
    leveldes = buypopup = nocashbox = false;
}

void SelectLevelScript::Update() {
    balance.Update(Time::deltaTime());
    // The back key does what the screen's back button in sight does.
    if (!menus::BackKeyPressed()) return;
    // The topmost panel is tested first. Closing the notice also closes the description beneath
    // it, and while the unlock popup is up the key does nothing, as waitforsuccess ends that popup
    // by itself.
    if (nocashbox)
        nocashbox = leveldes = false;
    else if (leveldes)
        leveldes = false;
    else if (!buypopup)
        PressBack();
}

void SelectLevelScript::OnGUI() {
    VirtualCanvas canvas;
    const TexturePtr& map = MapStage() == 1 ? map1 : MapStage() == 2 ? map2 : MapStage() == 3 ? map3 : map4;
    Gui::DrawTexture({0, 0, kCanvasWidth, kCanvasHeight}, map.get());
    // The flags are read again for each panel, so a press handled in one can bring up a later
    // panel within the same pass.
    if (!leveldes && !buypopup) DrawGrid();
    if (!nocashbox && leveldes) DrawDescription();
    if (nocashbox) DrawNotice();
    if (buypopup) DrawUnlocked();
    // Over the popups, so an unlock's price is seen leaving the balance.
    balance.Draw({752, 22});
}

void SelectLevelScript::DrawGrid() {
    nocashbox = false;
    Gui::Label(kTitle, Text(Txt::kSelectLevel), headlinestyle);
    // Stopping at the first hidden pin misses none: the shown levels always run from 1 without a
    // gap.
    for (int n = 1; n <= kLevels && PinShown(n); ++n) {
        const auto& styles = Unlocked(n) ? levelstyle : lockedpinstyle;
        if (Gui::Button(PinRect(n), "", styles[static_cast<size_t>(n - 1)])) PressPin(n);
    }
    if (Gui::Button(kBackButton, "", menustyle)) PressBack();
}

void SelectLevelScript::DrawDescription() {
    const int n = levelchoose;
    const LevelRecord& level = Level(n);
    Gui::DrawTexture({0, 0, kCanvasWidth, kCanvasHeight}, lvldestex.get());
    Gui::Label({292, 204, 300, 100}, Text(Txt::kLevelNumber, {{"number", Number(n)}}), headlinestyle);
    if (Gui::Button(kBackButton, "", menustyle)) leveldes = false;
    {
        // The lines keep one left edge on every screen's shape: laid out on their own, boxes of other
        // widths would each be centred where the canvas stretches them and start apart.
        VirtualCanvas onBlock(UprightPlace(PlaceCanvas(), {80, 304, 740, 180}));
        Gui::Label({80, 304, 600, 100}, TaskText(level.label, level.kills), Labelstyle);
        // Levels 1, 2 and 19 upwards get the wider line.
        const float wide = n <= 2 || n >= 19 ? 740 : 600;
        Gui::Label({80, 344, wide, 100}, Text(Txt::kCompleteInTime), Labelstyle);
        Gui::Label({80, 384, 600, 100}, Text(Txt::kRewardLine, {{"cash", Number(level.reward)}}), Labelstyle);
    }
    Gui::Label({889, 214, 130, 20}, Number(level.kills), rewardstyle);
    Gui::Label({889, 247, 130, 20}, "$ " + Number(level.reward), rewardstyle);
    // PressPlay copies this same entry into the level, so the time shown is the time handed to the
    // hunt.
    Gui::Label({889, 282, 130, 20}, "00 : " + std::to_string(LevelTime[static_cast<size_t>(n - 1)]),
               rewardstyle);
    if (Unlocked(n)) {
        if (Gui::Button(kActionButton, "", playstyle)) PressPlay();
    } else if (Gui::Button(kActionButton, " " + Number(level.price), buytyle)) {
        PressUnlock();
    }
}

void SelectLevelScript::DrawNotice() {
    Gui::DrawTexture(kNotice, nocashbg.get());
    Gui::Label(InPanel(kNotice, {97.5f, 316, 829, 60}), Text(Txt::kInsufficientCash), nocashstyle);
    // A price of 500 against earnings of 320 reports 180 missing. It is worked out anew in each
    // pass, and the line is left out once nothing is missing.
    const int short_ = Level(levelchoose).price - PlayerPrefs::GetInt(keys::Earnings);
    if (short_ > 0)
        Gui::Label(InPanel(kNotice, {97.5f, 392, 829, 60}),
                   Text(Txt::kNeedCashForLevel, {{"cash", Number(short_)}, {"level", Number(levelchoose)}}),
                   nocashstyle);
    if (Gui::Button(InPanel(kNotice, kNoticeClose), "", closestyle)) nocashbox = leveldes = false;
}

void SelectLevelScript::DrawUnlocked() {
    // Keeps the description hidden while the popup is up; waitforsuccess brings it back.
    leveldes = false;
    Gui::DrawTexture({287, 234, 450, 300}, warningpopup.get());
    Gui::DrawTexture({352, 244, 300, 40}, success.get());
    Gui::Label({337, 314, 300, 100}, Text(Txt::kLevelUnlocked), warningstyle);
    Gui::Label({337, 354, 300, 100}, Text(Txt::kPlayEarlierLevels), warningstyle);
}

void SelectLevelScript::PressPin(int level) {
    // Repeats the grid's condition, so that a direct call cannot choose a hidden level either.
    if (!PinShown(level)) return;
    levelchoose = level;
    leveldes = true;
}

void SelectLevelScript::PressPlay() {
    // leaving_ is shared with PressBack: whichever starts first wins, and the other then does
    // nothing.
    if (leaving_ || !leveldes || !Unlocked(levelchoose)) return;
    leaving_ = true;
    // A copy, so the time can be replaced without touching the table's own record.
    LevelRecord level = Level(levelchoose);
    level.time = LevelTime[static_cast<size_t>(levelchoose - 1)];
    StartLevelSelection(level);
    menus::ShowBusySpinner(levelchoose != 8);
    World().LoadScene(level.scene);
}

void SelectLevelScript::PressUnlock() {
    if (!leveldes || Unlocked(levelchoose) || buypopup) return;
    const int price = Level(levelchoose).price;
    const int cash = PlayerPrefs::GetInt(keys::Earnings);
    // A balance equal to the price buys the level, as it buys a rifle in the shop.
    if (cash >= price) {
        // The test above keeps the balance from going below zero: 700 against a price of 500
        // leaves 200. The flag set next is what Unlocked reads.
        PlayerPrefs::SetInt(keys::Earnings, cash - price);
        PlayerPrefs::SetInt(keys::kCareerUnlocked[static_cast<size_t>(levelchoose)], 1);
        buypopup = true;
        World().StartCoroutine(*this, waitforsuccess());
    } else {
        nocashbox = true;
    }
}

void SelectLevelScript::PressBack() {
    if (leaving_) return;
    leaving_ = true;
    if (menus::SoundEffectsOn()) {
        World().StartCoroutine(*this, waitformenusound());
    } else {
        menus::ShowBusySpinner(true);
        World().LoadScene(scenes::Newmenu);
    }
}

Routine SelectLevelScript::waitforsuccess() {
    co_await Wait(2);
    // levelchoose has not changed, so the description returns for the level just bought, now with
    // its play button.
    buypopup = false;
    leveldes = true;
}

Routine SelectLevelScript::waitformenusound() {
    menus::PlayClick(btnaudio);
    // The scene stays up for a second so the click is heard; leaving_ blocks further presses of
    // back or play meanwhile.
    co_await Wait(1);
    menus::ShowBusySpinner(true);
    World().LoadScene(scenes::Newmenu);
}

}  // namespace rl
