#pragma once
// "Level1": woods at night under the moon. The hunter stands on a bank at the south edge of a glade
// ringed by broadleaf woods and firs, with boulders in the grass; wolves range the glade and boars root
// along its edges.
#include "content/maps/map_def.h"

namespace rl::content {

MapDef NightWoodsMap();

}  // namespace rl::content
