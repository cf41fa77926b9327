#pragma once
// Adds the named controller class of a waypoint member to an object.
#include "animals/waypoint_animal.h"

namespace rl {

WaypointAnimal& AddWaypointController(GameObject& on, const WaypointMember& member);

}  // namespace rl
