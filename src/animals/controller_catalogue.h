#pragma once
// Every animal controller class a map can place, by its class name: the family it belongs to and
// how to add it to an object. A new controller family adds its rows here.
#include <span>
#include <string_view>

#include "animals/animal_core.h"

namespace rl {

enum class ControllerFamily {
    Waypoint,  // patrols four waypoints; may alert, attack or flee (attack or run points)
    Walker,    // patrols four waypoints until it dies
    Idle,      // stands in its place
    Wander,    // roams between tagged targets; may charge (BearEnemy also needs its attack points)
    Bird,      // flies: a waypoint loop in 3D or a wander at its height
};

struct ControllerRow {
    std::string_view className;
    ControllerFamily family;
    AnimalBehaviour& (*add)(GameObject& on);
};

std::span<const ControllerRow> ControllerRows();
// The row of a class name; null for a name no row carries.
const ControllerRow* FindController(std::string_view className);

}  // namespace rl
