#pragma once
// Tree shapes the maps scatter (a VegetationDef's mesh maker): near and far forms of each.
#include "platform/mesh.h"

namespace rl::content {

// A pine with snow lying on its three tiers; the far form is a cone with a white cap.
MeshPtr SnowPine(float height, bool far);

}  // namespace rl::content
