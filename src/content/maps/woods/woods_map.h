#pragma once
// "Level4": mixed woods by day in a valley with a stream and a pond; wolves in the glades across the
// valley, boars rooting by the stream, eagles over the pond.
#include "content/maps/map_def.h"

namespace rl::content {

MapDef WoodsMap();

}  // namespace rl::content
