#pragma once
// The one map builder: terrain, look, water, scenery clear of the stands, the stands, the setup script,
// the hunter with his rifle, the action camera, the HUD, every animal slot through the controller catalogue,
// and the ambience, in that order.
#include <memory>

#include "content/maps/map_def.h"
#include "platform/physics/heightfield.h"

namespace rl {
class Runtime;
}  // namespace rl

namespace rl::content {

// Heights of a map's land (seeded, the same every run).
std::shared_ptr<HeightField> MapHeights(const TerrainDef& terrain, const std::vector<WaterDef>& water);

void BuildMap(Runtime& rt, const MapDef& map);

}  // namespace rl::content
