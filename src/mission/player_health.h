#pragma once
// The hunter's health: one class-level value so any predator can wear it down without a reference to
// the hunter. The map scene's player-health object resets it and fails the mission when it runs out.
#include <string_view>

#include "platform/object.h"
#include "state/mission_state.h"

namespace rl {

class PlayerHealth : public Component, public PlayerHealthState {
public:
    // playerhealth and biter come from PlayerHealthState.
    // A predator's bite for one frame (1 for lions and wolves, 0.8 for bears): per frame, not per
    // second. Health stops at 0. `by` is the biting animal's controller class.
    static void Drain(float amount, std::string_view by = {});

    void Start() override;
    void Update() override;
};

}  // namespace rl
