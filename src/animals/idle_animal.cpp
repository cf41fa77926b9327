/*
 * Holds a standing animal on its idle clip until the hit name matches its identity, then hands it
 * to Die.
 */
#include "animals/idle_animal.h"

#include "mission/gui_controller.h"
#include "mission/hit_receivers.h"

namespace rl {

void IdleAnimal::Start() {
    // Must precede the next line, which may read the model's name.
    if (member_->modelIsSelf) myTransform = gameObject();
    transformname = member_->nameOfSelf || !myTransform ? gameObject().name : myTransform->name;
    EnterState(AnimalState::Standing);
}

void IdleAnimal::Update() {
    GameObject* m = myTransform.get();
    if (!m) return;
    // Comes before the death check, so a dead animal is still snapped.
    if (member_->snaps) SnapToGround(*m);
    if (GUI_Controller::gameover || death()) return;
    if (transformname == Hit_Body::name) {
        Die(*m, {}, deathsound);
        return;
    }
    if (member_->crossFade)
        CrossFade(m, member_->idleClip);
    else
        Play(m, member_->idleClip);
}

}  // namespace rl
