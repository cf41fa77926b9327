#include "shooting/fps_input_controller.h"

#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "shooting/breath_control.h"
#include "shooting/fps_controller.h"
#include "shooting/gun_handdle.h"
#include "state/control_settings.h"
#include "state/hud_places.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {
constexpr float kAimSamples = 25;
Input& In() {
    return World().Get<Input>();
}
}  // namespace

bool FPSInputController::HuntRunning() {
    return !GUI_ControllerState::missionfailed && !GUI_ControllerState::missionsuccess &&
           !GUI_ControllerState::pause;
}

Rect FPSInputController::FirePictureInset(Rect safeArea, int screenH) {
    return ButtonLayout::PixelsFromBottom(ButtonLayout::Shown(ButtonLayout::Control::Fire), safeArea,
                                          screenH);
}

Rect FPSInputController::LookPad(int screenW, int screenH) {
    const float half = static_cast<float>(screenW) / 2.f;
    return Rect{ButtonLayout::LeftHanded() ? half : 0.f, 0, half, static_cast<float>(screenH)};
}

void FPSInputController::Awake() {
    gunHanddle = GetComponent<GunHanddle>();
    FPSmotor = GetComponent<FPSController>();
}

void FPSInputController::Start() {
    firecount = 0;
    firestatus = false;
    const Input& in = In();
    if (btn_GUITexture) pictureAlpha_ = btn_GUITexture->color.a;
    touchMove = TouchScreenVal(LookPad(in.screenWidth(), in.screenHeight()));
}

void FPSInputController::ShowPicture(size_t entry) {
    if (btn_GUITexture && entry < btn_Textures.size()) btn_GUITexture->texture = btn_Textures[entry];
}

void FPSInputController::SetButtonShown(bool shown) {
    if (btn_GUITexture) btn_GUITexture->SetEnabled(shown);
}

void FPSInputController::FireOn() {
    if (gunHanddle) gunHanddle->Shoot();
    firestatus = true;
    PlayerPrefs::SetInt(keys::Shoot, 1);
}

void FPSInputController::PressZoom() {
    if (gunHanddle) {
        gunHanddle->Zoom();
        gunHanddle->ZoomAdjust(1);
    }
    PlayerPrefs::SetInt(keys::Zoom, 1);
}

void FPSInputController::Update() {
    if (btn_GUITexture) btn_GUITexture->color.a = pictureAlpha_ * ControlSettings::ButtonAlpha();
    if (GUI_ControllerState::gameover) {
        SetButtonShown(false);
        return;
    }
    Input& in = In();
    // The look pad and the fire picture follow the screen and the player's layout: a rotated or
    // resized window keeps the look pad's half, and a touch lands where the button is seen.
    touchMove.AreaTouch = LookPad(in.screenWidth(), in.screenHeight());
    touchMove.holes.clear();
    if (btn_GUITexture) {
        btn_GUITexture->pixelInset = FirePictureInset(in.safeArea(), in.screenHeight());
        touchMove.holes.push_back(btn_GUITexture->pixelInset);
    }
    // The buttons in the look pad are buttons there: pressing one does not nudge the aim, and the
    // thumb that holds the breath or taps the zoom leaves the look finger's aim where it is.
    const auto pixels = [&](Rect canvas) {
        return ButtonLayout::PixelsFromBottom(canvas, in.safeArea(), in.screenHeight());
    };
    touchMove.holes.push_back(pixels(ButtonLayout::Shown(ButtonLayout::Control::Zoom)));
    touchMove.holes.push_back(pixels(HudPlaces::FromHudCanvas(HudPlaces::kPauseButton)));
    if (const BreathControl* breath = GetComponent<BreathControl>(); breath && breath->Available())
        touchMove.holes.push_back(pixels(ButtonLayout::BreathShown()));
    const bool space = in.GetKey("space") || in.GetKeyUp("space");
    // A gamepad's right trigger is a finger resting on the fire button too, as Space is.
    const bool trigger =
        in.GetPadButton(PadButton::RightTrigger) || in.GetPadButtonUp(PadButton::RightTrigger);
    if (in.touchCount() == 0 && !space && !trigger) SetButtonShown(true);
    // Fingers lifted by the game going out of view were cancelled, not lifted on the button.
    const bool running = HuntRunning() && in.inView();
    for (const Touch& t : in.touches()) {
        const bool onButton = btn_GUITexture && btn_GUITexture->HitTest(t.position);
        if (t.phase == TouchPhase::Began && onButton && running) ShowPicture(1);
        if ((t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) && running) ShowPicture(0);
        if (onButton && running) FireOn();
        if (t.phase == TouchPhase::Moved) {
            movingTime += 1;
            if (movingTime >= kAimSamples) PlayerPrefs::SetInt(keys::Aim, 1);
        }
    }
    // Space is a finger resting on the fire button: pressed picture on the way down, released
    // picture on the way up, and a fire request in every frame it is held, the last one included.
    if ((space || trigger) && running) {
        if (in.GetKeyDown("space") || in.GetPadButtonDown(PadButton::RightTrigger)) ShowPicture(1);
        if (in.GetKeyUp("space") || in.GetPadButtonUp(PadButton::RightTrigger)) ShowPicture(0);
        FireOn();
    }
    if (in.GetKeyDown("z") || in.GetPadButtonDown(PadButton::LeftTrigger) ||
        in.GetPadButtonDown(PadButton::LeftShoulder))
        PressZoom();
    if (FPSmotor) FPSmotor->mouseDirection = touchMove.OnDragDirection(true) + StickLook(in);
}

Vec2 FPSInputController::StickLook(const Input& in) {
    // Squared along its length, so small pushes aim finely and a full push turns fast; the look
    // controller scales it by the frame time and the rifle's zoom-dependent rate like a drag.
    const Vec2 stick = in.padRightStick();
    return stick * glm::length(stick) * kStickLookPixels;
}

void FPSInputController::OnGUI() {
    if (GUI_ControllerState::gameover) return;
    VirtualCanvas canvas(originalWidth, originalHeight);
    scale = canvas.scale();
    const Color was = Gui::color();
    Gui::SetColor({was.r, was.g, was.b, was.a * ControlSettings::ButtonAlpha()});
    Gui::Button(ButtonLayout::Shown(ButtonLayout::Control::Fire), "", shootstyle);
    if (Gui::Button(ButtonLayout::Shown(ButtonLayout::Control::Zoom), "", zoomButton)) PressZoom();
    Gui::SetColor(was);
}

}  // namespace rl
