#include "animals/waypoint_factory.h"

namespace rl {

WaypointAnimal& AddWaypointController(GameObject& on, const WaypointMember& member) {
    if (&member == &kLion) return on.AddComponent<LionController>();
    if (&member == &kWolf) return on.AddComponent<Wolf_Controller>();
    if (&member == &kBearSnow) return on.AddComponent<Bear_Controller_Snow>();
    if (&member == &kStag) return on.AddComponent<Stag_Controller>();
    if (&member == &kStagSnow) return on.AddComponent<Stag_Controller_Snow>();
    if (&member == &kStagWalking) return on.AddComponent<StagController_Walking>();
    if (&member == &kStagHeadShoot) return on.AddComponent<StagHeadShoot_Controller>();
    if (&member == &kBoarWalk) return on.AddComponent<BoarController_Walk>();
    if (&member == &kWolfNew) return on.AddComponent<Wolf_Controller_New>();
    return on.AddComponent<Rabbit_ControllerNew>();
}

}  // namespace rl
