#pragma once
// "Level5": a wide meadow by day with hedgerows and a farm track; a stag herd on the grazing
// between two stands, rabbits in the field by the hedges.
#include "content/maps/map_def.h"

namespace rl::content {

MapDef MeadowMap();

}  // namespace rl::content
