#pragma once
// The fall of a hit bird, shared by both designs: each frame a probe straight down measures the
// height above whatever lies below (the bird's own shapes and trigger volumes aside, water
// included); once the clip named by `falltogroud` plays, `myobject` gets a heavy body and drops
// under gravity; within 0.3 of the ground the body is made kinematic, the bird lies on the ground
// and plays its landing clip, and a frame later it lies still (Dead).
#include <string>

#include "animals/animal_core.h"
#include "animals/bird_member.h"
#include "animals/wander_animal.h"
#include "platform/core/animation.h"
#include "platform/physics/physics.h"

namespace rl {

// Where a frame of the fall has left the bird.
enum class FallStage {
    Falling,  // in the air (or hanging there, if its fall never started)
    Landing,  // on the ground, its landing clip playing: the wander birds count now
    Lying,    // still on the ground
};

template <class Base>
class BirdFall : public Base {
public:
    // ---- assigned in the scene ----
    Ref<GameObject> myobject;      // the object that receives the falling body
    AnimationClipPtr falltogroud;  // the clip whose playing starts the fall (by name)

    // ---- state ----
    bool falltogroundplayed = false;  // the falling body has been added
    std::string falltogroudname;
    bool grounded = false;
    bool fallen = false;  // the landing has been processed
    RaycastHit hit;       // the latest ground probe that met something
    float heightAboveGround = 0;

    static constexpr float kGroundClearance = 0.3f;  // nearer than this the bird is on the ground
    static constexpr float kBodyMass = 5000;

protected:
    // The hit: the bird starts to fall, and one that counts at the hit counts now (once: `pending`
    // is the member's still-to-count flag).
    void Hit(const BirdMember& member, bool& pending);
    // One frame of the fall of `model` (the bird's model, where the probe starts); a bird that counts
    // at the landing counts in the frame it reaches the ground.
    FallStage Fall(GameObject& model, const BirdMember& member, bool& pending);

private:
    FallStage Drop(GameObject& model, const char* landingClip);
    // The height of the floor under `model` (the probe's hit or the water, whichever is higher);
    // false when the probe met nothing and there is no water.
    bool Probe(GameObject& model, float& floor);
    void MakeKinematic();
    void AddBody();
};

extern template class BirdFall<AnimalBehaviour>;
extern template class BirdFall<WanderAnimal>;

}  // namespace rl
