#pragma once
// "Level9": a high snowfield between rock peaks above the tree line, a few stunted pines in the
// hollows; snow stags cross the field, bears and lions come down from the rocks.
#include "content/maps/map_def.h"

namespace rl::content {

MapDef HighSnowMap();

}  // namespace rl::content
