/*
 * Runs the main menu as a small animation advanced in Update and drawn in OnGUI. Awake puts every
 * moving part off its resting place; Update then slides the logo and Play together, and Play's
 * arrival releases Rate, whose arrival releases More. OnGUI reads the same offsets, and lets the
 * exit dialog or the settings panel take the place of the three buttons. Two coroutines handle
 * what must happen later: loading the level screen and bringing back the free-cash button.
 */
#include "menus/menu_script.h"

#include "menus/menu_services.h"
#include "menus/settings_panel.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "state/mission_state.h"
#include "state/panel_layout.h"
#include "state/pref_keys.h"
#include "state/save_notice.h"
#include "state/scene_catalogue.h"
#include "state/virtual_canvas.h"

namespace rl {

void MenuScript::Awake() {
    showcoinfree = true;
    // The slides advance by deltaTime, so a time scale of 0 carried over from another scene would
    // hold them still.
    Time::SetTimeScale(1);
    Buttonplay = Buttonrate = Buttonmore = 0;
    btnratestate = btnmorestate = exitdialogue = false;
    logoanimation = -300;
}

void MenuScript::OnEnable() {
    // A fresh install reads 0 for both: music and effects start on.
    if (PlayerPrefs::GetInt(keys::Music) == 0) PlayerPrefs::SetInt(keys::Music, 1);
    if (PlayerPrefs::GetInt(keys::FX) == 0) PlayerPrefs::SetInt(keys::FX, 1);
}

void MenuScript::Update() {
    // The back key leaves the layout editor or closes the settings panel first; otherwise it opens the exit
    // dialog and, pressed again, closes it.
    if (World().Get<Input>().backPressed()) {
        if (SettingsPanel* panel = SettingsPanel::Find(); panel && panel->open)
            panel->Back();
        else
            exitdialogue = !exitdialogue;
    }

    const float dt = Time::deltaTime();
    balance.Update(dt);
    if (logoanimation < kLogoRest)
        logoanimation += kLogoSpeed * dt;
    else
        logoanimation = kLogoRest;

    // Each slide may overshoot by part of a frame before the other branch sets it to its exact
    // rest. Play needs 342 / 400, about 0.86 seconds, and Rate and More about 0.7 seconds each
    // after it.
    if (Buttonplay < kPlayWidth) {
        Buttonplay += kSlideSpeed * dt;
    } else {
        Buttonplay = kPlayWidth;
        btnratestate = true;
    }
    if (btnratestate) {
        if (Buttonrate < kSideWidth) {
            Buttonrate += kSlideSpeed * dt;
        } else {
            Buttonrate = kSideWidth;
            btnmorestate = true;
        }
    }
    if (btnmorestate) {
        if (Buttonmore < kSideWidth)
            Buttonmore += kSlideSpeed * dt;
        else
            Buttonmore = kSideWidth;
    }
}

void MenuScript::OnGUI() {
    VirtualCanvas canvas;
    Gui::DrawTexture({241, logoanimation, 542, 300}, logo.get());
    balance.Draw(kCashAt);

    // While the settings panel is up, the panel owns the taps.
    const bool settingsOpen = SettingsPanel::IsOpen();
    if (showcoinfree && !settingsOpen && Gui::Button({0, 628, 232, 129}, "", freecoins)) PressFreeCash();
    if (exitdialogue)
        DrawExitDialog();
    else if (!settingsOpen)
        DrawMenuButtons();
    DrawSaveNotice();
}

void MenuScript::PressFreeCash() {
    // Hidden before anything else, so a second press cannot ask for another video. The button
    // returns after the pause whether or not a video played.
    showcoinfree = false;
    World().StartCoroutine(*this, showfreecoinsbutton());
    // The ad scheduler plays the video and pays the cash only if it is watched to the end.
    if (GameObject* ads = World().Find(AdSchedulerState::kObjectName)) {
        // The amount is stored before the message goes out, so it is in place when the receiver
        // runs.
        AdSchedulerState::rewardcash = kFreeCash;
        ads->SendMessage("Reward_Ads_Show");
    }
}

void MenuScript::DrawExitDialog() {
    Gui::DrawTexture(kExitDialog, exitbg.get());
    if (Gui::Button(InPanel(kExitDialog, kExitRate), "", yesstyle)) menus::OpenStorePage();
    if (Gui::Button(InPanel(kExitDialog, kExitQuit), "", nostyle)) menus::QuitGame();
}

void MenuScript::DrawMenuButtons() {
    // The left edge moves from 1024, just off the canvas, to 1024 - 342 = 682 as Buttonplay grows.
    const Rect play{kCanvasWidth - Buttonplay, 424, kPlayWidth, 119};
    if (playWaiting_) {
        // Held down through its wait, and a second press starts nothing more.
        GuiStyle held = playstyle;
        held.normal = held.hover = held.active;
        Gui::Label(play, "", held);
    } else if (Gui::Button(play, "", playstyle)) {
        if (menus::SoundEffectsOn()) {
            playWaiting_ = true;
            World().StartCoroutine(*this, waitforlevelsound());
        } else {
            menus::ShowBusySpinner(true);
            World().LoadScene(scenes::LevelSelection);
        }
    }
    if (Gui::Button({kCanvasWidth - Buttonrate, 544, kSideWidth, 102}, "", ratestyle)) {
        if (menus::SoundEffectsOn()) menus::PlayClick(btnaudio);
        menus::OpenStorePage();
    }
    if (Gui::Button({kCanvasWidth - Buttonmore, 644, kSideWidth, 102}, "", morestyle)) {
        if (menus::SoundEffectsOn()) menus::PlayClick(btnaudio);
        menus::OpenMakerPage();
    }
}

Routine MenuScript::waitforlevelsound() {
    menus::PlayClick(btnaudio);
    // Gives the click a second to sound before the scene goes. With effects off, DrawMenuButtons
    // loads at once instead.
    co_await Wait(1);
    menus::ShowBusySpinner(true);
    World().LoadScene(scenes::LevelSelection);
}

Routine MenuScript::showfreecoinsbutton() {
    co_await Wait(kFreeCashPause);
    showcoinfree = true;
}

}  // namespace rl
