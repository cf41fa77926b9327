#pragma once
// Places any animal controller a map names: the model of a kind, the controller class found by its
// name, and what that class goes by (waypoints, attack or run points, tagged wander targets, speeds).
#include <span>
#include <string_view>

#include "content/animals/animal_templates.h"

namespace rl {
class AnimalBehaviour;
}  // namespace rl

namespace rl::content {

struct AnimalPlacement {
    std::string_view controller = {};  // the class name, e.g. "BoarController_Walk"
    AnimalKind kind = AnimalKind::Stag;
    std::string_view name = {};  // made unique in the scene if another animal has it
    Vec3 at{0};
    float yaw = 0;
    std::span<const Vec3> waypoints = {};  // patrols: four, the first is where the loop begins and ends
    // Attack or run points in the order taken; for BearEnemy its attack points 1, 2, 3 and 5.
    std::span<const Vec3> points = {};
    std::span<const Vec3> targets = {};  // wanderers: targets 1 to 3
    // The word the tags of its points begin with: wander targets "<word>target1" to 3, attack points
    // "<word>Attack1", 2, 3 and 5. Empty: a word of the animal's own ("<name>_"), so wanderers of
    // one map never share points; wanderers that should share them are given one word.
    std::string_view targetTag = {};
    WaypointSpeeds speeds = {};
};

// Null (with a logged error) for a class name no controller carries or a route it cannot walk.
AnimalBehaviour* PlaceAnimal(Runtime& rt, const AnimalPlacement& p, GameObject& player);

}  // namespace rl::content
