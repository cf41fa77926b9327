/*
 * Runs the breath as a cycle of ready, holding and recovering, and draws it round the button.
 * Update joins what the game allows with what the player asks for, advances the phase clock and
 * changes phase through Enter, which also passes the sway multiplier to the GunHanddle on the same
 * object. OnGUI derives the ring from the phase and its clock, so drawing keeps no state of its
 * own.
 */
#include "shooting/breath_control.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "shooting/fps_input_controller.h"
#include "shooting/gun.h"
#include "shooting/gun_handdle.h"
#include "state/control_settings.h"
#include "state/mission_state.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {
constexpr int kRingDots = 24;
constexpr float kRingRadius = 60, kDot = 7;
}  // namespace

bool BreathControl::Available() const {
    if (GUI_ControllerState::gameover || !FPSInputController::HuntRunning()) return false;
    const GunHanddle* holder = GetComponent<GunHanddle>();
    return holder && holder->CurrentGun && holder->CurrentGun->Zooming;
}

bool BreathControl::Wanted() const {
    const Input& in = World().Get<Input>();
    if (in.GetKey("left shift") || in.GetKey("right shift")) return true;
    // On a gamepad the right shoulder, under the index finger while the thumbs aim, or a click of
    // the left stick.
    if (in.GetPadButton(PadButton::RightShoulder) || in.GetPadButton(PadButton::LeftStick)) return true;
    // A finger resting on the button; touches count y from the bottom edge.
    const CanvasPlace place = PlaceCanvas(in.safeArea(), originalWidth, originalHeight);
    const Rect r = ButtonLayout::BreathShown();
    for (const Touch& t : in.touches()) {
        // A lifted finger can still be listed for a frame and must not count as holding.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        // The canvas counts y from the top, hence the flip: on a screen 1080 high, a touch at 100
        // becomes 980.
        const Vec2 at = place.ToCanvas({t.position.x, static_cast<float>(in.screenHeight()) - t.position.y});
        const float x = at.x, y = at.y;
        if (x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height) return true;
    }
    return false;
}

void BreathControl::Enter(Phase next, int swayMultiplier) {
    phase = next;
    phaseTime = 0;
    if (auto* holder = GetComponent<GunHanddle>()) holder->HoldBreath(swayMultiplier);
}

void BreathControl::Update() {
    // Losing the zoom or the hunt makes this false, which ends a hold just as letting go does.
    const bool wanted = Available() && Wanted();
    // Unscaled time, so slow motion does not stretch the breath.
    phaseTime += Time::unscaledDeltaTime();
    switch (phase) {
        case Phase::Ready:
            if (wanted) Enter(Phase::Holding, kSteady);
            break;
        case Phase::Holding:
            if (!wanted || phaseTime >= kSteadySeconds) {
                // A short hold costs a short gasp.
                const float held = std::min(phaseTime, kSteadySeconds);
                // Enter zeroes phaseTime, so the held time has to be read before this call.
                Enter(Phase::Recovering, kGasping);
                // Holding for 2 of the 4 seconds costs 1.5 seconds of recovery.
                recoveryLength = kRecoverySeconds * held / kSteadySeconds;
            }
            break;
        case Phase::Recovering:
            // Input is ignored until the recovery is over; a key still down then starts a new hold
            // on the next Update.
            if (phaseTime >= recoveryLength) Enter(Phase::Ready, kNormal);
            break;
    }
}

float BreathControl::RingFraction() const {
    switch (phase) {
        case Phase::Holding:
            return std::clamp(1 - phaseTime / kSteadySeconds, 0.f, 1.f);
        case Phase::Recovering:
            // A hold of no length leaves a zero recoveryLength, which must not be divided by.
            return recoveryLength > 0 ? std::clamp(1 - phaseTime / recoveryLength, 0.f, 1.f) : 0.f;
        case Phase::Ready:
            break;
    }
    return 1;
}

void BreathControl::OnGUI() {
    if (!Available()) return;
    VirtualCanvas canvas(originalWidth, originalHeight);
    const Color was = Gui::color();
    Gui::SetColor({was.r, was.g, was.b, was.a * ControlSettings::ButtonAlpha()});
    const Rect button = ButtonLayout::BreathShown();
    Gui::Label(button, BreathLabel(), breathstyle);
    Gui::SetColor(was);
    if (phase == Phase::Ready) return;
    const Vec2 c = ButtonLayout::Centre(button);
    const float scale = button.width / kBreathButton.width;  // the ring grows with the button
    // Rounded up, so the last dot stays lit until the fraction reaches 0; a half gives 12 dots.
    const int lit = static_cast<int>(std::ceil(RingFraction() * kRingDots));
    // White breath while holding it; red while the hunter gasps.
    Gui::SetColor(phase == Phase::Holding ? Color{1, 1, 1, 0.95f} : Color{1, 0.3f, 0.2f, 0.95f});
    for (int i = 0; i < lit; ++i) {
        // Dot 0 sits at the top and the rest follow clockwise, so the ring empties from its
        // highest dot back.
        const float a = static_cast<float>(i) / kRingDots * 2 * std::numbers::pi_v<float>;
        const Vec2 p = c + Vec2(std::sin(a), -std::cos(a)) * kRingRadius * scale;
        Gui::Box({p.x - kDot / 2, p.y - kDot / 2, kDot, kDot}, "", ringstyle);
    }
    Gui::SetColor(was);
}

}  // namespace rl
