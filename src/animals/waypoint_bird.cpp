#include "animals/waypoint_bird.h"

#include "mission/gui_controller.h"
#include "mission/hit_receivers.h"

namespace rl {

void WaypointBird::Start() {
    deadcount = true;
    transformname = myTransform ? myTransform->name : gameObject().name;
    EnterState(AnimalState::Flying);
}

void WaypointBird::Update() {
    GameObject* m = myTransform.get();
    if (!m || GUI_Controller::gameover) return;
    if (!death() && transformname == Hit_Body::name) Hit(*member_, deadcount);
    if (death()) {
        Fall(*m, *member_, deadcount);
        return;
    }
    Flight(*m);
}

bool WaypointBird::Reached(GameObject& model, const Ref<GameObject>& point) {
    // A loop with a point missing stops at it rather than flying to the origin.
    if (!point) return false;
    return Advance(model, point->transform().position(), moveSpeed, rotationSpeed, kPointRadius,
                   member_->flyClip, distance, false, false) < kPointRadius;
}

// Each block is tested against the current leg, so reaching a point starts the next leg at once.
void WaypointBird::Flight(GameObject& model) {
    if (starttar && Reached(model, starttarget)) {
        starttar = false;
        number = 1;
    }
    if (number == 1 && Reached(model, target2)) number = 2;
    if (number == 2 && Reached(model, target3)) number = 3;
    if (number == 3 && Reached(model, target4)) number = 4;
    if (number == 4 && Reached(model, starttarget)) number = 1;
}

}  // namespace rl
