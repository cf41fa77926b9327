#pragma once
// Trees, bushes and stones of the land maps, made from a few lumpy solids. Each maker builds a near
// shape and a far one of a few triangles (`far`), standing on y = 0 and about `height` tall, so a
// map's vegetation layer can scatter hundreds of copies within the frame budget.
#include "platform/mesh.h"

namespace rl::content {

// A broadleaf tree of the woods: a tall trunk with two forks under a crown of lumpy clumps.
MeshPtr BroadleafTree(float height, bool far);
// A fir of the forest edge: a narrow dark spire of drooping tiers.
MeshPtr FirTree(float height, bool far);
// A lone meadow tree: a short thick trunk under a wide, flat-bottomed crown.
MeshPtr MeadowTree(float height, bool far);
// A low bush of two or three clumps; `height` is its top.
MeshPtr Bush(float height, bool far);
// A boulder lump about `height` tall (its footprint is wider), for rock outcrops.
MeshPtr Boulder(float height, bool far);

}  // namespace rl::content
