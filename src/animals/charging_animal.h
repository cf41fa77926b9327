#pragma once
// The wandering and charging animals: they wander between tagged targets; after the hunter's first
// shot the bears charge when near (BearEnemy1 straight at the hunter, biting; BearEnemy by way of an
// attack point and the fifth, its bite ending the hunt), the rabbit keeps wandering at a run.
#include <string>

#include "animals/charging_member.h"
#include "animals/wander_animal.h"
#include "platform/audio/audio.h"

namespace rl {

class ChargingAnimal : public WanderAnimal {
public:
    explicit ChargingAnimal(const ChargingMember& member) : member_(&member) {}
    const ChargingMember& member() const { return *member_; }

    // ---- assigned in the scene ----
    float runspeed = 3;        // BearEnemy1's charge
    Ref<GameObject> myplayer;  // the hunter's vantage point
    AudioClipPtr deathsound;
    // The word of the tags BearEnemy's attack points carry ("Attack" + 1, 2, 3 or 5).
    std::string attackTag = "Attack";

    // ---- state ----
    float distance = 0;  // from the model to the hunter, measured while the shooting is on
    // BearEnemy's attack approach
    bool playertarget = false;  // the attack points are done: at the hunter
    int attackpoint = 0;        // 1 to 3, then 5
    bool runattack1 = true;     // the first attack point is still to be drawn
    bool runattack2 = false;    // the first attack point is reached: the fifth is next
    Vec3 attackposition{0};
    int point = 0;  // 1: running to the first attack point, 2: to the fifth

    // BearEnemy's kill timer: started by its first bite frame, it ends the hunt unless the bear dies.
    const StateTimer& killTimer() const { return killTimer_; }

    std::string_view className() const override { return member_->className; }

    void Start() override;
    void Update() override;

private:
    void StraightCharge();
    void Approach();
    void RunStep(float speed, const char* clip);

    const ChargingMember* member_;
    StateTimer killTimer_;
};

class BearEnemy final : public ChargingAnimal {
public:
    BearEnemy() : ChargingAnimal(kBearEnemy) {}
};

class BearEnemy1 final : public ChargingAnimal {
public:
    BearEnemy1() : ChargingAnimal(kBearEnemy1) {}
};

class Rabbit_Controller final : public ChargingAnimal {
public:
    Rabbit_Controller() : ChargingAnimal(kRabbitWander) {}
};

}  // namespace rl
