#include "animals/waypoint_factory.h"

namespace rl {

WaypointAnimal& AddWaypointController(GameObject& on, const WaypointMember& member) {
    if (&member == &kLion) return on.AddComponent<LionController>();
    if (&member == &kWolf) return on.AddComponent<Wolf_Controller>();
    if (&member == &kBearSnow) return on.AddComponent<Bear_Controller_Snow>();
    if (&member == &kStag) return on.AddComponent<Stag_Controller>();
    return on.AddComponent<Stag_Controller_Snow>();
}

}  // namespace rl
