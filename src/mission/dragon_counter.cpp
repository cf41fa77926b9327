#include "mission/dragon_counter.h"

#include "mission/gui_controller.h"
#include "platform/core/runtime.h"

namespace rl {

void DragonCounter::Start() {
    totalkilled = 0;
    headshoots = 0;
    bodyshoots = 0;
    killedanimals = 0;
}

// Runs under the start panel, the pause and the result screens too: the target is watched throughout.
void DragonCounter::Update() {
    totalkilled = math::Saturate(0LL + headshoots + bodyshoots);
    // A hunt with no target (a map loaded with no level set up) has nothing to win.
    if (completing_ || totalanimals <= 0 || allKills() < totalanimals) return;
    GUI_Controller::timerstop = true;
    completing_ = true;
    StartCoroutine(*this, waitcomplete());
}

// Waits in game time, so a pause during the wait does not count.
Routine DragonCounter::waitcomplete() {
    co_await Wait(2);
    GUI_Controller::DeclareSuccess();
}

}  // namespace rl
