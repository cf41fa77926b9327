#pragma once
// "Level8": a wide sunlit plain of dry grass under low hills, a waterhole, lone broad trees and
// scrub; stags graze the open ground, lions lie up by the waterhole and rabbits keep to the scrub.
#include "content/maps/map_def.h"

namespace rl::content {

MapDef PlainMap();

}  // namespace rl::content
