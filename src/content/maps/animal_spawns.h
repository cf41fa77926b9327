#pragma once
// The spawn table: for each controller class a map may name in a slot, the function that places an
// animal with that controller. A family of controllers adds its rows here; the map builder never
// changes for a new kind.
#include <span>
#include <string_view>

#include "content/maps/map_def.h"

namespace rl {
class GameObject;
class HeightField;
class Runtime;
}  // namespace rl

namespace rl::content {

// What a spawner may use: the scene, its ground and the hunter the animals hunt or flee.
struct SpawnContext {
    Runtime& rt;
    const HeightField& ground;
    GameObject& player;
    // A ground position raised by `p.y` above the ground there.
    Vec3 OnGround(Vec3 p) const;
};

// Places the slot's animal, its controller filled from the slot, and returns its object.
using Spawner = GameObject& (*)(SpawnContext& ctx, const SlotDef& slot);

struct SpawnRow {
    std::string_view className;
    Spawner spawn;
};

std::span<const SpawnRow> SpawnTable();
// The row of a controller class; null for a class no row names.
const SpawnRow* FindSpawn(std::string_view className);

}  // namespace rl::content
