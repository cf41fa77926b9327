#pragma once
// Animal templates that any map scene places: the model with its controller, its route points and
// the fields the controller reads. Route points are scene objects of their own, so a scene can also
// point several animals at one hunter.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/animals/animal_models.h"
#include "platform/core/math.h"
#include "platform/core/runtime.h"

namespace rl {
struct WaypointMember;
class WaypointAnimal;
}  // namespace rl

namespace rl::content {

// A waypoint animal's course, on the ground: the four patrol waypoints (the first is where the
// loop begins and ends) and its attack or run points, in the order they are taken.
struct WaypointRoute {
    std::array<Vec3, 4> waypoints;
    std::vector<Vec3> points;
};

struct WaypointSpeeds {
    float moveSpeed = 3, runSpeed = 3, rotationSpeed = 3;
    float attackdistance = 0;  // lions only
};

// Places `kind` named `name` at `at`, facing `yawDeg`, with the member's controller, its route, the
// hunter as `player`, its death call and, for stags, the zones and the bonus label. Positions are
// taken as given: a scene puts them on its ground (the animal's own height is snapped every frame,
// but the distance to a route point is measured in all three axes).
WaypointAnimal& PlaceWaypointAnimal(Runtime& rt, AnimalKind kind, const WaypointMember& member,
                                    std::string_view name, Vec3 at, float yawDeg, const WaypointRoute& route,
                                    GameObject& player, const WaypointSpeeds& speeds = {});

// `name`, or, when an animal of the scene already carries it, `name` with a number: a hit names one
// animal only.
std::string UniqueAnimalName(Runtime& rt, std::string_view name);

// The floating bonus label a stag shows when it falls: a screen text that removes itself.
Prefab BonusLabelTemplate();

// A template of a bare model of `kind` named `name` (no controller), for scenes that attach their own.
Prefab AnimalTemplate(AnimalKind kind, std::string name);

// The call an animal makes when it dies.
std::string_view DeathSoundOf(AnimalKind kind);

}  // namespace rl::content
