#pragma once
// The career screen: 25 levels as pins on a map of the country, shown one after another as the
// career progress "LastLevel" grows. A pin opens the level's description; a locked level is bought
// with the stored cash, an open one starts: its flags and mission settings are written and its map
// scene loads.
#include <array>

#include "menus/cash_pill.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/gui/gui.h"

namespace rl {

class AudioSource;

class SelectLevelScript : public Component {
public:
    static constexpr int kLevels = 25;

    int completedlevels = 0;  // "LastLevel", read when the screen is first enabled
    int levelchoose = 0;      // the level whose description shows, 1 to 25; 0 before any pin
    bool leveldes = false;    // the description popup is open
    bool buypopup = false;    // the level-unlocked popup is open
    bool nocashbox = false;   // the insufficient-cash notice is open

    // ---- assigned in the scene ----
    std::array<int, kLevels> LevelTime{};  // seconds, entry N-1 for level N
    TexturePtr map1, map2, map3, map4, lvldestex, nocashbg, warningpopup, success;
    std::array<GuiStyle, kLevels> levelstyle;      // levelstyle1 ... levelstyle25: the pins
    std::array<GuiStyle, kLevels> lockedpinstyle;  // the pins of levels still to be bought
    GuiStyle headlinestyle, Labelstyle, rewardstyle, playstyle, buytyle, menustyle, closestyle, warningstyle,
        nocashstyle;
    Ref<AudioSource> btnaudio;
    CashPill balance;

    static constexpr Rect kBackButton{5, 5, 91, 78};
    static constexpr Rect kActionButton{764, 618, 220, 70};
    static constexpr Rect kNotice{47.5f, 154, 929, 460};
    static constexpr Rect kNoticeClose{886, 170, 74, 78};  // inside the notice's top-right corner
    static constexpr Rect kTitle{362, 5, 300, 80};         // centred over the map
    // Where pin N sits on the canvas.
    static Rect PinRect(int level);
    // Pin N shows: pin 1 always, pin N from "LastLevel" N + 1 on, in one unbroken row.
    bool PinShown(int level) const;
    // The background for the progress: 1 to 4.
    int MapStage() const;
    // Level N (2 to 25) was bought; level 1 is always open.
    static bool Unlocked(int level);

    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

    // What the buttons do.
    void PressPin(int level);
    void PressPlay();
    void PressUnlock();
    void PressBack();

private:
    void DrawGrid();
    void DrawDescription();
    void DrawNotice();
    void DrawUnlocked();
    Routine waitforsuccess();
    Routine waitformenusound();
    bool enabledOnce_ = false;
    bool leaving_ = false;  // the back action has started; a second press adds nothing
};

}  // namespace rl
