/*
 * Builds the day woods' map definition out of the land, stands and pond declared in woods_valley.h
 * and the animal tables below. WoodsMap fills in the terrain, the light, the water and the four
 * stands, then turns each table row into an animal slot. Walking boars and circling eagles get a
 * list of waypoints and start on its fourth point, while idle boars have no route and wandering
 * eagles get loose targets instead. Slot names are numbered from 1 by row order, so inserting or
 * moving a row renames the animals after it.
 */
#include "content/maps/woods_map.h"

#include <string>

#include "animals/controller_names.h"
#include "content/levels/woods_valley.h"
#include "content/maps/routes.h"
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
    // Chosen together with `half`: a walker needs a round, an idle boar leaves it empty.
    std::string_view controller;
    // Middle of a walker's round, or the very spot where an idle boar stands.
    Vec2 at;
    Vec2 half;  // of a walker's round
    // Turns a walker's round and is the boar's starting yaw in both cases.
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
    // The first five figures go straight to SkyCircuit; phase also serves as the bird's starting
    // yaw.
    Vec2 centre;
    float radius, height, swell, phase;
};
constexpr Eagle kCircuits[] = {
    {{0, 170}, 30, 28, 4, 0},    {{40, 185}, 34, 34, 5, 60},  {{-30, 190}, 28, 30, 4, 120},
    {{25, 215}, 40, 40, 6, 200}, {{50, 130}, 30, 30, 4, 30},  {{30, 160}, 32, 26, 5, 270},
    {{60, 110}, 28, 36, 4, 150}, {{10, 130}, 34, 32, 5, 320},
};
struct Wanderer {
    Vec2 start;
    // Added over the ground at the start and at each target alike, so the bird's level follows the
    // land beneath those points.
    float height;
    Vec2 targets[3];
};
constexpr Wanderer kWanderers[] = {
    {{-20, 150}, 38, {{-20, 140}, {45, 120}, {20, 205}}},
    {{55, 175}, 44, {{60, 165}, {-15, 175}, {30, 120}}},
    {{15, 140}, 30, {{5, 200}, {55, 140}, {-25, 125}}},
    {{35, 205}, 48, {{40, 210}, {-10, 150}, {65, 120}}},
};

}  // namespace

MapDef WoodsMap() {
    MapDef m;
    m.scene = scenes::Level4;
    m.setupScript = kWolfInstantiate.className;
    m.terrain.size = kFieldSize;
    // 321 samples make 320 steps, so over a side of 800 the ground is sampled every 2.5 units.
    m.terrain.resolution = kResolution;
    m.terrain.centre = kFieldCentre;
    // The water list goes unused here: moving or resizing the pond below does not reshape the
    // ground, so its hollow has to come from Height.
    m.terrain.generator = [](const TerrainDef&, Vec2 p, std::span<const WaterDef>) {
        return woods::Height(p);
    };
    m.terrain.painter = woods::Ground;
    // Ahead of `::` only types and namespaces are looked up, so this is the Ground type and not
    // the painter function of the same name.
    m.terrain.ground = Ground::Dust;
    m.day = woods::Day();
    // Derived from the day's look, so m.day has to be set first.
    m.night = NightOver(m.day);
    m.water.push_back({.name = "Pond",
                       .centre = kPondCentre,
                       .radius = kPondRadius,
                       .surface = kPondWater,
                       .rim = 4,
                       .color = Color::Rgb(56, 100, 120)});
    m.landmarks.push_back(woods::BuildScenery);
    m.stands = {{stands::wolfcampoint, kWolfStand, kWolfStandYaw},
                {stands::BoarCamPoint1, kBoarStand, kBoarStandYaw},
                {stands::eagle1campoint, kEagleStand, kEagleStandYaw},
                {stands::eagle1campoint2, kEagleStand2, kEagleStand2Yaw}};

    // The side passed to ChargeAt alternates: the first and third wolves get -1, the second 1.
    for (size_t i = 0; i < std::size(kWolves); ++i)
        m.animals.push_back(HerdSlot(SlotName(slots::wolf, i + 1), controllers::Wolf_Controller,
                                     AnimalKind::Wolf, kWolves[i],
                                     ChargeAt(kWolves[i].centre, kWolfStand, i % 2 ? 1.f : -1.f),
                                     {.moveSpeed = 2.2f, .runSpeed = 6.5f}));
    for (size_t i = 0; i < std::size(kBoars); ++i) {
        const Boar& b = kBoars[i];
        SlotDef slot{.name = SlotName(slots::boar, i + 1),
                     .controller = b.controller,
                     .model = AnimalKind::Boar,
                     .at = OnGround(b.at),
                     .yaw = b.turn,
                     .pace = {.moveSpeed = 1.5f}};
        // An empty `half` is zero and marks a boar that stays put: the one at {-14, -84} keeps its
        // place, facing 200, while the one at {-42, -92} gets a round of half size {5, 4}.
        if (b.half.x > 0) {
            slot.route.waypoints = HerdLoop({b.at, b.half, b.turn});
            // Moves the start from the middle of the round onto the route, which needs at least
            // four points.
            slot.at = slot.route.waypoints[3];
        }
        m.animals.push_back(slot);
    }
    // Runs on through both loops: the circuits take eagles 1 to 8 and the wanderers 9 to 12.
    int n = 1;
    for (const Eagle& e : kCircuits) {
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
        SlotDef slot{.name = name,
                     .controller = controllers::Eagle_Controller,
                     .model = AnimalKind::Eagle,
                     .at = OnGround(w.start, w.height),

                     .pace = {.moveSpeed = 5}};
        for (Vec2 t : w.targets) slot.route.targets.push_back(OnGround(t, w.height));
        m.animals.push_back(slot);
    }
    m.ambience = {{"StreamAmbience", sound::kWaterAmbience, 0.35f},
                  {"WindAmbience", sound::kWindAmbience, 0.2f}};
    return m;
}

}  // namespace rl::content
