#pragma once
// The kill counter of a map scene: watches the kill counts the animals raise and, once the target is
// reached, freezes the countdown and declares the success 2 s of game time later.
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "state/mission_state.h"

namespace rl {

class DragonCounter : public Component, public DragonCounterState {
public:
    // totalanimals, killedanimals, headshoots, bodyshoots and allKills come from DragonCounterState.

    int totalkilled = 0;  // headshoots + bodyshoots, for the HUD

    void Start() override;
    void Update() override;

private:
    Routine waitcomplete();
    bool completing_ = false;  // the completion routine runs once per hunt
};

}  // namespace rl
