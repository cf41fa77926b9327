/*
 * Sets the sight flag afresh every frame; it is false while no tagged object exists.
 */
#include "animals/enemy_ai.h"

#include "platform/core/runtime.h"

namespace rl {

void EnemyAI::Update() {
    GameObject* hunter = World().FindWithTag("Player");
    isChasing =
        hunter && math::Distance(hunter->transform().position(), transform().position()) < seeDistance;
}

}  // namespace rl
