/*
 * Wanders a bird until it is hit, then gives its frames to the shared fall.
 */
#include "animals/wander_bird.h"

#include "mission/gui_controller.h"
#include "mission/hit_receivers.h"

namespace rl {

void WanderBird::Start() {
    WanderStart(member_->flyClip);
    counter = true;
    EnterState(AnimalState::Flying);
}

void WanderBird::Update() {
    GameObject* m = Myself.get();
    // Game over also ends the fall's processing, so a later landing is not counted.
    if (!m || GUI_Controller::gameover) return;
    if (!death() && objname == Hit_Body::name) Hit(*member_, counter);
    if (death()) {
        Fall(*m, *member_, counter);
        return;
    }
    WanderStep(member_->flyClip);
}

}  // namespace rl
