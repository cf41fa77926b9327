#include "content/maps/meadow/meadow_map.h"

#include <string>

#include "animals/controller_names.h"
#include "content/kit/plants.h"
#include "content/maps/meadow/farm_meadow.h"
#include "content/maps/routes.h"
#include "content/sounds/sound_names.h"
#include "levels/level_setup.h"
#include "state/scene_catalogue.h"
#include "state/slot_names.h"
#include "state/stand_names.h"

namespace rl::content {

namespace {

using namespace meadow;

// The stag herd grazes between the two stag stands, 60 to 130 units from either. The first stag
// feeds close under the south stand, within the 25 units at which it takes fright; three more bolt
// with it at any shot and run for the refuge in the north, still in range when they stop; the rest
// walk on, and two of those are the wary kind that go straight on with their round.
struct Stag {
    std::string_view controller;
    Vec2 centre;
    Vec2 half;
    float turn;
};
constexpr Stag kStags[] = {
    {controllers::Stag_Controller_Snow, {10, -18}, {7, 4}, 20},
    {controllers::StagController_Walking, {35, 25}, {9, 5}, -10},
    {controllers::Stag_Controller, {60, 40}, {8, 6}, 30},
    {controllers::StagController_Walking, {80, 15}, {10, 5}, 5},
    {controllers::Stag_Controller, {40, 60}, {9, 6}, -25},
    {controllers::Stag_Controller, {70, 55}, {8, 5}, 15},
    {controllers::StagController_Walking, {20, 50}, {9, 6}, 40},
    {controllers::StagController_Walking, {95, 40}, {8, 6}, -35},
    {controllers::StagHeadShoot_Controller, {-20, 40}, {8, 5}, 10},
    {controllers::StagHeadShoot_Controller, {50, 0}, {9, 5}, -15},
};

// Rabbits in the field between the hedges: some sit, some run small rounds, some dash about
// between points of their own.
struct Rabbit {
    std::string_view controller;
    Vec2 at;  // from the middle of the field
    float turn;
};
// Placed round the middle of their field, 25 to 55 units from either rabbit stand: a rabbit is a
// small mark further out.
constexpr Rabbit kRabbits[] = {
    {controllers::Rabbit_ControllerNew, {2, -6}, 10},
    {controllers::Rabbit_Idle, {-10, -18}, 40},
    {controllers::Rabbit_Controller, {16, -4}, 0},
    {controllers::Rabbit_ControllerNew, {22, -14}, -30},
    {controllers::Rabbit_Idle, {12, 22}, 200},
    {controllers::Rabbit_ControllerNew, {30, 14}, 60},
    {controllers::Rabbit_Controller, {-4, 20}, 0},
    {controllers::Rabbit_Idle, {4, 34}, 150},
    {controllers::Rabbit_ControllerNew, {-16, 10}, -60},
    {controllers::Rabbit_Controller, {26, 32}, 0},
    {controllers::Rabbit_Idle, {26, 2}, 300},
};

MeshPtr Hedge(float height, bool far) {
    return HedgeBush(7, height, {Color::Rgb(26, 52, 22), Color::Rgb(62, 104, 40)}, far);
}

std::vector<GladeDef> WithBarn(std::vector<GladeDef> glades, float radius) {
    glades.push_back({.centre = kBarn, .radius = radius});
    return glades;
}

// Hedges along the field edges, with gateways, clear of the pastures, the track and the barn; an oak
// grows out of one now and then, and more stand alone out in the grass and hay.
HedgerowDef Hedgerows() {
    return {
        .hedge = {.name = "Hedgerows", .mesh = Hedge, .height = 2.6f, .farDistance = 80, .cullDistance = 700},
        .piece = 7,
        .seed = 77,
        .randoms = Randoms::Library,
        .fromGrid = FromGrid,
        .cell = kFieldCell,
        .reach = 6,
        .gateway = 6,
        .alongX = 0.78f,
        .alongZ = 0.7f,
        .centre = kFieldCentre,
        .radius = 420,
        .glades = WithBarn(PastureGlades(3), 30),
        .line = TrackDistance,
        .lineClear = 7,
        .treeChance = 0.05f,
        .trees = {.name = "LoneOaks",
                  .tree = OakTree,
                  .leaves = {Color::Rgb(40, 66, 26), Color::Rgb(92, 132, 50)},
                  .height = 15,
                  .farDistance = 120,
                  .tries = 600,
                  .count = 70,
                  .centre = kFieldCentre,
                  .size = Vec2(760),
                  .beltThreshold = 0,
                  .line = TrackDistance,
                  .lineClear = 10,
                  .grows = [](Vec2 p) { return CropAt(p) == Crop::Pasture || CropAt(p) == Crop::Hay; },
                  .sink = 0.3f,
                  .minScale = 1.2f,
                  .scaleRange = 0.6f,
                  .glades = WithBarn(PastureGlades(8), 30)}};
}

// Copses on the far downs: broadleaf and birch woods that close the view.
VegetationDef Copses() {
    return {.name = "Copses",
            .tree = OakTree,
            .leaves = {Color::Rgb(34, 60, 26), Color::Rgb(76, 116, 46)},
            .height = 14,
            .farDistance = 100,
            .moreKinds = {{.name = "CopseBirches",
                           .tree = BirchTree,
                           .leaves = {Color::Rgb(70, 96, 34), Color::Rgb(146, 172, 72)},
                           .height = 12,
                           .farDistance = 100}},
            .rules = {{.kind = 1, .pickBelow = 0.3f}},
            .seed = 303,
            .randoms = Randoms::Library,
            .draws = {Draw::Scale, Draw::Yaw, Draw::Pick},
            .tries = 8000,
            .count = 520,
            .size = Vec2(kFieldSize - 40),
            .corner = kFieldCentre - Vec2(kFieldSize / 2) + Vec2(20),
            .belt = {.scale = 0.01f, .octaves = 3, .seed = 14},
            .beltThreshold = 0.55f,
            .line = TrackDistance,
            .lineClear = 10,
            .sink = 0.3f,
            .minScale = 0.8f,
            .scaleRange = 0.6f,
            .glades = {{.centre = kFieldCentre, .radius = 300}, {.centre = kBarn, .radius = 40}}};
}

// Round bales lying in the stubble by the track.
VegetationDef HayBales() {
    return {.name = "HayBales",
            .mesh = HayBale,
            .farDistance = 0,
            .cullDistance = 600,
            .seed = 5,
            .randoms = Randoms::Library,
            .draws = {Draw::Yaw},
            .tries = 400,
            .count = 36,
            .size = {300, 500},
            .corner = Vec2(60, -200),
            .beltThreshold = 0,
            .line = TrackDistance,
            .lineClear = 8,
            .grows = [](Vec2 p) { return CropAt(p) == Crop::Stubble; },
            .sink = -0.75f,
            .tilt = 90,
            .minScale = 1,
            .glades = PastureGlades(6)};
}

// A few field stones where the plough turned them up.
RocksDef FieldStones() {
    RocksDef stones{.name = "FieldStones",
                    .stone = Color::Rgb(150, 144, 130),
                    .lichen = Color::Rgb(130, 136, 96),
                    .impactSound = sound::kImpactGround};
    for (Vec2 at : {Vec2(-170, -60), Vec2(210, -120), Vec2(-240, 220), Vec2(120, 260)})
        stones.outcrops.push_back(
            {.centre = at, .radius = 6, .count = 4, .biggest = 1.8f, .seed = static_cast<int>(at.x)});
    return stones;
}

}  // namespace

MapDef MeadowMap() {
    MapDef m;
    m.scene = scenes::Level5;
    m.setupScript = kStagInstantiate.className;
    m.terrain.size = kFieldSize;
    m.terrain.resolution = kResolution;
    m.terrain.centre = kFieldCentre;
    m.terrain.generator = [](const TerrainDef&, Vec2 p, std::span<const WaterDef>) {
        return meadow::Height(p);
    };
    m.terrain.painter = meadow::Ground;
    m.terrain.ground = Ground::Dust;
    m.day = meadow::Day();
    m.night = NightOver(m.day);
    m.hedgerows = {Hedgerows()};
    m.vegetation = {Copses(), HayBales()};
    m.tufts = {{.name = "Grass",
                .radius = 45,
                .each = 800,
                .root = Color::Rgb(84, 120, 44),
                .tip = Color::Rgb(178, 190, 92)}};
    m.rocks = {FieldStones()};
    m.landmarks = {meadow::Track, meadow::Farmstead};
    m.stands = {{stands::campoint1, kStagStand, kStagStandYaw},
                {stands::campoint2, kStagStand2, kStagStand2Yaw},
                {stands::Rabbitcampoint, kRabbitStand, kRabbitStandYaw},
                {stands::Rabbitcampoint2, kRabbitStand2, kRabbitStand2Yaw}};

    for (size_t i = 0; i < std::size(kStags); ++i) {
        const Stag& s = kStags[i];
        m.animals.push_back(
            HerdSlot(SlotName(slots::Stag, i + 1), s.controller, AnimalKind::Stag, {s.centre, s.half, s.turn},
                     FleeTo(s.centre, kStagRefuge, i % 2 ? 1.f : -1.f), {.moveSpeed = 1.6f, .runSpeed = 8}));
    }
    for (size_t i = 0; i < std::size(kRabbits); ++i) {
        const Rabbit& r = kRabbits[i];
        const std::string name = SlotName(slots::Rabbit, i);
        SlotDef slot{.name = name,
                     .controller = r.controller,
                     .model = AnimalKind::Rabbit,
                     .at = OnGround(kRabbitField + r.at * 0.6f),
                     .yaw = r.turn};
        if (r.controller == controllers::Rabbit_ControllerNew) {
            slot.route.waypoints = HerdLoop({kRabbitField + r.at * 0.6f, {4, 3}, r.turn});
            slot.at = slot.route.waypoints[3];
            slot.pace.moveSpeed = 2.4f;
        } else if (r.controller == controllers::Rabbit_Controller) {
            for (Vec2 d : {Vec2(14, -6), Vec2(-10, 12), Vec2(6, 16)})
                slot.route.targets.push_back(OnGround(kRabbitField + r.at * 0.6f + d * 0.7f));
            slot.pace.moveSpeed = 3.2f;
        }
        m.animals.push_back(slot);
    }
    m.ambience = {{"WindAmbience", sound::kWindAmbience, 0.3f}};
    return m;
}

}  // namespace rl::content
