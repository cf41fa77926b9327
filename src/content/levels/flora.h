#pragma once
// Trees and bushes of the day maps, built from low solids: each kind has a near mesh and a far mesh
// of a few faces, so a wood of hundreds draws as a handful of instanced draws. Every mesh stands on
// y = 0 and is about `height` tall.
#include "content/kit/lumps.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace rl::content {

// Crown colours: `shade` under the crown, `light` where the sun falls on top.
struct Foliage {
    Color shade, light;
};

// An oak: a stout trunk with two boughs under a crown of overlapping lumps.
MeshPtr OakTree(float height, Foliage leaves, bool far);
// A birch: a pale, slender trunk with a narrow, airy crown.
MeshPtr BirchTree(float height, Foliage leaves, bool far);
// A spruce: a dark cone of drooping tiers on a short trunk.
MeshPtr SpruceTree(float height, Foliage needles, bool far);
// A length of hedge along +X, centred on the origin: `length` long, rounded and uneven on top.
MeshPtr HedgeBush(float length, float height, Foliage leaves, bool far);
// A tuft of grass blades, a little under `height` tall.
MeshPtr GrassTuft(float height, Color root, Color tip);

}  // namespace rl::content
