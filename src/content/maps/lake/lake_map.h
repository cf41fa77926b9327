#pragma once
// "Level3": a lake in a wooded bowl of hills. The hunter's hide stands on the south bank beside a
// jetty; ducks fly over the water by day and by night, stags come down to the shores at night.
#include "content/maps/map_def.h"

namespace rl::content {

MapDef LakeMap();

}  // namespace rl::content
