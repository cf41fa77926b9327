/*
 * Turns a controller's class name into a component on an object. Each table row pairs a name with
 * a family and a function pointer; FindController picks the row, and calling its add on an object
 * attaches that class. The table is a compile-time constant, so lookups depend on no registration
 * or start-up order.
 */
#include "animals/controller_catalogue.h"

#include <array>

#include "animals/charging_animal.h"
#include "animals/idle_animal.h"
#include "animals/wander_bird.h"
#include "animals/waypoint_animal.h"
#include "animals/waypoint_bird.h"

namespace rl {

namespace {

// Each instantiation creates a different class but has the same signature, which lets one pointer
// type serve the whole table. T must derive from AnimalBehaviour for the return to compile.
template <class T>
AnimalBehaviour& Add(GameObject& on) {
    return on.AddComponent<T>();
}

// The array's size is deduced, so adding a row needs no count changed.
constexpr std::array kRows = {
    ControllerRow{"LionController", ControllerFamily::Waypoint, &Add<LionController>},
    ControllerRow{"Wolf_Controller", ControllerFamily::Waypoint, &Add<Wolf_Controller>},
    ControllerRow{"Bear_Controller_Snow", ControllerFamily::Waypoint, &Add<Bear_Controller_Snow>},
    ControllerRow{"Stag_Controller", ControllerFamily::Waypoint, &Add<Stag_Controller>},
    ControllerRow{"Stag_Controller_Snow", ControllerFamily::Waypoint, &Add<Stag_Controller_Snow>},
    ControllerRow{"StagController_Walking", ControllerFamily::Walker, &Add<StagController_Walking>},
    ControllerRow{"StagHeadShoot_Controller", ControllerFamily::Walker, &Add<StagHeadShoot_Controller>},
    ControllerRow{"BoarController_Walk", ControllerFamily::Walker, &Add<BoarController_Walk>},
    ControllerRow{"Wolf_Controller_New", ControllerFamily::Walker, &Add<Wolf_Controller_New>},
    ControllerRow{"Rabbit_ControllerNew", ControllerFamily::Walker, &Add<Rabbit_ControllerNew>},
    ControllerRow{"BoarController_Idle", ControllerFamily::Idle, &Add<BoarController_Idle>},
    ControllerRow{"Wolf_Idle", ControllerFamily::Idle, &Add<Wolf_Idle>},
    ControllerRow{"Rabbit_Idle", ControllerFamily::Idle, &Add<Rabbit_Idle>},
    ControllerRow{"BearEnemy", ControllerFamily::Wander, &Add<BearEnemy>},
    ControllerRow{"BearEnemy1", ControllerFamily::Wander, &Add<BearEnemy1>},
    ControllerRow{"Rabbit_Controller", ControllerFamily::Wander, &Add<Rabbit_Controller>},
    ControllerRow{"Duck_ControllerNew", ControllerFamily::Bird, &Add<Duck_ControllerNew>},
    ControllerRow{"Eagle_controllerNew", ControllerFamily::Bird, &Add<Eagle_controllerNew>},
    ControllerRow{"Duck_Controller", ControllerFamily::Bird, &Add<Duck_Controller>},
    ControllerRow{"Eagle_Controller", ControllerFamily::Bird, &Add<Eagle_Controller>},
};

}  // namespace

// The span views static storage, so it and pointers to its rows stay valid for the whole run.
std::span<const ControllerRow> ControllerRows() {
    return kRows;
}

// Names must match exactly, case included, and the first match wins, so a repeated name would hide
// the later row.
const ControllerRow* FindController(std::string_view className) {
    for (const ControllerRow& r : kRows)
        if (r.className == className) return &r;
    return nullptr;
}

}  // namespace rl
