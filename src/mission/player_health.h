#pragma once
// The hunter's health: one class-level value so any predator can wear it down without a reference to
// the hunter. The map scene's player-health object resets it and fails the mission when it runs out.
#include <string_view>

#include "platform/core/object.h"
#include "state/mission_state.h"

namespace rl {

class PlayerHealth : public Component, public PlayerHealthState {
public:
    // playerhealth and biter come from PlayerHealthState.
    // A predator's bite for one frame (1 for lions and wolves, 0.8 for bears): per frame, not per
    // second. Health stops at 0. `by` is the biting animal's controller class.
    static void Drain(float amount, std::string_view by = {});
    // A bite by an animal at `from` (world position): the drain, and where and when it came for
    // the HUD's warning.
    static void Bite(float amount, std::string_view by, Vec3 from);
    // How strongly the HUD warns now: 1 at a bite, fading to 0 over kWarnSeconds of game time.
    static float Warning();
    static constexpr float kWarnSeconds = 0.6f;

    void Start() override;
    void Update() override;
};

}  // namespace rl
