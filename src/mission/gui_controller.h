#pragma once
// The hunt's HUD: start panel with the mission text, countdown, running counts, pause, and the
// success and failure screens with the one payout of the hunt. Its class-level fields are the shared
// mission state that level screens, animals and controls read and write across scene loads.
#include <string>

#include "mission/mission_sound.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "state/mission_state.h"

namespace rl {

struct LevelRecord;

class GUI_Controller : public Component, public GUI_ControllerState {
public:
    // The class-level fields (time_Limit, hint, gameover, timerstop, pause, resume, missionsuccess,
    // missionfailed, adstatus, failreason, outcomeDeclared) come from GUI_ControllerState.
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
    int reward = 0;  // a won career level's reward, paid with the hunt's payout on every win

    // ---- assigned in the scene ----
    GuiStyle startstyle, textstyle, Timerstyle, countstyle, rewardstyle, pausebtn, resumestyle, retrystyle,
        homestyle, nextstyle, upgradebtn, reasonstyle, replaystyle, savestyle;
    TexturePtr Startbg, counterbg, healthbg, upgradeweapongtexture, pausedTexture, vorlan, LVLCompleteTexture,
        gameoverTexture, completedtext, failedtext;
    TexturePtr careerCompleteTexture;  // the success backdrop of a career win, with the reward's caption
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
    // The career level this map scene plays (the one the career screen started here); null for a
    // family level or a direct load.
    const LevelRecord* CareerHunt();
    void overmethod();
    void waittoshow();

    // The buttons' actions, as a press runs them.
    void PressStart();
    // Where the start panel's button sits on the HUD's canvas.
    Rect StartButtonRect() const { return {100, originalHeight - 180, 242, 64}; }
    // The success screen's Replay and Save buttons, between Next and Retry.
    Rect ReplayButtonRect() const { return {originalWidth / 2 - 210, originalHeight - 80, 200, 64}; }
    Rect SaveButtonRect() const { return {originalWidth / 2 + 10, originalHeight - 80, 200, 64}; }
    // The pause screen's Resume button.
    Rect ResumeButtonRect() const { return {40, originalHeight - 270, 200, 64}; }
    void PressPause();
    void Pause();  // as the pause button does, without its click
    void PressResume();
    void PressRetry();
    void PressHome();
    void PressNext();
    void PressUpgrade();

    // The result screens' one-time steps (payout, jingle), run while `adstatus` is set.
    void PaySuccess();
    void PayFailure();

    // The text the HUD shows for a health value: the float's short decimal form, never below 0.
    static std::string HealthText(float health);

private:
    int padsSeen_ = 0;  // pads plugged in at this HUD's last update
    void Countdown();   // the frame's clock step: seconds left, the time-out, the last-seconds tick
    void Click();
    // The player leaves a hunt that has ended: the ad scheduler decides whether an interstitial is due.
    void AdvertOnLeaving();
    void DrawStartPanel();
    void DrawRunningHud();
    void DrawPauseButton();
    void DrawPauseScreen();
    void DrawSuccessScreen();
    void DrawFailureScreen();
    bool hintScheduled_ = false;
};

}  // namespace rl
