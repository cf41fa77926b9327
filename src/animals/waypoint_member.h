#pragma once
// What sets the five waypoint animals apart: one row of data each, read by the one implementation
// in waypoint_animal.cpp.
#include <array>

namespace rl {

enum class AlertReaction { Attack, Flight };
enum class KillRule { NameMatch, Zone };
// What keeps the patrol from running in a frame.
enum class PatrolStop { Bulletfire, BulletfireOrRunmode, RunmodeOnly };

struct WaypointMember {
    const char* className;
    AlertReaction reaction;
    bool usesRunmode;  // the alert ends in runmode rather than attackmode
    float alertRange;  // 0: any distance, repeated every frame until the mode; else once, only nearer
    const char* alertClip;
    float alertDelay;           // seconds from the first alert frame to the attack or flight
    int attackPoints;           // attack points before the player (attack), or run points (flight)
    bool legsMoveAtRadius;      // the attack legs also move at d exactly 3 (lion)
    bool lastLegMovesAtRadius;  // the leg to the last run point also moves at d exactly 3 (stag)
    float biteRadius;           // nearer than this the predator bites; < 0: the lion's attackdistance
    float playerLegRadius;      // radius of the leg to the player
    const char* biteClip;
    float drain;       // health per bite frame
    bool facesPlayer;  // turns to look straight at the player while it bites
    const char* deathClip;
    KillRule kill;
    const char* headLabel;
    const char* bodyLabel;
    bool shapeOffAtDeath;
    PatrolStop patrolStop;
    std::array<const char*, 5> arrivalClips;  // start, t2, t3, t4, back
    std::array<float, 5> waits;
};

inline constexpr WaypointMember kLion{"LionController",
                                      AlertReaction::Attack,
                                      false,
                                      0,
                                      "idle",
                                      2,
                                      2,
                                      true,
                                      false,
                                      -1,
                                      3,
                                      "clawsAttackCombo",
                                      1,
                                      true,
                                      "death",
                                      KillRule::NameMatch,
                                      "",
                                      "",
                                      true,
                                      PatrolStop::Bulletfire,
                                      {"idle", "idle", "idle", "idle", "idle"},
                                      {3, 2.8f, 3, 2.8f, 2}};

inline constexpr WaypointMember kWolf{"Wolf_Controller",
                                      AlertReaction::Attack,
                                      false,
                                      0,
                                      "idleLookAround",
                                      3,
                                      5,
                                      false,
                                      false,
                                      4,
                                      4,
                                      "standBite",
                                      1,
                                      false,
                                      "death",
                                      KillRule::NameMatch,
                                      "",
                                      "",
                                      true,
                                      PatrolStop::Bulletfire,
                                      {"idleNormal", "howl", "idleNormal", "howl", "idleNormal"},
                                      {3, 2.8f, 3, 2.8f, 2}};

inline constexpr WaypointMember kBearSnow{"Bear_Controller_Snow",
                                          AlertReaction::Attack,
                                          true,
                                          50,
                                          "idle4Legs",
                                          2,
                                          0,
                                          false,
                                          false,
                                          3,
                                          3,
                                          "2LegsBiteAttack",
                                          0.8f,
                                          false,
                                          "4LegsDeath",
                                          KillRule::NameMatch,
                                          "",
                                          "",
                                          true,
                                          PatrolStop::BulletfireOrRunmode,
                                          {"idle4Legs", "idle4Legs", "idle4Legs", "idle4Legs", "idle4Legs"},
                                          {2, 2.5f, 2, 2.5f, 2}};

inline constexpr WaypointMember kStag{"Stag_Controller",
                                      AlertReaction::Flight,
                                      true,
                                      0,
                                      "idle2",
                                      3,
                                      3,
                                      false,
                                      true,
                                      0,
                                      3,
                                      "",
                                      0,
                                      false,
                                      "death",
                                      KillRule::Zone,
                                      "Head Shoot\n$50",
                                      "Body Shoot\n$25",
                                      false,
                                      PatrolStop::Bulletfire,
                                      {"idle1", "idle2", "idle1", "idle2", "idle1"},
                                      {3, 2.8f, 3, 2.8f, 2}};

inline constexpr WaypointMember kStagSnow{"Stag_Controller_Snow",
                                          AlertReaction::Flight,
                                          true,
                                          25,
                                          "idle2",
                                          4,
                                          3,
                                          false,
                                          false,
                                          0,
                                          3,
                                          "",
                                          0,
                                          false,
                                          "death",
                                          KillRule::Zone,
                                          "Head Shoot \n$50",
                                          "Body Shoot \n$25",
                                          false,
                                          PatrolStop::RunmodeOnly,
                                          {"idle1", "idle2", "idle1", "idle2", "idle1"},
                                          {4, 3.8f, 4, 3.8f, 3}};

inline constexpr std::array<const WaypointMember*, 5> kWaypointMembers = {&kLion, &kWolf, &kBearSnow, &kStag,
                                                                          &kStagSnow};

}  // namespace rl
