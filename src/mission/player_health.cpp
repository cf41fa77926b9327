#include "mission/player_health.h"

#include <algorithm>

#include "mission/failure_reason.h"
#include "mission/gui_controller.h"

namespace rl {

void PlayerHealth::Drain(float amount, std::string_view by) {
    playerhealth = std::max(0.f, playerhealth - amount);
    if (!by.empty()) biter = by;
}

void PlayerHealth::Start() {
    playerhealth = 100.f;
    biter.clear();
}

void PlayerHealth::Update() {
    if (playerhealth > 0) return;
    playerhealth = 0;  // a writer that lowered it past 0 by hand is held at 0 too
    GUI_Controller::DeclareFailure(biter.empty() ? std::string(kHealthRanOut) : KilledBy(biter));
}

}  // namespace rl
