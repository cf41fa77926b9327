#pragma once
// What sets the four game birds apart: one row each. Two designs share the fall: the waypoint
// birds fly a loop of four points in 3D and count at the hit; the wander birds roam between tagged
// targets at their height and count when they reach the ground.
#include <array>

#include "animals/controller_names.h"

namespace rl {

enum class BirdCredit {
    AtHit,      // the kill counts in the frame the bird is hit
    AtLanding,  // the kill counts when the falling bird reaches the ground; one that never does, never
};

struct BirdMember {
    const char* className;
    const char* flyClip;
    const char* landingClip;
    BirdCredit credit;
};

inline constexpr BirdMember kDuckWaypoint{
    .className = controllers::Duck_ControllerNew,
    .flyClip = "fly",
    .landingClip = "FallingToHitTheFloor",
    .credit = BirdCredit::AtHit,
};

inline constexpr BirdMember kEagleWaypoint{
    .className = controllers::Eagle_controllerNew,
    .flyClip = "flyNormal",
    .landingClip = "hitTheGround",
    .credit = BirdCredit::AtHit,
};

inline constexpr BirdMember kDuckWander{
    .className = controllers::Duck_Controller,
    .flyClip = "fly",
    .landingClip = "FallingToHitTheFloor",
    .credit = BirdCredit::AtLanding,
};

inline constexpr BirdMember kEagleWander{
    .className = controllers::Eagle_Controller,
    .flyClip = "flyNormal",
    .landingClip = "hitTheGround",
    .credit = BirdCredit::AtLanding,
};

inline constexpr std::array<const BirdMember*, 4> kBirdMembers = {&kDuckWaypoint, &kEagleWaypoint,
                                                                  &kDuckWander, &kEagleWander};

}  // namespace rl
