#pragma once
// "Level2": an open meadow at night. The hunter stands on a low knoll looking north over grass with
// scattered trees and bushes to a wooded ridge against the sky; rabbits run in the grass and eagles
// circle over it.
#include "content/maps/map_def.h"

namespace rl::content {

MapDef NightMeadowMap();

}  // namespace rl::content
