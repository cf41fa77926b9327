/*
 * Builds a wooded valley level as a single MapDef, which WoodsMap fills field by field and
 * returns. The constant tables hold the animals' places, and its loops turn each row into a slot
 * with a controller, a starting place and a route or targets. Height, ground colour, daylight and
 * the stream come from the woods namespace, whose stand, pond and knoll constants are reused here
 * so that trees, stones, water and animals agree with the terrain. Two orders matter: the day look
 * is set before the night is derived from it, and the eagle tables share one running slot number.
 */
#include "content/maps/woods/woods_map.h"

#include <string>

#include "animals/controller_names.h"
#include "content/kit/plants.h"
#include "content/maps/routes.h"
#include "content/maps/woods/woods_valley.h"
#include "content/sounds/sound_names.h"
#include "levels/level_setup.h"
#include "state/scene_catalogue.h"
#include "state/slot_names.h"
#include "state/stand_names.h"

namespace rl::content {

namespace {

using namespace woods;

// Wolves patrol the glades across the valley, 110 to 145 units from their stand, and charge over
// the stream at him once he fires.
const HerdDef kWolves[] = {{{24, 34}, {8, 6}, 15}, {{40, -22}, {10, 6}, -20}, {{34, 76}, {9, 7}, 35}};

// Boars root by the stream below the boar stand, 90 to 130 units out: some walk a round, others
// stand and feed, so a level always has both.
struct Boar {
    std::string_view controller;
    // The middle of a walker's round, or the very spot where a feeder stands.
    Vec2 at;
    // Left empty for a feeder: WoodsMap takes x > 0 as the sign of a walker, so this has to agree
    // with the controller chosen in the same row.
    Vec2 half;  // of a walker's round
    float turn;
};
constexpr Boar kBoars[] = {
    {controllers::BoarController_Walk, {-42, -92}, {5, 4}, 15},
    {controllers::BoarController_Idle, {-14, -84}, {}, 200},
    {controllers::BoarController_Walk, {-8, -48}, {6, 5}, -30},
    {controllers::BoarController_Idle, {-58, -122}, {}, 80},
    {controllers::BoarController_Walk, {-56, -132}, {7, 5}, 40},
    {controllers::BoarController_Idle, {-66, -70}, {}, 130},
    {controllers::BoarController_Walk, {-62, -76}, {6, 5}, -20},
    {controllers::BoarController_Idle, {-12, -56}, {}, 250},
};

// Eagles over the pond and the valley head, seen from both eagle stands: the first eight fly fixed
// circuits, the last four wander between points of their own at the height they keep.
struct Eagle {
    Vec2 centre;
    // The phase goes to SkyCircuit and also serves as the eagle's starting yaw.
    float radius, height, swell, phase;
};
constexpr Eagle kCircuits[] = {
    {{0, 170}, 30, 28, 4, 0},    {{40, 185}, 34, 34, 5, 60},  {{-30, 190}, 28, 30, 4, 120},
    {{25, 215}, 40, 40, 6, 200}, {{50, 130}, 30, 30, 4, 30},  {{30, 160}, 32, 26, 5, 270},
    {{60, 110}, 28, 36, 4, 150}, {{10, 130}, 34, 32, 5, 320},
};
struct Wanderer {
    Vec2 start;
    float height;
    Vec2 targets[3];
};
constexpr Wanderer kWanderers[] = {
    {{-20, 150}, 38, {{-20, 140}, {45, 120}, {20, 205}}},
    {{55, 175}, 44, {{60, 165}, {-15, 175}, {30, 120}}},
    {{15, 140}, 30, {{5, 200}, {55, 140}, {-25, 125}}},
    {{35, 205}, 48, {{40, 210}, {-10, 150}, {65, 120}}},
};

// Oak, birch and spruce in belts up the valley's flanks, thickening away from the floor's meadows,
// off the steep crags, the stream and the pond's shore, and out of the clearings and the lines the
// hunter sees them along.
VegetationDef Woods() {
    // The rules name kinds by number: 1 is the first entry of moreKinds (birches) and 2 the second
    // (spruces), so reordering that list changes what grows where. The corner and size go together
    // to leave a margin of 30 on each side: a field of 600 would be planted over 540, from 270
    // short of its centre. StreamDistance answers a flat 40 far from the valley floor, so
    // lineWithin and lineClear have to stay below 40 to tell near from far.
    VegetationDef woods{
        .name = "Oaks",
        .tree = OakTree,
        .leaves = {Color::Rgb(38, 66, 26), Color::Rgb(82, 124, 46)},
        .height = 14,
        .farDistance = 90,
        .moreKinds = {{.name = "Birches",
                       .tree = BirchTree,
                       .leaves = {Color::Rgb(70, 96, 34), Color::Rgb(150, 176, 74)},
                       .height = 13,
                       .farDistance = 90},
                      {.name = "Spruces",
                       .tree = SpruceTree,
                       .leaves = {Color::Rgb(18, 38, 28), Color::Rgb(40, 78, 52)},
                       .height = 17,
                       .farDistance = 90}},
        // Birches by the water, spruce on the high ground, oak between.
        .rules = {{.kind = 1, .pickBelow = 0.6f, .lineWithin = 30},
                  {.kind = 2, .above = 26, .abovePerPick = 10},
                  {.kind = 1, .pickBelow = 0.12f}},
        .seed = 404,
        .randoms = Randoms::Library,
        .tries = 9000,
        .count = 1100,
        .size = Vec2(kFieldSize - 60),
        .corner = kFieldCentre - Vec2(kFieldSize / 2) + Vec2(30),
        .belt = {.scale = 0.012f, .octaves = 3, .seed = 5},
        .beltThreshold = 0.42f,
        .lowBy = 0.08f,
        .lowFrom = 20,
        .lowTo = 4,
        .maxGroundHeight = 120,
        .minNormalY = 0.82f,
        .line = StreamDistance,
        .lineClear = 7,
        .sink = 0.3f,
        .minScale = 0.75f,
        .scaleRange = 0.6f,
        .clearing = {.water = 6},
    };
    // Each glade is cleared 4 wider than its clearing, and its sight line is narrower than the
    // glade: a radius of 20 gives a glade of 24 and a sightWidth of 13.
    for (const Clearing& c : kClearings)
        woods.glades.push_back({.centre = c.centre,
                                .radius = c.radius + 4,
                                .seenFrom = c.seenFrom,
                                .sightWidth = c.radius * 0.45f + 4});
    for (Vec2 stand : {kWolfStand, kBoarStand, kEagleStand, kEagleStand2})
        woods.glades.push_back({.centre = stand, .radius = 20});
    // The knolls' tops stay bare rock.
    for (const Rise& k : kRises) woods.glades.push_back({.centre = k.at, .radius = k.radius * 0.8f});
    return woods;
}

// Stones on every knoll, those of a stand's knoll in a ring round its foot, and field stones along
// the stream.
RocksDef Outcrops() {
    RocksDef rocks{.name = "Outcrops",
                   .stone = Color::Rgb(128, 124, 116),
                   .lichen = Color::Rgb(110, 122, 80),
                   .impactSound = sound::kImpactGround};
    // Goes up by one per knoll, so no two share a seed; inserting a knoll early in kRises reseeds
    // the outcrops of those after it.
    int seed = 5;
    for (const Rise& k : kRises) {
        // A stand's knoll is known by exactly equal coordinates, so the knoll and the stand must
        // keep the same position. Otherwise it gets the 11 bigger stones and no clear top, right
        // where the hunter stands.
        const bool stand = k.at == kBoarStand || k.at == kEagleStand || k.at == kEagleStand2;
        rocks.outcrops.push_back({.centre = k.at,
                                  .radius = k.radius * 0.9f,
                                  .count = stand ? 7 : 11,
                                  .biggest = stand ? 3.5f : 7.f,
                                  .seed = seed++,
                                  .clearTop = stand ? 7.f : 0.f,
                                  .clearTo = 8});
    }
    const auto& path = StreamPath();
    // Takes every 23rd path point from index 8, on alternate sides of the stream. Index 8 gives
    // side -1, size 1.2 and turn 296; index 31 gives side 1 and size 1.8. A path of 8 points or
    // fewer gets no stones.
    for (size_t i = 8; i < path.size(); i += 23) {
        const float side = (i / 23) % 2 ? 1.f : -1.f;
        rocks.stones.push_back({path[i] + Vec2(side * 6, 0), 1.2f + 0.2f * static_cast<float>(i % 4),
                                37.f * static_cast<float>(i), 8});
    }
    return rocks;
}

}  // namespace

MapDef WoodsMap() {
    MapDef m;
    m.scene = scenes::Level4;
    m.setupScript = kWolfInstantiate.className;
    m.terrain.size = kFieldSize;
    m.terrain.resolution = kResolution;
    m.terrain.centre = kFieldCentre;
    // The definition and the water list go unused because woods::Height carves the pond's basin
    // itself, from the same kPond constants as the water below.
    m.terrain.generator = [](const TerrainDef&, Vec2 p, std::span<const WaterDef>) {
        return woods::Height(p);
    };
    // The woods:: is needed, since the using directive above also brings that function into view
    // beside the Ground type used on the next line.
    m.terrain.painter = woods::Ground;
    m.terrain.ground = Ground::Dust;
    m.day = woods::Day();
    // Derived from the day look, so m.day has to be complete by now.
    m.night = NightOver(m.day);
    // Height levels the basin's middle at 1.4 below kPondWater, which is the depth of water there.
    m.water.push_back({.name = "Pond",
                       .centre = kPondCentre,
                       .radius = kPondRadius,
                       .surface = kPondWater,
                       .rim = 4,
                       .color = Color::Rgb(56, 100, 120)});
    m.vegetation = {Woods()};
    m.rocks = {Outcrops()};
    m.tufts = {{.name = "Grass",
                .radius = 40,
                .each = 700,
                .root = Color::Rgb(60, 92, 36),
                .tip = Color::Rgb(150, 178, 80)}};
    // Handed over as a function, not called here: it needs a Runtime and the height field to lay
    // its ribbon on.
    m.landmarks.push_back(woods::Stream);
    m.stands = {{stands::wolfcampoint, kWolfStand, kWolfStandYaw},
                {stands::BoarCamPoint1, kBoarStand, kBoarStandYaw},
                {stands::eagle1campoint, kEagleStand, kEagleStandYaw},
                {stands::eagle1campoint2, kEagleStand2, kEagleStand2Yaw}};

    // The charge is aimed at kWolfStand, the same constant that places the stand, so moving the
    // stand moves the charge with it.
    for (size_t i = 0; i < std::size(kWolves); ++i)
        m.animals.push_back(HerdSlot(SlotName(slots::wolf, i + 1), controllers::Wolf_Controller,
                                     AnimalKind::Wolf, kWolves[i],
                                     ChargeAt(kWolves[i].centre, kWolfStand, i % 2 ? 1.f : -1.f),
                                     {.moveSpeed = 2.2f, .runSpeed = 6.5f}));
    for (size_t i = 0; i < std::size(kBoars); ++i) {
        const Boar& b = kBoars[i];
        // Set up as a feeder first: standing at its spot, turned by b.turn, with no route.
        SlotDef slot{.name = SlotName(slots::boar, i + 1),
                     .controller = b.controller,
                     .model = AnimalKind::Boar,
                     .at = OnGround(b.at),
                     .yaw = b.turn,
                     .pace = {.moveSpeed = 1.5f}};
        // A walker also gets a loop round its spot and starts on the loop's fourth point instead
        // of in the middle, so it begins on its route.
        if (b.half.x > 0) {
            slot.route.waypoints = HerdLoop({b.at, b.half, b.turn});
            slot.at = slot.route.waypoints[3];
        }
        m.animals.push_back(slot);
    }
    // Runs on through both eagle loops: the circuits take 1 to 8 and the wanderers 9 to 12. Adding
    // a circuit therefore renumbers every wanderer.
    int n = 1;
    for (const Eagle& e : kCircuits) {
        // The eagle starts on the circuit's fourth point, so the circuit must have at least four.
        const auto circuit = SkyCircuit(e.centre, e.radius, e.height, e.swell, e.phase);
        m.animals.push_back({.name = SlotName(slots::eagle, n++),
                             .controller = controllers::Eagle_controllerNew,
                             .model = AnimalKind::Eagle,
                             .at = circuit[3],
                             .yaw = e.phase,
                             .route = {.waypoints = circuit},
                             .pace = {.moveSpeed = 7, .rotationSpeed = 1.6f}});
    }
    for (const Wanderer& w : kWanderers) {
        const std::string name = SlotName(slots::eagle, n++);
        // Wanderers fill route.targets and leave the waypoints empty, unlike the circling eagles,
        // and they use a different controller.
        SlotDef slot{.name = name,
                     .controller = controllers::Eagle_Controller,
                     .model = AnimalKind::Eagle,
                     .at = OnGround(w.start, w.height),

                     .pace = {.moveSpeed = 5}};
        // The start and all three targets take the same height, 38 for the first wanderer.
        for (Vec2 t : w.targets) slot.route.targets.push_back(OnGround(t, w.height));
        m.animals.push_back(slot);
    }
    m.ambience = {{"StreamAmbience", sound::kWaterAmbience, 0.35f},
                  {"WindAmbience", sound::kWindAmbience, 0.2f}};
    return m;
}

}  // namespace rl::content
