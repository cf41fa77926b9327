#include "mission/player_health.h"

#include <algorithm>

#include "mission/gui_controller.h"

namespace rl {

void PlayerHealth::Drain(float amount) {
    playerhealth = std::max(0.f, playerhealth - amount);
}

void PlayerHealth::Start() {
    playerhealth = 100.f;
}

void PlayerHealth::Update() {
    if (playerhealth > 0) return;
    playerhealth = 0;  // a writer that lowered it past 0 by hand is held at 0 too
    GUI_Controller::DeclareFailure();
}

}  // namespace rl
