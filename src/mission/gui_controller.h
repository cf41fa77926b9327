#pragma once
// The hunt's HUD: start panel with the mission text, countdown, running counts, pause, and the
// success and failure screens with the one payout of the hunt. Its class-level fields are the shared
// mission state that level screens, animals and controls read and write across scene loads.
#include <string>

#include "mission/mission_sound.h"
#include "platform/gui.h"
#include "platform/math.h"
#include "platform/object.h"

namespace rl {

class GUI_Controller : public Component {
public:
    // ---- mission settings: written by a level screen just before it loads a map scene ----
    static inline int time_Limit = 0;  // whole seconds
    static inline std::string hint;    // mission text of the start panel

    // ---- mission run: reset when the HUD of a map scene is created ----
    static inline bool gameover = true;    // the hunt is not running: everything holds still
    static inline bool timerstop = false;  // the kill target was reached: the countdown freezes
    static inline bool pause = false;
    static inline bool resume = false;  // the pause button may show
    static inline bool missionsuccess = false;
    static inline bool missionfailed = false;
    static inline bool adstatus = false;   // the result screen's payout is still due
    static inline std::string failreason;  // why the hunt was lost, shown under the failure's title

    // The first outcome of a hunt stands for the rest of the scene load: once one is declared the
    // other is refused, so the screens never alternate and there is one payout.
    static bool outcomeDeclared() { return missionsuccess || missionfailed; }
    static void DeclareSuccess();
    // `reason` is the failure screen's line; the first failure's reason stands.
    static void DeclareFailure(std::string_view reason);

    // ---- set by the code ----
    float originalWidth = 1024, originalHeight = 728;  // the HUD's own canvas
    Vec3 scale{1};
    bool start = true;       // start panel phase: the hunt has not begun
    bool hidestart = false;  // start pressed; the panel hides while the hunt is about to begin
    bool upgradeshow = true;
    int a = 0;  // game time in whole seconds when the countdown began
    int timeCount = 0;
    int level = 0;  // build index of the map scene plus 1, set at a success
    int savedlevel = 1;
    int headbonus = 0, otherbonus = 0, bonus = 0, total = 0, earn = 0;

    // ---- assigned in the scene ----
    GuiStyle startstyle, textstyle, Timerstyle, countstyle, rewardstyle, pausebtn, resumestyle, retrystyle,
        homestyle, nextstyle, upgradebtn, reasonstyle;
    TexturePtr Startbg, counterbg, healthbg, upgradeweapongtexture, pausedTexture, vorlan, LVLCompleteTexture,
        gameoverTexture, completedtext, failedtext;
    AudioClipPtr btnaudio, completesound, failedsound;  // played on the HUD object's audio source
    Ref<GameObject> timeraudio;                         // plays the last-seconds tick while active

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    bool OnMessage(std::string_view method) override;

    // Stores a new balance, never lower than the one held.
    void earnings(int newBalance);
    void CheckLevel();
    void overmethod();
    void waittoshow();

    // The buttons' actions, as a press runs them.
    void PressStart();
    // Where the start panel's button sits on the HUD's canvas.
    Rect StartButtonRect() const { return {100, originalHeight - 180, 242, 64}; }
    void PressPause();
    void PressResume();
    void PressRetry();
    void PressHome();
    void PressNext();
    void PressUpgrade();

    // The result screens' one-time steps (payout, jingle, advert), run while `adstatus` is set.
    void PaySuccess();
    void PayFailure();

    // The text the HUD shows for a health value: the float's short decimal form, never below 0.
    static std::string HealthText(float health);

private:
    void Countdown();  // the frame's clock step: seconds left, the time-out, the last-seconds tick
    void Click();
    void ShowAdvert();
    void DrawStartPanel();
    void DrawRunningHud();
    void DrawPauseButton();
    void DrawPauseScreen();
    void DrawSuccessScreen();
    void DrawFailureScreen();
    bool hintScheduled_ = false;
};

}  // namespace rl
