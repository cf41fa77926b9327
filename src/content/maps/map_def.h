#pragma once
// A map scene as data: the land, its looks, its scenery, the hunter's stands and every animal slot any
// of its levels wakes. One builder (build_map.h) turns a definition into the scene; a map's own file
// only fills the struct. Positions are on the ground plane (x, z); heights of animals and route points
// are above the ground there.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/animals/animal_models.h"
#include "content/kit/plants.h"
#include "content/kit/rocks.h"
#include "content/rifles/projectiles.h"
#include "levels/map_look.h"
#include "platform/core/math.h"
#include "platform/render/mesh.h"
#include "platform/render/render.h"
#include "state/level_table.h"

namespace rl {
class Runtime;
}  // namespace rl

namespace rl::content {

// ---- the land ----

struct NoiseDef {
    float scale = 0.01f;  // of the ground position
    Vec2 offset{0};
    int octaves = 3;
    int seed = 1;
    float amplitude = 1;
};

// Ground raised by `height`, fading in between `from` and `to`: along a direction (a ridge on one
// side of a line) or by distance from a point (high ground all round). The rise is scaled by
// `steady + withNoise * n`, n the broad noise at that point, so its crest is uneven.
struct RiseDef {
    enum class Shape { Along, Around } shape = Shape::Along;
    Vec2 axis{0, 1};  // Along: the direction measured; Around: the centre
    float from = 0, to = 1;
    float height = 0;
    float steady = 1, withNoise = 0;
};

// A lake or a frozen pond: the ground dips to just under its surface within the shore.
struct WaterDef {
    std::string name = "Lake";
    Vec2 centre{0};
    float radius = 40;
    float surface = 1;                 // height of the water or ice
    float bedBelow = 0.4f;             // the flattened bed lies this far under the surface
    float shoreOut = 22, shoreIn = 4;  // the basin blends from radius + out to radius - in
    float rim = 6;                     // the drawn surface reaches this far past the radius
    Color color{0.4f, 0.55f, 0.7f, 1};
    // Open water: ripples move on it and it mirrors the sky (false: still, as ice or a dark pond).
    bool waves = false;
};

struct TerrainDef;
using HeightGenerator = float (*)(const TerrainDef& terrain, Vec2 p, std::span<const WaterDef> water);
// base + broad noise + fine noise, then the rises in order, then each water's basin.
float RollingHeights(const TerrainDef& terrain, Vec2 p, std::span<const WaterDef> water);

// The ground's colour at a place and slope, for maps whose colours follow more than height.
using GroundPainter = Color (*)(Vec3 world, float slopeDeg);

struct TerrainDef {
    float size = 900;      // side of the square field
    int resolution = 193;  // height samples per side
    Vec2 centre{0};
    HeightGenerator generator = RollingHeights;
    float base = 0;
    NoiseDef broad{}, fine{};
    std::vector<RiseDef> rises{};
    std::vector<TerrainBand> bands{};  // colours by height
    GroundPainter painter = nullptr;   // when set, colours by place in place of the bands
    Color steepColor{0.45f, 0.45f, 0.48f, 1};
    float steepSlope = 40;         // degrees
    Ground ground = Ground::Dust;  // what a bullet kicks up
};

// ---- where the hunter stands ----

struct StandDef {
    std::string name{};  // the camera point's object name, as levels name it
    Vec2 at{0};
    float yaw = 0;
};

// Scenery keeps clear of every stand: a box from `back` behind to `front` ahead (along z) and `side`
// to each side (along x) of each stand, and of the water by `water` past its radius.
struct ClearingDef {
    float side = 0, back = 0, front = 0;
    float water = 0;
};

// Within the box a layer keeps only its densest belts: where its belt noise reaches `threshold`.
struct ThinZoneDef {
    Vec2 min{0}, max{0};
    float threshold = 1;
};

// Open ground in the middle of a layer: nothing within `radius` of the centre, the edge pushed out by
// up to `ragged` where a noise runs high, so a glade's rim reads as grown rather than drawn. With a
// `sightWidth`, the line from `seenFrom` (a stand) to the centre stays open that far to either side,
// so the hunter sees into the glade.
struct GladeDef {
    Vec2 centre{0};
    float radius = 0;
    float ragged = 0;
    Vec2 seenFrom{0};
    float sightWidth = 0;
};
// Inside any of `glades` (their rims and sight lines included).
bool InGlade(Vec2 p, std::span<const GladeDef> glades);

// ---- scenery ----

// Which look a scenery group belongs to: both, or only the day or the night one (the setup script
// switches it with the look).
enum class ShownIn { Both, Day, Night };

using MeshMaker = MeshPtr (*)(float height, bool far);
// A tree of the kit in the crown colours a map gives it.
using TreeMaker = MeshPtr (*)(float height, Foliage leaves, bool far);

// One kind of plant in a layer: its own group of copies, near and far shapes (from `mesh`, or from
// `tree` in `leaves`).
struct PlantKindDef {
    std::string name{};
    MeshMaker mesh = nullptr;
    TreeMaker tree = nullptr;
    Foliage leaves{};
    float height = 10;
    float farDistance = 100;
    float cullDistance = 0;  // none drawn beyond (0: as far as the camera sees)
};

// Which kind a place grows, in order: the first rule whose tests all pass, else the layer's own
// kind (0). `pick` is a draw of the place in [0, 1); `line` is its distance from the layer's kept-off
// line (the woods' birches by the stream); the ground must stand higher than `above + abovePerPick *
// pick` (spruce up high, the line wavering with the pick).
struct KindRuleDef {
    int kind = 0;
    float pickBelow = 1;
    float lineWithin = 1e9f;
    float above = -1e9f, abovePerPick = 0;
};

// A map's own test of the ground at a place (what crop grows there, say): false keeps plants off.
using GroundRule = bool (*)(Vec2 p);
// Distance from a place to a line a map draws on its ground (a stream, a track).
using LineDistance = float (*)(Vec2 p);

// The draws each placed plant takes after its position, in the order taken: which kind, its scale,
// its turn about up (a layer that draws no scale has `minScale`). A layout keeps its order, or every
// plant after the first moves.
enum class Draw { Pick, Scale, Yaw };
// The random numbers of a layer: the builder's own (Random::Unit) or the standard library's even
// float, which the day maps were laid out with (the builder works it out itself, the same on every
// platform).
enum class Randoms { Unit, Library };

// Trees or bushes scattered in belts where a noise runs high, clear of the stands and the water.
// The layer's own kind is `name`/`mesh`/`height`/`farDistance`; a layer of several kinds lists the
// others in `moreKinds` (1, 2, ... to its `rules`) and each is a group of its own.
struct VegetationDef {
    std::string name = "Trees";
    MeshMaker mesh = nullptr;  // near and far shapes
    TreeMaker tree = nullptr;  // or a tree of the kit in `leaves`
    Foliage leaves{};
    float height = 10;
    float farDistance = 100;
    float cullDistance = 0;
    std::vector<PlantKindDef> moreKinds{};
    std::vector<KindRuleDef> rules{};
    int seed = 1;
    Randoms randoms = Randoms::Unit;
    std::vector<Draw> draws{Draw::Pick, Draw::Scale, Draw::Yaw};
    int tries = 5000;
    int count = 500;            // at most, of all kinds
    Vec2 centre{0}, size{700};  // the scattering square
    // When set, the square runs from this corner by `size`, not about `centre` (the same square,
    // other places for the same draws).
    std::optional<Vec2> corner{};
    NoiseDef belt{};
    float beltThreshold = 0.5f;  // 0: no belts, the noise never runs below it
    // The threshold rises by `lowBy` on low ground (from `lowFrom` fading to none at `lowTo`), so a
    // valley floor keeps its meadows while woods thicken up the flanks.
    float lowBy = 0, lowFrom = 0, lowTo = 1;
    std::vector<ThinZoneDef> thin{};
    float maxGroundHeight = 1e9f;  // none above this
    float minNormalY = 0;          // none on ground steeper than this (the up part of its normal)
    LineDistance line = nullptr;   // a line kept clear by `lineClear`
    float lineClear = 0;
    GroundRule grows = nullptr;
    float sink = 0.4f;  // into the ground
    float tilt = 0;     // degrees each copy is turned about x (a bale lying on its side)
    float minScale = 0.7f, scaleRange = 0.7f;
    ClearingDef clearing{};
    std::vector<GladeDef> glades{};
    ShownIn shownIn = ShownIn::Both;
};

// Hedges along the edges of a grid of fields, `reach` fields each way from the grid's origin, in
// pieces of `piece` units, with a gateway of `gateway` at the end of each edge; an edge along the
// grid's x has a hedge at chance `alongX`, along z `alongZ`. None beyond `radius` of `centre`, in a
// glade or by the line. Now and then (`treeChance` a piece) a tree of `trees` grows out of the
// hedge, scaled from `treeMinScale` by up to `treeScaleRange`; then `trees` scatters the rest of its
// count in the open, drawing on from the hedges' random numbers.
struct HedgerowDef {
    PlantKindDef hedge{.name = "Hedgerows", .height = 2.6f, .farDistance = 80};  // a piece along x
    float piece = 7;
    int seed = 1;
    Randoms randoms = Randoms::Unit;
    Vec2 (*fromGrid)(Vec2 q) = nullptr;  // a place of the grid on the ground plane
    Vec2 cell{90, 70};
    int reach = 6;
    float gateway = 6;
    float alongX = 0.8f, alongZ = 0.8f;
    Vec2 centre{0};
    float radius = 1e9f;
    std::vector<GladeDef> glades{};
    LineDistance line = nullptr;
    float lineClear = 0;
    float sway = 6;  // degrees a piece turns off its edge, at most, either way
    float minHeight = 0.85f, heightRange = 0.35f;
    float sink = 0.2f;
    float treeChance = 0;
    float treeMinScale = 1, treeScaleRange = 0.5f;
    VegetationDef trees{};
};

// Boulders gathered round a point, biggest in the middle (a crag's outcrop, the ring at a knoll's
// foot). Stones nearer the centre than `clearTop` move out to `clearTo`, so a stand on a knoll keeps
// its top clear.
struct OutcropDef {
    Vec2 centre{0};
    float radius = 10;
    int count = 8;
    float biggest = 4;
    int seed = 1;
    float clearTop = 0, clearTo = 0;
};

// Tufts of grass round every stand, the ground the hunter looks down on, drawn only near the eye.
struct TuftsDef {
    std::string name = "Grass";
    float radius = 40;
    int each = 700;  // tries round each stand
    Color root{0.24f, 0.36f, 0.14f, 1}, tip{0.59f, 0.7f, 0.31f, 1};
};

// Rocks strewn over `size` of ground about `centre`, off the stands' clearings: each a lump of its
// own, pushed in and out by `rough` noise (0: smooth), with a cap (snow) where `capped`. Named
// "<rocks' name>1", "<rocks' name>2", ..., they are children of one scenery group when `group` is
// named.
struct StrewnRocksDef {
    std::string group{};
    int seed = 1;
    int count = 30;
    Vec2 centre{0}, size{400};
    float minSize = 1.2f, sizeRange = 5;  // size = min + u * u * range
    Color cap{0.92f, 0.94f, 0.96f, 1};
    bool capped = false;
    float rough = 0;
    float colliderRadius = 0.9f;
    ClearingDef clearing{};
};

// Rocks of one stone that a bullet strikes, each with its collider and `impactSound`: the outcrops'
// boulders and `stones` laid one by one, drawn as a few instanced kinds with lichen on their flanks
// in the group `name`; and the rocks `strewn` over the ground.
struct RocksDef {
    std::string name = "Rock";
    Color stone{0.5f, 0.49f, 0.46f, 1};
    Color lichen{0.43f, 0.48f, 0.31f, 1};
    std::string_view impactSound = "impact_ground";
    std::vector<OutcropDef> outcrops{};
    std::vector<Stone> stones{};
    std::optional<StrewnRocksDef> strewn{};
};

// ---- animals ----

// Where an animal goes: its patrol waypoints, then its attack or run points (in the order taken), or
// the tagged points a wanderer roams between. Heights are above the ground.
struct RouteDef {
    std::vector<Vec3> waypoints{};
    std::vector<Vec3> points{};
    std::string targetTag{};
    std::vector<Vec3> targets{};
};

struct PaceDef {
    float moveSpeed = 3, runSpeed = 3, rotationSpeed = 3;
    float attackdistance = 0;
};

// One animal slot: the object a level wakes by name, the controller class that drives it (a row of
// the controller catalogue of src/animals), the model it wears, and where it starts and goes.
struct SlotDef {
    std::string name{};
    std::string_view controller{};
    AnimalKind model = AnimalKind::Stag;
    Vec3 at{0};
    float yaw = 0;
    RouteDef route{};
    PaceDef pace{};
};

// ---- the whole map ----

struct AmbienceDef {
    std::string name{};
    std::string_view clip{};
    float volume = 1;
};

// Scenery a map lays out by its own rules, one of a kind: a stream, a track and its fence, a farmstead.
using LandmarkMaker = void (*)(Runtime& rt, const HeightField& ground);

struct MapDef {
    std::string_view scene{};
    std::string_view setupScript{};  // the class name of its setup member
    TerrainDef terrain{};
    LookDef day{}, night{};
    Look builtLook = Look::Day;  // the look the scene has before its setup script runs
    std::vector<WaterDef> water{};
    std::vector<VegetationDef> vegetation{};
    std::vector<HedgerowDef> hedgerows{};
    std::vector<RocksDef> rocks{};
    std::vector<TuftsDef> tufts{};
    std::vector<LandmarkMaker> landmarks{};
    std::vector<StandDef> stands{};  // the first is where the hunter is built
    std::vector<SlotDef> animals{};
    std::vector<AmbienceDef> ambience{};
    // How strongly the night-vision goggles amplify the light (0: the goggles' own default); a dark
    // night needs more than a snowfield.
    float nightVisionGain = 0;
};

// The stand of a definition by name; null when it has none.
const StandDef* FindStand(const MapDef& map, std::string_view name);
const SlotDef* FindSlot(const MapDef& map, std::string_view name);

}  // namespace rl::content
