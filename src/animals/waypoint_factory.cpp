/*
 * Attaches a member's controller through the catalogue, by class name.
 */
#include "animals/waypoint_factory.h"

#include "animals/controller_catalogue.h"

namespace rl {

WaypointAnimal& AddWaypointController(GameObject& on, const WaypointMember& member) {
    // The unchecked cast needs className to name a WaypointAnimal.
    return static_cast<WaypointAnimal&>(FindController(member.className)->add(on));
}

}  // namespace rl
