/*
 * Walks an animal round a three-step cycle of tagged targets, choosing the next one on arrival and
 * moving at constant height.
 */
#include "animals/wander_animal.h"

#include "mission/gui_controller.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace rl {

void WanderAnimal::WanderStart(const char* clip) {
    objname = gameObject().name;
    // The draws are independent, so one target may come up more than once in the cycle.
    way1 = Random::Range(1, 4);
    way2 = Random::Range(1, 4);
    way3 = Random::Range(1, 4);
    path = 0;
    if (!GUI_Controller::gameover) CrossFade(Myself.get(), clip);
    Target(way3);
}

void WanderAnimal::Target(int way) {
    player = World().FindWithTag(TagOf(targetTag, way));
    // A missing target leaves the animal where it stands rather than walking to the origin.
    targetPosition = player ? player->transform().position() : transform().position();
}

void WanderAnimal::WanderStep(const char* clip) {
    CrossFade(Myself.get(), clip);
    const auto here = [this] { return SameSpot(transform().position(), targetPosition); };
    if (here() && path == 0) {
        path = 1;
        Target(way1);
    }
    if (here() && path == 1) {
        path = 2;
        Target(way2);
    }
    if (here() && path == 2) {
        path = 0;
        Target(way3);
    }
    MoveLevel(targetPosition, Speed);
}

void WanderAnimal::MoveLevel(Vec3 goal, float speed) {
    Transform& t = transform();
    goal.y = t.position().y;
    // The levelled goal is stored back because the arrival test compares it with the animal's
    // position; a target at another height would otherwise keep its own y there.
    targetPosition = goal;
    StepTowards(t, goal, speed * Time::deltaTime());
}

}  // namespace rl
