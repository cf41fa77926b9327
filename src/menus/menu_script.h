#pragma once
// The main menu's drawn controls: the logo sliding in from the top, Play, Rate and More sliding in
// from the right one after another, the free-cash button and the exit dialog of the back key. It also
// stores the first-run defaults of the music and sound settings.
#include "menus/cash_pill.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/gui/gui.h"

namespace rl {

class AudioSource;

class MenuScript : public Component {
public:
    float logoanimation = -300;
    float Buttonplay = 0;
    float Buttonrate = 0;
    float Buttonmore = 0;
    bool btnratestate = false;
    bool btnmorestate = false;
    bool exitdialogue = false;
    bool showcoinfree = true;

    // Scene-assigned.
    TexturePtr logo, exitbg;
    GuiStyle playstyle, ratestyle, morestyle, yesstyle, nostyle, freecoins;
    Ref<AudioSource> btnaudio;
    CashPill balance;  // the player's cash, top right
    static constexpr Vec2 kCashAt{742, 24};

    // Slide speeds and resting places, in canvas units.
    static constexpr float kLogoRest = 10, kLogoSpeed = 300;
    static constexpr float kPlayWidth = 342, kSideWidth = 278, kSlideSpeed = 400;
    static constexpr float kFreeCashPause = 30;  // seconds the free-cash button stays hidden
    // What a rewarded video started from the free-cash button pays when watched to the end: about
    // one won hunt's payout.
    static constexpr int kFreeCash = 250;
    // The exit dialog and its buttons as laid out on a 4:3 screen; the buttons keep their places on
    // the dialog at every screen shape.
    static constexpr Rect kExitDialog{231, 307, 562, 350};
    static constexpr Rect kExitRate{277, 534, 230, 70}, kExitQuit{517, 534, 230, 70};
    // The free-cash button's press: hidden for a while, and a rewarded video plays.
    void PressFreeCash();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

private:
    Routine waitforlevelsound();
    Routine showfreecoinsbutton();
    void DrawMenuButtons();
    void DrawExitDialog();
    // Play was pressed and its click plays before the level screen loads: it stays pressed.
    bool playWaiting_ = false;
};

}  // namespace rl
