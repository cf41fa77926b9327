/*
 * Bites only lower one shared value; the component's own update turns an empty value into a failed
 * mission.
 */
#include "mission/player_health.h"

#include <algorithm>

#include "mission/failure_reason.h"
#include "mission/gui_controller.h"
#include "platform/core/runtime.h"

namespace rl {

void PlayerHealth::Drain(float amount, std::string_view by) {
    playerhealth = std::max(0.f, playerhealth - amount);
    if (!by.empty()) biter = by;
}

void PlayerHealth::Bite(float amount, std::string_view by, Vec3 from) {
    Drain(amount, by);
    biteFrom = from;
    bittenAt = World().time().time;
}

float PlayerHealth::Warning() {
    // A negative time means no bite since Start.
    if (bittenAt < 0) return 0;
    const double since = World().time().time - bittenAt;
    // With 0.3 s gone, 1 - 0.3 / 0.6 gives 0.5.
    return since < 0 ? 0.f : std::clamp(1.f - static_cast<float>(since) / kWarnSeconds, 0.f, 1.f);
}

void PlayerHealth::Start() {
    playerhealth = 100.f;
    biter.clear();
    bittenAt = -1;
}

void PlayerHealth::Update() {
    if (playerhealth > 0) return;
    playerhealth = 0;  // a writer that lowered it past 0 by hand is held at 0 too
    // Reached on every update while health is 0, not just the first.
    GUI_Controller::DeclareFailure(biter.empty() ? HealthRanOut() : KilledBy(biter));
}

}  // namespace rl
