#pragma once
// The kill counter of a map scene: watches the kill counts the animals raise and, once the target is
// reached, freezes the countdown and declares the success 2 s of game time later.
#include "platform/math.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace rl {

class DragonCounter : public Component {
public:
    static inline int totalanimals = 0;   // kill target, written by the level screen
    static inline int killedanimals = 0;  // kills without a head or body bonus
    static inline int headshoots = 0;     // head-shot kills
    static inline int bodyshoots = 0;     // body-shot kills

    // Every kill counts toward the target, whichever way the animal died.
    static int allKills() { return math::Saturate(0LL + killedanimals + headshoots + bodyshoots); }

    int totalkilled = 0;  // headshoots + bodyshoots, for the HUD

    void Start() override;
    void Update() override;

private:
    Routine waitcomplete();
    bool completing_ = false;  // the completion routine runs once per hunt
};

}  // namespace rl
