/*
 * Ties the class name of each animal controller to its family and to a function that puts that
 * controller on an object. The table is fixed at compile time, and callers either walk all of it
 * or look up one row by name, then create the animal through the row without knowing its concrete
 * type.
 */
#include "animals/controller_catalogue.h"

#include <array>

#include "animals/charging_animal.h"
#include "animals/controller_names.h"
#include "animals/idle_animal.h"
#include "animals/wander_bird.h"
#include "animals/waypoint_animal.h"
#include "animals/waypoint_bird.h"

namespace rl {

namespace {

// Each instantiation has the same signature whatever T is, which lets one table column hold them
// all. T must derive from AnimalBehaviour, since the new component is returned as a reference to
// that base.
template <class T>
AnimalBehaviour& Add(GameObject& on) {
    return on.AddComponent<T>();
}

// The array takes its length from the rows, so a new controller needs just its row, and one
// without a row cannot be found by name. Bird holds the waypoint and the wander birds alike;
// Wander is left to the two bears and the rabbit.
constexpr std::array kRows = {
    ControllerRow{controllers::LionController, ControllerFamily::Waypoint, &Add<LionController>},
    ControllerRow{controllers::Wolf_Controller, ControllerFamily::Waypoint, &Add<Wolf_Controller>},
    ControllerRow{controllers::Bear_Controller_Snow, ControllerFamily::Waypoint, &Add<Bear_Controller_Snow>},
    ControllerRow{controllers::Stag_Controller, ControllerFamily::Waypoint, &Add<Stag_Controller>},
    ControllerRow{controllers::Stag_Controller_Snow, ControllerFamily::Waypoint, &Add<Stag_Controller_Snow>},
    ControllerRow{controllers::StagController_Walking, ControllerFamily::Walker,
                  &Add<StagController_Walking>},
    ControllerRow{controllers::StagHeadShoot_Controller, ControllerFamily::Walker,
                  &Add<StagHeadShoot_Controller>},
    ControllerRow{controllers::BoarController_Walk, ControllerFamily::Walker, &Add<BoarController_Walk>},
    ControllerRow{controllers::Wolf_Controller_New, ControllerFamily::Walker, &Add<Wolf_Controller_New>},
    ControllerRow{controllers::Rabbit_ControllerNew, ControllerFamily::Walker, &Add<Rabbit_ControllerNew>},
    ControllerRow{controllers::BoarController_Idle, ControllerFamily::Idle, &Add<BoarController_Idle>},
    ControllerRow{controllers::Wolf_Idle, ControllerFamily::Idle, &Add<Wolf_Idle>},
    ControllerRow{controllers::Rabbit_Idle, ControllerFamily::Idle, &Add<Rabbit_Idle>},
    ControllerRow{controllers::BearEnemy, ControllerFamily::Wander, &Add<BearEnemy>},
    ControllerRow{controllers::BearEnemy1, ControllerFamily::Wander, &Add<BearEnemy1>},
    ControllerRow{controllers::Rabbit_Controller, ControllerFamily::Wander, &Add<Rabbit_Controller>},
    ControllerRow{controllers::Duck_ControllerNew, ControllerFamily::Bird, &Add<Duck_ControllerNew>},
    ControllerRow{controllers::Eagle_controllerNew, ControllerFamily::Bird, &Add<Eagle_controllerNew>},
    ControllerRow{controllers::Duck_Controller, ControllerFamily::Bird, &Add<Duck_Controller>},
    ControllerRow{controllers::Eagle_Controller, ControllerFamily::Bird, &Add<Eagle_Controller>},
};

}  // namespace

// The span views static storage, so it stays valid for the whole run.
std::span<const ControllerRow> ControllerRows() {
    return kRows;
}

// Compares the exact name, case included, row by row; if two rows shared a name, the earlier would
// win.
const ControllerRow* FindController(std::string_view className) {
    for (const ControllerRow& r : kRows)
        if (r.className == className) return &r;
    // An unknown name gives null, so test the result before using the row.
    return nullptr;
}

}  // namespace rl
