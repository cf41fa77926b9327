#pragma once
// The waypoint animals: a patrol around four waypoints, an alert when the hunter fires, then an
// attack run at the hunter (lion, wolf, snow bear) or a flight along three run points (stags), and a
// death credited to the mission's counters. One implementation; each member is a named class over
// its row of waypoint_member.h.
#include <string>

#include "animals/waypoint_member.h"
#include "platform/audio.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/runtime.h"

namespace rl {

class Hit_Body;
class Hit_Head;

class WaypointAnimal : public Component {
public:
    explicit WaypointAnimal(const WaypointMember& member) : member_(&member) {}
    const WaypointMember& member() const { return *member_; }

    // ---- assigned in the scene ----
    float moveSpeed = 3;      // patrol, units per second
    float runSpeed = 3;       // attack or flight
    float rotationSpeed = 3;  // fraction of the turn per second
    Ref<GameObject> starttarget, target2, target3, target4;
    Ref<GameObject> myTransform;  // the model: it moves, turns, plays the clips and names the animal
    Ref<GameObject> player;
    Ref<GameObject> attackpoint1, attackpoint2, attackpoint3, attackpoint4, attackpoint5;
    Ref<GameObject> runpoint1, runpoint2, runpoint3;
    AudioClipPtr deathsound;
    float attackdistance = 0;  // the lion claws nearer than this
    Ref<Hit_Body> bodyhit;     // the stags' own zones
    Ref<Hit_Head> headhit;
    Prefab labelobject;  // the stags' floating bonus label

    // ---- state ----
    float distance = 0;
    bool starttar = true;
    float number = 0;        // patrol leg, 0 to 4
    float attacknumber = 1;  // attack leg; the last is the one to the player
    float runnumber = 1;     // flight leg, 1 to 3
    std::string transformname;
    bool bulletfire = false;
    bool death = false;
    bool animstate = true;  // the death is still to be processed
    bool attackmode = false;
    bool runmode = false;
    float playerdistance = 0;
    bool walkmode = true;  // kept for the snow members; nothing reads it
    bool headshoot = false, bodyshoot = false;

    void Start() override;
    void Update() override;

    Routine Waitlook();
    Routine Waitone(float seconds);
    Routine Waittwo(float seconds);
    Routine Waitthree(float seconds);
    Routine Waitfour(float seconds);

    // Attack or run mode, whichever the member uses.
    bool modeOn() const { return member_->usesRunmode ? runmode : attackmode; }

private:
    void SnapToGround();
    bool AlertCondition() const;
    void NameMatchKill();
    bool ZoneKill();  // true when the frame ends here
    void AttackRun();
    void FlightRun();
    void Patrol();
    // Turns toward the goal and walks on unless within `radius`; returns the distance before the move.
    float Advance(const GameObject& goal, float speed, float radius, const char* clip,
                  bool moveAtRadius = false);
    void Play(const char* clip);
    void Die(const char* label);
    GameObject* AttackPoint(int k) const;
    GameObject* RunPoint(int k) const;

    const WaypointMember* member_;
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

}  // namespace rl
