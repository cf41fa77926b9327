#pragma once
// The tagged-target wander: an animal moves between the scene's points tagged "target1" to
// "target3" in an order drawn once on start (way3, way1, way2, way3, ...), facing each one and
// landing on it, at its own height. The charging animals and the wander birds build on it.
#include <string>

#include "animals/animal_core.h"

namespace rl {

class WanderAnimal : public AnimalBehaviour {
public:
    // ---- assigned in the scene ----
    Ref<GameObject> Myself;  // the model: plays the clips, loses its shape at death
    float Speed = 3;         // wandering speed, units per second
    // The word of the tags the wander targets carry ("target" + 1..3). A map that gives each
    // wanderer its own targets names them with a word of its own.
    std::string targetTag = "target";

    // ---- state ----
    Vec3 targetPosition{0};
    Ref<GameObject> player;  // the current wander target (not the hunter)
    int path = 0;            // wander step 0, 1, 2
    int way1 = 1, way2 = 1, way3 = 1;
    std::string objname;  // the animal object's own name: its identity in the hit test

    const std::string& identity() const override { return objname; }
    GameObject* model() const override { return Myself.get(); }

protected:
    // Draws the cycle, reads the name and heads for the first target; cross-fades into `clip`
    // unless the game is over.
    void WanderStart(const char* clip);
    // One frame of the wander at `Speed`, cross-fading into `clip`.
    void WanderStep(const char* clip);
    // Wander step 5 at `speed`: the goal levelled to the animal's height, faced and moved to.
    void MoveLevel(Vec3 goal, float speed);

private:
    void Target(int way);
};

}  // namespace rl
