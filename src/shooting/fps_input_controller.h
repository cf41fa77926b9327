#pragma once
// The touch controls of a map scene: the left half of the screen is the look pad, the fire button
// picture sits on the right and the zoom button at the lower left, or wherever the player's button
// layout puts them; the left-handed layout mirrors them and takes the look pad to the right half.
// Space and Z on a desktop, and a gamepad's right trigger and left trigger or shoulder, go through
// the same paths as the fire picture and the zoom button; the pad's right stick looks as the look
// pad does. Its class-level fields are shared mission state: the fire flag that alerts the
// predators and the count of shots that struck scenery.
#include <vector>

#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "platform/gui/screen_elements.h"
#include "shooting/touch_screen_val.h"
#include "state/button_layout.h"
#include "state/mission_state.h"

namespace rl {

class GunHanddle;
class FPSController;

class FPSInputController : public Component, public FPSInputControllerState {
public:
    // firestatus, firecount and movingTime come from FPSInputControllerState.

    static constexpr int kTargetFrameRate = 60;
    // The buttons' own places, on the controls' 1024 x 768 canvas.
    static constexpr Rect kShootButton = ButtonLayout::kFireHome;
    static constexpr Rect kZoomButton = ButtonLayout::kZoomHome;
    // A gamepad's right stick pushed all the way looks as a drag of this many pixels a frame does
    // at 60 frames a second, kept whatever the frame rate: 120 degrees a second at the rifle's own
    // unzoomed rate.
    static constexpr float kStickLookPixels = 8;

    // The fire picture's place in screen pixels from the bottom-left, for the player's layout.
    static Rect FirePictureInset(Rect safeArea, int screenH);
    // The look pad: the half of the screen away from the buttons' side, in touch pixels.
    static Rect LookPad(int screenW, int screenH);

    float originalWidth = 1024, originalHeight = 768;
    Vec3 scale{1};
    Ref<GunHanddle> gunHanddle;
    Ref<FPSController> FPSmotor;
    TouchScreenVal touchMove;
    Ref<ScreenPicture> btn_GUITexture;
    std::vector<TexturePtr> btn_Textures;  // 0: released, 1: pressed
    GuiStyle zoomButton, shootstyle;

    // The hunt runs: no result screen and no pause.
    static bool HuntRunning();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

    // What a press of the zoom button does (the Z key and a gamepad's left trigger or shoulder do the same).
    void PressZoom();
    // The right stick's look of this frame, in the drag pixels of the look pad.
    static Vec2 StickLook(const Input& in);

private:
    void ShowPicture(size_t entry);
    void SetButtonShown(bool shown);
    void FireOn();
    float pictureAlpha_ = 1;  // the fire picture's own opacity, before the player's setting
};

}  // namespace rl
