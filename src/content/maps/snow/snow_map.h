#pragma once
// "Level6": snowy hills round a frozen valley under a cold sky, pine forest and rocks, the ridge the
// hunters shoot from, stags on the meadow below and wolves on the north-east slopes.
#include "content/maps/map_def.h"

namespace rl::content {

MapDef SnowMap();

}  // namespace rl::content
