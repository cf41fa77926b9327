#pragma once
// Trees, bushes, reeds and grass, built from low solids: each kind has a near mesh and a far mesh of a
// few faces, so a wood of hundreds draws as a handful of instanced draws. Every mesh stands on y = 0
// and is about `height` tall. A tree is a row of its kind (a broadleaf of trunk, boughs and crown
// clumps; a conifer of tiers), so two looks of one kind are two rows, not two makers.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/kit/lumps.h"
#include "platform/core/math.h"
#include "platform/physics/heightfield.h"
#include "platform/render/mesh.h"

namespace rl {
class Runtime;
}  // namespace rl

namespace rl::content {

// Crown colours: `shade` under the crown, `light` where the sun falls on top.
struct Foliage {
    Color shade, light;
};

// ---- broadleaf trees and bushes ----

// Every figure of a tree is in units of its height unless it says otherwise.
// The trunk stands at the foot: `length` above the crown's foot (see BroadleafKind).
struct TrunkDef {
    float radius = 0, length = 0;
    float top = -1;  // the radius at its top; < 0: as at the foot
    int sides = 5;
    Color bark{};
    bool open = false;  // a tube without ends (a far tree's trunk, its ends hidden)
    float metres = 0;   // added to the length, whatever the height
};

// A bough, or a band round the bark: a cylinder whose foot is `at` (its height above the crown's
// foot), turned by `turn` (degrees).
struct BoughDef {
    float radius = 0, length = 0;
    float top = -1;
    int sides = 4;
    Color bark{};
    Vec3 at{0}, turn{0};
};

// A lump of leaves at `at`, stretched by `stretch`.
struct ClumpDef {
    Vec3 at{0};
    float radius = 0;
    Vec3 stretch{1};
    int rings = 3, segments = 6;
    float rough = 0.22f;
    int seed = 0;
};

// How a crown is shaded: each clump darkens below by itself, broken up by noise of its own direction;
// or the clumps are broken up by noise of their place and the whole tree darkens from `shadeFrom` up
// to its top.
enum class CrownShading { PerClump, WholeTree };

// A near or a far form of a tree.
struct TreeForm {
    std::optional<TrunkDef> trunk{};
    std::span<const BoughDef> boughs{};
    std::span<const ClumpDef> clumps{};
    float shadeFrom = 0;  // WholeTree
    const char* name = "";
};

struct BroadleafKind {
    Foliage leaves{};     // `light` on top, `shade` under
    float crownFoot = 0;  // where the trunk's length and the boughs' heights count from
    CrownShading shading = CrownShading::PerClump;
    TreeForm near{}, far{};
};

MeshPtr Broadleaf(const BroadleafKind& kind, float height, bool far);
MeshPtr Broadleaf(const BroadleafKind& kind, float height, Foliage leaves, bool far);

// ---- conifers ----

// Tier i (from 0) of `count`: a cone whose foot stands at base + baseStep i, of radius radius - radiusStep
// i and tall - tallStep (i / tallSteps) high, turned by turnStep i degrees about up, coloured from
// `low` (the lowest) to `high` (the highest).
struct TierDef {
    int count = 4;
    float base = 0.1f, baseStep = 0.2f;
    float radius = 0.25f, radiusStep = 0.05f;
    float tall = 0.34f, tallStep = 0, tallSteps = 1;
    float turnStep = 0;
    int sides = 7;
    Color low{}, high{};
    // Each tier broken up by noise of its place, round a point `roughAt` up the trunk.
    float rough = 0, roughAt = 0;
    int roughSeed = 0;
};

// Snow lying on each tier: a cone `share` of the tier's radius, `tall` high, `lift` above its foot.
struct SnowDef {
    float share = 0, tall = 0, lift = 0;
    Color color{};
};

// A far conifer's cone: `radius`, `tall` high, its foot `lift` up.
struct SpireDef {
    float radius = 0, tall = 0, lift = 0;
    Color color{};
};

struct ConiferKind {
    TrunkDef trunk{};
    TierDef tiers{};
    std::optional<SnowDef> snow{};
    std::span<const SpireDef> spires{};  // the far form
    // With needles, the whole tree darkens from the foot up to its top, from needles.shade.
    std::optional<Foliage> needles{};
    const char* name = "";
    const char* farName = "";
};

MeshPtr Conifer(const ConiferKind& kind, float height, bool far);
MeshPtr Conifer(const ConiferKind& kind, float height, Foliage needles, bool far);

// ---- the kinds the maps plant (each a row; the makers fit a VegetationDef's mesh) ----

// A broadleaf tree of the woods: a tall trunk with two forks under a crown of lumpy clumps.
MeshPtr BroadleafTree(float height, bool far);
// An oak: a stout trunk with two boughs under a crown of overlapping lumps.
MeshPtr OakTree(float height, Foliage leaves, bool far);
// A lone meadow tree: a short thick trunk under a wide, flat-bottomed crown.
MeshPtr MeadowTree(float height, bool far);
// A birch: a pale, slender trunk with a narrow, airy crown.
MeshPtr BirchTree(float height, Foliage leaves, bool far);
// A low bush of two or three clumps; `height` is its top.
MeshPtr Bush(float height, bool far);
// A fir of the forest edge: a narrow dark spire of drooping tiers.
MeshPtr FirTree(float height, bool far);
// A spruce: a dark cone of drooping tiers on a short trunk.
MeshPtr SpruceTree(float height, Foliage needles, bool far);
// A pine with snow lying on its three tiers; the far form is a cone with a white cap.
MeshPtr SnowPine(float height, bool far);

// A length of hedge along +X, centred on the origin: `length` long, rounded and uneven on top.
MeshPtr HedgeBush(float length, float height, Foliage leaves, bool far);
// A clump of reeds standing in the shallows: thin leaning blades, a few brown seed heads among them.
MeshPtr Reeds(float height, bool far);
// A tuft of grass blades, a little under `height` tall.
MeshPtr GrassTuft(float height, Color root, Color tip);

// Tufts of grass scattered within `radius` of each point of `around` (the ground the hunter looks
// down on from his stands), drawn only near the eye.
void PlaceTufts(Runtime& rt, std::string_view name, const HeightField& field, const std::vector<Vec2>& around,
                float radius, int each, Color root, Color tip);

}  // namespace rl::content
