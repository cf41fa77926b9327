#pragma once
// Holding the breath: while the rifle is zoomed, a button beside the zoom button (Shift on a
// desktop) steadies the scope's breathing sway for up to 4 s; then the hunter gasps for a recovery
// in which the sway is stronger, 3 s after a full hold and shorter after a short one. A small ring
// round the button shows the breath left, and the recovery.
#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "platform/text/text.h"
#include "state/button_layout.h"

namespace rl {

class BreathControl : public Component {
public:
    enum class Phase { Ready, Holding, Recovering };
    static constexpr float kSteadySeconds = 4, kRecoverySeconds = 3;  // real seconds
    static constexpr int kSteady = 0, kNormal = 1, kGasping = 2;      // sway multipliers
    // Beside the zoom button, on the controls' 1024 x 768 canvas; it follows the zoom button where
    // the player's layout puts it.
    static constexpr Rect kBreathButton = ButtonLayout::kBreathHome;
    static std::string_view BreathLabel() { return Text(Txt::kHold); }

    float originalWidth = 1024, originalHeight = 768;
    GuiStyle breathstyle, ringstyle;  // assigned in the scene: the button's face, one dot of the ring

    Phase phase = Phase::Ready;
    float phaseTime = 0;                      // real seconds in the phase
    float recoveryLength = kRecoverySeconds;  // of the recovery under way

    void Update() override;
    void OnGUI() override;

    // The button shows and works: the rifle is zoomed while the hunt runs.
    bool Available() const;
    // Breath left while holding, 1 when ready; during the recovery, how much of it is still to come.
    float RingFraction() const;

private:
    bool Wanted() const;
    void Enter(Phase next, int swayMultiplier);
};

}  // namespace rl
