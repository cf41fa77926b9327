#pragma once
// The main menu's drawn controls: the logo sliding in from the top, Play, Rate and More sliding in
// from the right one after another, the free-cash button and the exit dialog of the back key. It also
// stores the first-run defaults of the music and sound settings.
#include "platform/gui.h"
#include "platform/object.h"
#include "platform/routine.h"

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

    // Slide speeds and resting places, in canvas units.
    static constexpr float kLogoRest = 10, kLogoSpeed = 300;
    static constexpr float kPlayWidth = 342, kSideWidth = 278, kSlideSpeed = 400;
    static constexpr float kFreeCashPause = 30;  // seconds the free-cash button stays hidden
    // What a rewarded video started from the free-cash button pays when watched to the end: about
    // one won hunt's payout.
    static constexpr int kFreeCash = 250;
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
};

}  // namespace rl
