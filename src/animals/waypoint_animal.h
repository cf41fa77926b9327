#pragma once
// The waypoint animals: a patrol around four waypoints, and for the predators and stags an alert
// when the hunter fires, then an attack run at the hunter (lion, wolf, snow bear) or a flight along
// three run points (stags); the walkers keep to their loop. Every death is credited to the mission's
// counters. One implementation on the animal core; each member is a named class over its row of
// waypoint_member.h.
#include <array>
#include <string>

#include "animals/animal_core.h"
#include "animals/waypoint_member.h"
#include "platform/audio/audio.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"

namespace rl {

class Hit_Body;
class Hit_Head;

class WaypointAnimal : public AnimalBehaviour {
public:
    explicit WaypointAnimal(const WaypointMember& member) : member_(&member) {}
    const WaypointMember& member() const { return *member_; }

    // ---- assigned in the scene ----
    float moveSpeed = 3;                                     // patrol, units per second
    float runSpeed = 3;                                      // attack or flight
    float rotationSpeed = 3;                                 // fraction of the turn per second
    Ref<GameObject> starttarget, target2, target3, target4;  // the loop; the first is also its last stop
    Ref<GameObject> myTransform;  // the model: it moves, turns, plays the clips and names the animal
    Ref<GameObject> player;
    Ref<GameObject> attackpoint1, attackpoint2, attackpoint3, attackpoint4, attackpoint5;
    Ref<GameObject> runpoint1, runpoint2, runpoint3;
    AudioClipPtr deathsound;
    float attackdistance = 0;  // the lion claws nearer than this
    Ref<Hit_Body> bodyhit;     // the stags' own zones
    Ref<Hit_Head> headhit;
    Prefab labelobject;  // the stags' floating bonus label

    // ---- route position and measurements ----
    float distance = 0;
    bool starttar = true;    // the first leg is still to be walked
    float number = 0;        // patrol leg, 0 to 4
    float attacknumber = 1;  // attack leg; the last is the one to the player
    float runnumber = 1;     // flight leg, 1 to 3
    std::string transformname;
    float playerdistance = 0;
    bool walkmode = true;  // kept for the snow members; nothing reads it
    bool headshoot = false, bodyshoot = false;

    // The alert has begun (the animal stops its patrol, but for the snow stag).
    bool bulletfire() const {
        return state() == AnimalState::Alerted || state() == AnimalState::Attacking ||
               state() == AnimalState::Fleeing;
    }
    // Attack or run mode, whichever the member uses.
    bool modeOn() const { return state() == AnimalState::Attacking || state() == AnimalState::Fleeing; }
    bool attackmode() const { return modeOn() && !member_->usesRunmode; }
    bool runmode() const { return modeOn() && member_->usesRunmode; }
    // The timer of the Waiting state: runs while the animal stands at a waypoint.
    const StateTimer& waitTimer() const { return waitTimer_; }

    const std::string& identity() const override { return transformname; }
    GameObject* model() const override { return myTransform.get(); }
    std::string_view className() const override { return member_->className; }

    void Start() override;
    void Update() override;

private:
    void Alert();
    bool ZoneKill();  // true when the animal died
    void AttackRun();
    void FlightRun();
    void Patrol();
    bool PatrolStopped() const;
    std::array<GameObject*, 4> Route() const;
    GameObject* AttackPoint(int k) const;
    GameObject* RunPoint(int k) const;
    void DieWithLabel(const std::string& label, KillCounter counter);

    const WaypointMember* member_;
    StateTimer waitTimer_;
    int waitingLeg_ = 0;  // the leg whose waypoint the animal stands at
};

class LionController final : public WaypointAnimal {
public:
    LionController() : WaypointAnimal(kLion) {}
};

class Wolf_Controller final : public WaypointAnimal {
public:
    Wolf_Controller() : WaypointAnimal(kWolf) {}
};

class Bear_Controller_Snow final : public WaypointAnimal {
public:
    Bear_Controller_Snow() : WaypointAnimal(kBearSnow) {}
};

class Stag_Controller final : public WaypointAnimal {
public:
    Stag_Controller() : WaypointAnimal(kStag) {}
};

class Stag_Controller_Snow final : public WaypointAnimal {
public:
    Stag_Controller_Snow() : WaypointAnimal(kStagSnow) {}
};

class StagController_Walking final : public WaypointAnimal {
public:
    StagController_Walking() : WaypointAnimal(kStagWalking) {}
};

// Its first waypoint is `target1`, the loop's turn; it starts on the leg to `target2`.
class StagHeadShoot_Controller final : public WaypointAnimal {
public:
    StagHeadShoot_Controller() : WaypointAnimal(kStagHeadShoot) {}
};

class BoarController_Walk final : public WaypointAnimal {
public:
    BoarController_Walk() : WaypointAnimal(kBoarWalk) {}
};

class Wolf_Controller_New final : public WaypointAnimal {
public:
    Wolf_Controller_New() : WaypointAnimal(kWolfNew) {}
};

class Rabbit_ControllerNew final : public WaypointAnimal {
public:
    Rabbit_ControllerNew() : WaypointAnimal(kRabbitNew) {}
};

}  // namespace rl
