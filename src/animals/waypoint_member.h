#pragma once
// What sets the waypoint animals apart: one row of data each, read by the one implementation in
// waypoint_animal.cpp. The predators and stags react to the hunter's shots; the walkers keep to
// their loop until a bullet kills them.
#include <array>
#include <string_view>

#include "animals/controller_names.h"

namespace rl {

enum class AlertReaction { Attack, Flight, None };
enum class KillRule { NameMatch, Zone };
// What keeps the patrol from running in a frame.
enum class PatrolStop { Bulletfire, BulletfireOrRunmode, RunmodeOnly };

struct WaypointMember {
    const char* className;
    AlertReaction reaction = AlertReaction::None;
    bool usesRunmode = false;  // the alert ends in runmode rather than attackmode
    float alertRange = 0;  // 0: any distance, asked for every frame until the mode; else once, only nearer
    const char* alertClip = "";
    float alertDelay = 0;               // seconds from the first alert frame to the attack or flight
    int attackPoints = 0;               // attack points before the player (attack), or run points (flight)
    bool legsMoveAtRadius = false;      // the attack legs also move at d exactly 3 (lion)
    bool lastLegMovesAtRadius = false;  // the leg to the last run point also moves at d exactly 3 (stag)
    float biteRadius = 0;               // nearer than this the predator bites; < 0: the lion's attackdistance
    float playerLegRadius = 3;          // radius of the leg to the player
    const char* biteClip = "";
    float drain = 0;           // health per bite frame, at 60 frames per second
    bool facesPlayer = false;  // turns to look straight at the player while it bites
    const char* deathClip = "death";
    KillRule kill = KillRule::NameMatch;
    // The cash a zone's kill marker shows ("Head Shot" over "$50"); 0: the member kills by name, not by zone.
    int headCash = 0;
    int bodyCash = 0;
    bool shapeOffAtDeath = true;
    PatrolStop patrolStop = PatrolStop::Bulletfire;
    const char* patrolClip = "walk";
    std::array<const char*, 5> arrivalClips;  // start, t2, t3, t4, back (null: none)
    std::array<float, 5> waits;
    bool firstLeg = true;          // walks to its first waypoint before the loop (else starts on leg 1)
    bool modelIsSelf = false;      // the model is the controller's own object, set on start
    bool resetsTimeScale = false;  // its start sets the time scale back to 1
};

// ---- predators and stags ----

inline constexpr WaypointMember kLion{
    .className = controllers::LionController,
    .reaction = AlertReaction::Attack,
    .alertClip = "idle",
    .alertDelay = 2,
    .attackPoints = 2,
    .legsMoveAtRadius = true,
    .biteRadius = -1,
    .biteClip = "clawsAttackCombo",
    .drain = 1,
    .facesPlayer = true,
    .arrivalClips = {"idle", "idle", "idle", "idle", "idle"},
    .waits = {3, 2.8f, 3, 2.8f, 2},
};

inline constexpr WaypointMember kWolf{
    .className = controllers::Wolf_Controller,
    .reaction = AlertReaction::Attack,
    .alertClip = "idleLookAround",
    .alertDelay = 3,
    .attackPoints = 5,
    .biteRadius = 4,
    .playerLegRadius = 4,
    .biteClip = "standBite",
    .drain = 1,
    .arrivalClips = {"idleNormal", "howl", "idleNormal", "howl", "idleNormal"},
    .waits = {3, 2.8f, 3, 2.8f, 2},
};

inline constexpr WaypointMember kBearSnow{
    .className = controllers::Bear_Controller_Snow,
    .reaction = AlertReaction::Attack,
    .usesRunmode = true,
    .alertRange = 50,
    .alertClip = "idle4Legs",
    .alertDelay = 2,
    .biteRadius = 3,
    .biteClip = "2LegsBiteAttack",
    .drain = 0.8f,
    .deathClip = "4LegsDeath",
    .patrolStop = PatrolStop::BulletfireOrRunmode,
    .arrivalClips = {"idle4Legs", "idle4Legs", "idle4Legs", "idle4Legs", "idle4Legs"},
    .waits = {2, 2.5f, 2, 2.5f, 2},
};

inline constexpr WaypointMember kStag{
    .className = controllers::Stag_Controller,
    .reaction = AlertReaction::Flight,
    .usesRunmode = true,
    .alertClip = "idle2",
    .alertDelay = 3,
    .attackPoints = 3,
    .lastLegMovesAtRadius = true,
    .kill = KillRule::Zone,
    .headCash = 50,
    .bodyCash = 25,
    .shapeOffAtDeath = false,
    .arrivalClips = {"idle1", "idle2", "idle1", "idle2", "idle1"},
    .waits = {3, 2.8f, 3, 2.8f, 2},
};

inline constexpr WaypointMember kStagSnow{
    .className = controllers::Stag_Controller_Snow,
    .reaction = AlertReaction::Flight,
    .usesRunmode = true,
    .alertRange = 25,
    .alertClip = "idle2",
    .alertDelay = 4,
    .attackPoints = 3,
    .kill = KillRule::Zone,
    .headCash = 50,
    .bodyCash = 25,
    .shapeOffAtDeath = false,
    .patrolStop = PatrolStop::RunmodeOnly,
    .arrivalClips = {"idle1", "idle2", "idle1", "idle2", "idle1"},
    .waits = {4, 3.8f, 4, 3.8f, 3},
};

// ---- walkers: they take no notice of shots ----

inline constexpr WaypointMember kStagWalking{
    .className = controllers::StagController_Walking,
    .kill = KillRule::Zone,
    .headCash = 50,
    .bodyCash = 25,
    .shapeOffAtDeath = false,
    .arrivalClips = {"idle1", "idle2", "idle1", "idle2", "idle1"},
    .waits = {3, 2.8f, 3, 2.8f, 2},
};

// Starts on the leg to its second waypoint; its first waypoint is only the loop's turn.
inline constexpr WaypointMember kStagHeadShoot{
    .className = controllers::StagHeadShoot_Controller,
    .kill = KillRule::Zone,
    .headCash = 50,
    .bodyCash = 25,
    .shapeOffAtDeath = false,
    .arrivalClips = {nullptr, "idle2", "idle1", "idle2", "idle1"},
    .waits = {0, 3.8f, 4, 3.8f, 3},
    .firstLeg = false,
    .modelIsSelf = true,
    .resetsTimeScale = true,
};

inline constexpr WaypointMember kBoarWalk{
    .className = controllers::BoarController_Walk,
    .arrivalClips = {"idle1", "idle2", "idle1", "idle2", "idle1"},
    .waits = {3, 2.8f, 3, 2.8f, 2},
    .modelIsSelf = true,
};

inline constexpr WaypointMember kWolfNew{
    .className = controllers::Wolf_Controller_New,
    .arrivalClips = {"idleNormal", "howl", "idleNormal", "howl", "idleNormal"},
    .waits = {3, 2.8f, 3, 2.8f, 2},
};

// Its patrol clip is the run, played at walking speed.
inline constexpr WaypointMember kRabbitNew{
    .className = controllers::Rabbit_ControllerNew,
    .patrolClip = "run",
    .arrivalClips = {"idle1", "idle2", "idle1", "idle2", "idle1"},
    .waits = {2, 2, 2, 2.8f, 2},
};

inline constexpr std::array<const WaypointMember*, 5> kWaypointMembers = {&kLion, &kWolf, &kBearSnow, &kStag,
                                                                          &kStagSnow};
inline constexpr std::array<const WaypointMember*, 5> kWalkerMembers = {&kStagWalking, &kStagHeadShoot,
                                                                        &kBoarWalk, &kWolfNew, &kRabbitNew};

// The row of a waypoint or walker class name; null for any other name.
constexpr const WaypointMember* FindWaypointMember(std::string_view className) {
    for (const auto& family : {kWaypointMembers, kWalkerMembers})
        for (const WaypointMember* m : family)
            if (className == m->className) return m;
    return nullptr;
}

}  // namespace rl
