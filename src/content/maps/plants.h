#pragma once
// Tree and bush shapes the maps scatter (a VegetationDef's mesh maker): near and far forms of each, the
// far ones of a few triangles so a layer can scatter hundreds within the frame budget.
#include "platform/render/mesh.h"

namespace rl::content {

// A pine with snow lying on its three tiers; the far form is a cone with a white cap.
MeshPtr SnowPine(float height, bool far);

// A broadleaf tree of the woods: a tall trunk with two forks under a crown of lumpy clumps.
MeshPtr BroadleafTree(float height, bool far);
// A fir of the forest edge: a narrow dark spire of drooping tiers.
MeshPtr FirTree(float height, bool far);
// A lone meadow tree: a short thick trunk under a wide, flat-bottomed crown.
MeshPtr MeadowTree(float height, bool far);
// A low bush of two or three clumps; `height` is its top.
MeshPtr Bush(float height, bool far);
// A clump of reeds standing in the shallows: thin leaning blades, a few brown seed heads among them.
MeshPtr Reeds(float height, bool far);

}  // namespace rl::content
