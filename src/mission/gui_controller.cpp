#include "mission/gui_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "mission/coins.h"
#include "mission/dragon_counter.h"
#include "mission/failure_reason.h"
#include "mission/player_health.h"
#include "mission/progress.h"
#include "mission/shot_card.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/services/device.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "shooting/fps_input_controller.h"
#include "shooting/shot_replay.h"
#include "state/hud_places.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/save_notice.h"
#include "state/scene_catalogue.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {

bool EffectsOn() {
    return PlayerPrefs::GetInt(keys::FX) == 1;
}
int WholeSeconds() {
    return static_cast<int>(Time::time());
}
}  // namespace

void GUI_Controller::DeclareSuccess() {
    if (missionfailed) return;
    missionsuccess = true;
    missionfailed = false;
}

void GUI_Controller::DeclareFailure(std::string_view reason) {
    if (missionsuccess || missionfailed) return;
    missionfailed = true;
    failreason = reason;
}

void GUI_Controller::Awake() {
    headbonus = otherbonus = bonus = total = reward = 0;
    hidestart = false;
    upgradeshow = true;
    start = true;
    timerstop = false;
    gameover = true;
    adstatus = true;
    pause = false;
    resume = true;
    missionfailed = false;
    missionsuccess = false;
    failreason.clear();
    Time::SetTimeScale(1);
}

void GUI_Controller::Start() {
    earn = 0;
    savedlevel = std::max(savedlevel, PlayerPrefs::GetInt(keys::LastLevel));
}

const LevelRecord* GUI_Controller::CareerHunt() {
    const LevelRecord* career = CareerLevel(careerlevel);
    return career && career->scene == World().activeSceneName() ? career : nullptr;
}

void GUI_Controller::Update() {
    // Fewer pads than at this HUD's last update: a pad unplugged while a replay held the hunt (its one
    // "removed" frame was the replay's) pauses the hunt when it runs again; on the start panel it
    // only counts.
    const Input& in = World().Get<Input>();
    const bool fewerPads = in.padCount() < padsSeen_;
    padsSeen_ = in.padCount();
    if (start) {
        a = WholeSeconds();
        return;
    }
    Countdown();
    // The phone's back key pauses a running hunt and resumes a paused one, as the HUD's own buttons
    // do; on the start panel and the result screens it does nothing. It comes after the countdown,
    // so a pause in the hunt's first frame keeps a clock that has been set.
    // A gamepad's Start does the same, and a pad unplugged mid-hunt pauses it (the player has lost
    // the controls in their hands; nothing they held stays held).
    const bool unplugged = (in.padRemoved() || fewerPads) && !pause;
    // A hunt nobody can see (another app, a call, the lock screen, a window in the background) waits
    // paused for the player, its clock stopped; it pauses without the click nobody would hear. A
    // page the browser stopped drawing while hidden hears of going and coming back in one frame.
    if (!in.inView() || in.leftView()) {
        if (!pause && resume && !outcomeDeclared()) Pause();
        return;
    }
    if (in.backPressed() || in.GetPadButtonDown(PadButton::Start) || unplugged) {
        if (pause)
            PressResume();
        else if (resume && !outcomeDeclared())
            PressPause();
    }
}

void GUI_Controller::Countdown() {
    if (!gameover && !timerstop) timeCount = time_Limit - (WholeSeconds() - a);
    // A reached target freezes the clock, so a frozen countdown cannot run out.
    if (timeCount <= 0 && !timerstop) DeclareFailure(OutOfTime());
    if (EffectsOn())
        if (GameObject* tick = timeraudio.get())
            tick->SetActive(!pause && !gameover && timeCount >= 0 && timeCount <= 4);
}

bool GUI_Controller::OnMessage(std::string_view method) {
    if (method == "overmethod")
        overmethod();
    else if (method == "waittoshow")
        waittoshow();
    else
        return false;
    return true;
}

void GUI_Controller::earnings(int newBalance) {
    if (Coins::earning < newBalance) PlayerPrefs::SetInt(keys::Earnings, newBalance);
}

void GUI_Controller::CheckLevel() {
    // A won career level N opens pin N + 1, which shows from "LastLevel" N + 2 on; the progress is
    // never lowered, and a family level or a map loaded directly leaves it alone.
    const LevelRecord* career = CareerHunt();
    if (!career) return;
    const int reached = career->number + 2;
    if (reached > PlayerPrefs::GetInt(keys::LastLevel)) PlayerPrefs::SetInt(keys::LastLevel, reached);
    savedlevel = std::max(savedlevel, reached);
}

void GUI_Controller::overmethod() {
    start = false;
    gameover = false;
}

void GUI_Controller::waittoshow() {
    FPSInputController::firecount = 0;
    hintScheduled_ = false;
}

void GUI_Controller::Click() {
    if (EffectsOn()) MissionSound::PlayOneShot(gameObject(), btnaudio);
}

void GUI_Controller::AdvertOnLeaving() {
    // Never over the result itself: the scheduler paces the interstitials it shows on the way out.
    if (GameObject* ads = World().Find(AdSchedulerState::kObjectName)) ads->SendMessage("Int_Ads_AfterHunt");
}

void GUI_Controller::PressStart() {
    if (hidestart) return;
    Invoke("overmethod", 0.5f);
    hidestart = true;
}

void GUI_Controller::PressPause() {
    Click();
    Pause();
}

void GUI_Controller::Pause() {
    gameover = true;
    Time::SetTimeScale(0);
    resume = false;
    pause = true;
}

void GUI_Controller::PressResume() {
    Click();
    gameover = false;
    Time::SetTimeScale(1);
    resume = true;
    pause = false;
}

void GUI_Controller::PressRetry() {
    Click();
    Device::ShowSpinner(SpinnerStyle::Small);
    if (outcomeDeclared()) AdvertOnLeaving();  // from the pause screen no hunt has ended: it starts again
    World().LoadScene(World().activeSceneIndex());
}

void GUI_Controller::PressHome() {
    Click();
    Device::ShowSpinner(SpinnerStyle::Small);
    AdvertOnLeaving();  // before the load, which removes the scheduler's object when it happens at once
    World().LoadScene(scenes::Newmenu);
}

void GUI_Controller::PressNext() {
    Click();
    Device::ShowSpinner(SpinnerStyle::Small);
    AdvertOnLeaving();
    // After a career level the career screen offers the next one.
    World().LoadScene(CareerHunt() ? scenes::Career : scenes::LevelSelection);
}

void GUI_Controller::PressUpgrade() {
    Click();
    Device::ShowSpinner(SpinnerStyle::Small);
    AdvertOnLeaving();
    World().LoadScene(scenes::GunSelection);
}

void GUI_Controller::PaySuccess() {
    // The pay, the career's step and the map's progress land in one commit, before the result shows.
    const Prefs::Batch result;
    if (EffectsOn()) MissionSound::PlayOneShot(gameObject(), completesound);
    headbonus = math::Saturate(DragonCounter::headshoots * 50LL);
    otherbonus = math::Saturate((0LL + DragonCounter::bodyshoots + DragonCounter::killedanimals) * 25);
    bonus = math::Saturate(std::max(0, timeCount) * 10LL);
    // A career level pays the reward its description promised, on every win: replaying the levels
    // already won is how the career screen says to earn the next unlock.
    const LevelRecord* career = CareerHunt();
    reward = career ? career->reward : 0;
    total = math::Saturate(0LL + headbonus + otherbonus + bonus + reward);
    earn = math::Saturate(0LL + total + Coins::earning);
    earnings(earn);
    level = World().activeSceneIndex() + 1;
    CheckLevel();
    if (!career) AdvanceProgress(World().activeSceneName());
    adstatus = false;
}

void GUI_Controller::PayFailure() {
    // A long last frame can take the countdown below 0; it never takes cash away.
    bonus = math::Saturate(std::max(0, timeCount) * 10LL);
    total = math::Saturate(bonus + DragonCounter::killedanimals * 50LL);
    earn = math::Saturate(0LL + total + Coins::earning);
    earnings(earn);
    if (EffectsOn()) MissionSound::PlayOneShot(gameObject(), failedsound);
    adstatus = false;
}

std::string GUI_Controller::HealthText(float health) {
    if (!(health > 0)) health = 0;  // also turns -0 and NaN into a plain 0
    // Whole points, rounded up: a hunter still standing never reads 0.
    return std::to_string(static_cast<int>(std::ceil(health))) + " / 100";
}

// ---- the GUI pass ----

void GUI_Controller::OnGUI() {
    VirtualCanvas canvas(originalWidth, originalHeight);
    scale = canvas.scale();
    if (start) {
        if (!hidestart) DrawStartPanel();
        return;  // between the start press and the hunt nothing of the HUD shows
    }
    DrawRunningHud();
    if (resume && !missionsuccess && !missionfailed) DrawPauseButton();
    if (pause) DrawPauseScreen();
    if (missionsuccess) DrawSuccessScreen();
    if (missionfailed) DrawFailureScreen();
    if (pause || missionsuccess || missionfailed) DrawSaveNotice();
}

void GUI_Controller::DrawStartPanel() {
    const float H = originalHeight;
    const Rect panel{0, H / 2 - 275, 500, 550};
    Gui::DrawTexture(panel, Startbg.get());
    {
        // The words keep their spot on the panel, which keeps its shape: laid out on their own, each
        // would be centred in its wider box and run to the panel's edge on a wide screen.
        VirtualCanvas onPanel(UprightPlace(PlaceCanvas(originalWidth, originalHeight), panel));
        Gui::Label({15, H / 2 - 120, 600, 80}, hint, textstyle);
        Gui::Label({15, H / 2 - 30, 600, 80}, Text(Txt::kUpgradeAdvice), textstyle);
    }
    if (Gui::Button(StartButtonRect(), "", startstyle)) PressStart();
}

void GUI_Controller::DrawRunningHud() {
    const float W = originalWidth;
    Gui::DrawTexture(HudPlaces::kClockPanel, counterbg.get());
    // Bitten, the health panel pulses red, three beats a second, until the bites stop.
    if (const float warn = PlayerHealth::Warning(); warn > 0) {
        const Color was = Gui::color();
        const float beat = 0.5f + 0.5f * std::cos(Time::time() * 6 * std::numbers::pi_v<float>);
        Gui::SetColor({1, 0.15f, 0.1f, was.a * warn * (0.45f + 0.55f * beat)});
        Gui::DrawTexture(HudPlaces::kClockPanel, counterbg.get());
        Gui::SetColor(was);
    }
    Gui::DrawTexture(HudPlaces::kCounterPanel, healthbg.get());
    Gui::Label({130, 115, 60, 60}, std::to_string(timeCount), Timerstyle);
    // The health figure has the clock panel's width right of its heart.
    Gui::Label({90, 195, HudPlaces::kClockPanel.x + HudPlaces::kClockPanel.width - 100, 60},
               HealthText(PlayerHealth::playerhealth), Timerstyle);
    const int kills = DragonCounter::allKills();
    Gui::Label({W / 2 + 280, 120, 50, 60}, std::to_string(kills), countstyle);
    Gui::Label({W / 2 + 310, 120, 20, 60}, "/", countstyle);
    Gui::Label({W / 2 + 340, 120, 50, 60}, std::to_string(DragonCounter::totalanimals), countstyle);
}

void GUI_Controller::DrawPauseButton() {
    const float H = originalHeight;
    if (Gui::Button(HudPlaces::kPauseButton, "", pausebtn)) PressPause();
    // The hint waits while a kill's shot card shows: both sit in the left column, and the card is
    // what the hunter reads then.
    const ShotCard* card = World().FindObjectOfType<ShotCard>();
    if (FPSInputController::firecount > 1 && upgradeshow && !(card && card->Showing())) {
        Gui::DrawTexture({10, H / 2 - 70, 280, 140}, upgradeweapongtexture.get());
        // The hint hides 2 s after it first shows.
        if (!hintScheduled_) {
            hintScheduled_ = true;
            Invoke("waittoshow", 2);
        }
    }
}

void GUI_Controller::DrawPauseScreen() {
    const float W = originalWidth, H = originalHeight;
    Gui::DrawTexture({0, 0, W, H}, pausedTexture.get());
    Gui::DrawTexture({W / 2 - 239, 260, 478, 84}, vorlan.get());
    if (Gui::Button(ResumeButtonRect(), "", resumestyle)) PressResume();
    if (Gui::Button({W / 2 - 100, H - 270, 200, 64}, "", retrystyle)) PressRetry();
    if (Gui::Button({W - 240, H - 270, 200, 64}, "", homestyle)) PressHome();
}

void GUI_Controller::DrawSuccessScreen() {
    const float W = originalWidth, H = originalHeight;
    gameover = true;
    missionfailed = false;
    if (adstatus) PaySuccess();
    // A career win has a row more, its level's reward, before the total.
    const bool career = CareerHunt() != nullptr;
    Gui::DrawTexture({0, 0, W, H}, (career ? careerCompleteTexture : LVLCompleteTexture).get());
    const std::span<const float> rows = career ? std::span<const float>(HudPlaces::kCareerSuccessRows)
                                               : std::span<const float>(HudPlaces::kSuccessRows);
    std::vector<int> numbers{headbonus, otherbonus, bonus};
    if (career) numbers.push_back(reward);
    numbers.insert(numbers.end(), {total, earn});
    for (size_t i = 0; i < numbers.size() && i < rows.size(); ++i)
        Gui::Label({HudPlaces::kRewardColumnX, rows[i], 130, 20}, Number(numbers[i]), rewardstyle);
    Gui::DrawTexture({W / 2 - 235.5f, H / 2 - 130, 471, 65}, completedtext.get());
    if (Gui::Button({40, H - 80, 200, 64}, "", nextstyle)) PressNext();
    if (Gui::Button({W - 240, H - 80, 200, 64}, "", retrystyle)) PressRetry();
    if (Gui::Button({W - 240, H - 250, 200, 64}, "", homestyle)) PressHome();
    if (ShotReplay* replay = World().FindObjectOfType<ShotReplay>(); replay && replay->HasReplay()) {
        if (Gui::Button(ReplayButtonRect(), "", replaystyle)) {
            Click();
            replay->Play();
        }
        if (replay->CanSave() && Gui::Button(SaveButtonRect(), "", savestyle)) {
            Click();
            replay->Save();
        }
    }
}

void GUI_Controller::DrawFailureScreen() {
    const float W = originalWidth, H = originalHeight;
    gameover = true;
    if (adstatus) PayFailure();
    Gui::DrawTexture({0, 0, W, H}, gameoverTexture.get());
    const int numbers[] = {DragonCounter::killedanimals, bonus, total, earn};
    for (size_t i = 0; i < std::size(numbers); ++i)
        Gui::Label({HudPlaces::kRewardColumnX, HudPlaces::kFailureRows[i], 130, 20}, Number(numbers[i]),
                   rewardstyle);
    Gui::DrawTexture({W / 2 - 185, H / 2 - 130, 370, 60}, failedtext.get());
    Gui::Label({W / 2 - 200, H / 2 - 71, 400, 18}, failreason, reasonstyle);
    // Right of the board, which ends 200 units right of the middle: on a 4:3 screen nothing stretches
    // the two apart.
    if (Gui::Button({W / 2 + 212, H / 2 - 20, 300, 150}, "", upgradebtn)) PressUpgrade();
    if (Gui::Button({40, H - 80, 200, 64}, "", retrystyle)) PressRetry();
    if (Gui::Button({W - 240, H - 80, 200, 64}, "", homestyle)) PressHome();
}

}  // namespace rl
