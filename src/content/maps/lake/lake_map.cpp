#include "content/maps/lake/lake_map.h"

#include <string>

#include "animals/controller_names.h"
#include "content/kit/plants.h"
#include "content/maps/lake/lake_shore.h"
#include "content/maps/night_looks.h"
#include "content/maps/routes.h"
#include "content/sounds/sound_names.h"
#include "levels/level_setup.h"
#include "state/scene_catalogue.h"
#include "state/slot_names.h"
#include "state/stand_names.h"

namespace rl::content {

namespace {

using namespace lake;

// Ducks over the water, 40 to 135 units from the hide, the first of each list nearest. The first
// eight fly wide circuits of their own; the last four wander between three points over the water at
// the height they keep, so one that is shot drops onto the lake.
struct Circuit {
    Vec2 centre;
    float radius, height, swell, phase;
};
constexpr Circuit kCircuits[] = {
    {{-15, 38}, 20, 10, 2, 0},   {{20, 45}, 22, 12, 3, 70},    {{0, 62}, 24, 14, 3, 140},
    {{-26, 70}, 22, 12, 2, 210}, {{28, 76}, 22, 15, 3, 280},   {{-6, 88}, 24, 13, 2, 30},
    {{20, 112}, 24, 17, 3, 100}, {{-34, 104}, 22, 11, 2, 170},
};
struct Wanderer {
    Vec2 start;
    float height;
    Vec2 targets[3];
};
constexpr Wanderer kWanderers[] = {
    {{10, 35}, 9, {{12, 34}, {-25, 60}, {28, 72}}},
    {{-20, 80}, 12, {{-22, 82}, {22, 58}, {-36, 45}}},
    {{30, 58}, 11, {{30, 60}, {-8, 85}, {4, 32}}},
    {{-6, 70}, 8, {{-5, 72}, {32, 88}, {-28, 36}}},
};

// Stags come down to graze the banks east and west of the water, 55 to 140 units from the hide; at
// the first shot each runs along its shore to a meadow further up, still in sight.
constexpr HerdDef kStags[] = {
    {{56, 14}, {8, 5}, 20}, {{-60, 20}, {8, 5}, -15}, {{84, 48}, {9, 6}, 35},  {{-92, 58}, {9, 6}, -30},
    {{96, 92}, {8, 6}, 10}, {{-94, 104}, {8, 6}, -5}, {{106, 26}, {9, 5}, 50},
};
constexpr Vec2 kEastRefuge{112, 62}, kWestRefuge{-108, 70};

// A clear summer day over the water: haze on the far hills, the sun high in the south-west behind
// the hunter's left shoulder so the water before him shows the sky. The ambient is the lake's own.
LookDef LakeDay() {
    LookDef look;
    look.sky = SkyMaterial::Day();
    look.sky.SetColor("_SkyColor", Color::Rgb(84, 132, 196));
    look.sky.SetColor("_HorizonColor", Color::Rgb(196, 214, 230));
    look.sky.SetColor("_GroundColor", Color::Rgb(150, 164, 150));
    look.sky.SetColor("_SunColor", Color::Rgb(255, 248, 228));
    look.sky.SetFloat("_SunSize", 2.2f);
    look.sky.sunDirection = math::Normalized(Vec3(-0.5f, 0.55f, -0.65f));
    look.fog = {
        .on = true, .mode = FogMode::Linear, .color = Color::Rgb(190, 206, 220), .start = 160, .end = 680};
    look.sun = {.direction = -look.sky.sunDirection, .color = Color::Rgb(255, 244, 222), .intensity = 0.55f};
    look.ambient = {0.64f, 0.665f, 0.687f, 1};
    return look;
}

}  // namespace

MapDef LakeMap() {
    MapDef map;
    map.scene = scenes::Level3;
    map.setupScript = kDuckLevelController.className;

    map.water = {{.name = "Lake",
                  .centre = kCentre,
                  .radius = kRadius,
                  .surface = kSurface,
                  .bedBelow = 1.2f,
                  .shoreOut = 26,
                  .shoreIn = 8,
                  .rim = 7,
                  .color = Color::Rgb(38, 72, 84),
                  .waves = true}};

    TerrainDef& t = map.terrain;
    t.size = 1000;
    t.resolution = 209;
    t.centre = {0, 90};
    t.base = 3.5f;
    t.broad = {.scale = 0.009f, .offset = Vec2(3), .octaves = 4, .seed = 41, .amplitude = 5};
    t.fine = {.scale = 0.035f, .offset = Vec2(0), .octaves = 3, .seed = 9, .amplitude = 0.8f};
    t.rises = {
        // The bank the hide stands on.
        {.shape = RiseDef::Shape::Along, .axis = {0, 1}, .from = 0, .to = -40, .height = 2.5f},
        // Wooded hills all round the bowl the lake lies in, higher across the water.
        {.shape = RiseDef::Shape::Around,
         .axis = kCentre + Vec2(0, 40),
         .from = 190,
         .to = 430,
         .height = 95,
         .steady = 0.55f,
         .withNoise = 0.9f},
    };
    // Mud and sedge at the water's edge, meadow on the banks, darker woods and bare tops on the hills.
    t.bands = {{0.8f, Color::Rgb(92, 86, 62)}, {2.5f, Color::Rgb(104, 118, 64)},
               {6, Color::Rgb(92, 118, 58)},   {20, Color::Rgb(72, 98, 52)},
               {70, Color::Rgb(66, 86, 54)},   {130, Color::Rgb(112, 112, 98)}};
    t.steepColor = Color::Rgb(104, 98, 86);
    t.steepSlope = 34;
    t.ground = Ground::Dust;

    map.day = LakeDay();
    // The night over the lake is clear: no fog, the stars out and the moon low over the far shore.
    map.night = MoonlitNight({.towardMoon = {0.25f, 0.3f, 0.92f}});
    map.night.fog.on = false;
    map.builtLook = Look::Day;
    map.nightVisionGain = kNightVisionGain;

    // The stags' meadows stay open, and so does the bank round the hide.
    std::vector<GladeDef> meadows;
    for (const HerdDef& h : kStags) meadows.push_back({.centre = h.centre, .radius = 24, .ragged = 10});
    for (Vec2 r : {kEastRefuge, kWestRefuge}) meadows.push_back({.centre = r, .radius = 22, .ragged = 8});
    const ClearingDef bank{.side = 28, .back = 14, .front = 20, .water = 10};
    // Broadleaf woods by day, the ducks' lake; dark firs at night, when the stags come down.
    map.vegetation = {
        {.name = "DuckTree",
         .mesh = BroadleafTree,
         .height = 15,
         .farDistance = 110,
         .seed = 17,
         .tries = 6000,
         .count = 420,
         .centre = {0, 110},
         .size = Vec2(720),
         .belt = {.scale = 0.011f, .offset = Vec2(2), .octaves = 3, .seed = 23, .amplitude = 1},
         .beltThreshold = 0.47f,
         .maxGroundHeight = 110,
         .clearing = bank,
         .glades = meadows,
         .shownIn = ShownIn::Day},
        {.name = "StagTree",
         .mesh = FirTree,
         .height = 17,
         .farDistance = 110,
         .seed = 29,
         .tries = 6000,
         .count = 420,
         .centre = {0, 110},
         .size = Vec2(720),
         .belt = {.scale = 0.011f, .offset = Vec2(9), .octaves = 3, .seed = 37, .amplitude = 1},
         .beltThreshold = 0.47f,
         .maxGroundHeight = 110,
         .clearing = bank,
         .glades = meadows,
         .shownIn = ShownIn::Night},
        {.name = "ShoreBushes",
         .mesh = Bush,
         .height = 2.2f,
         .farDistance = 70,
         .seed = 47,
         .tries = 3000,
         .count = 160,
         .centre = kCentre,
         .size = Vec2(2 * kRadius + 80),
         .belt = {.scale = 0.03f, .offset = Vec2(5), .octaves = 2, .seed = 53, .amplitude = 1},
         .beltThreshold = 0.55f,
         .maxGroundHeight = 20,
         .clearing = {.side = 28, .back = 14, .front = 20, .water = 3},
         .glades = meadows},
    };
    map.landmarks = {BuildShore};
    map.stands = {{stands::duckcampoint, kStand, kStandYaw}};

    int n = 1;
    for (const Circuit& c : kCircuits) {
        const auto circuit = SkyCircuit(c.centre, c.radius, c.height, c.swell, c.phase);
        map.animals.push_back({.name = SlotName(slots::Duck, n++),
                               .controller = controllers::Duck_ControllerNew,
                               .model = AnimalKind::Duck,
                               .at = circuit[3],
                               .yaw = c.phase,
                               .route = {.waypoints = circuit},
                               .pace = {.moveSpeed = 5, .rotationSpeed = 1.5f}});
    }
    for (const Wanderer& w : kWanderers) {
        SlotDef slot{.name = SlotName(slots::Duck, n++),
                     .controller = controllers::Duck_Controller,
                     .model = AnimalKind::Duck,
                     .at = OnGround(w.start, w.height),
                     .pace = {.moveSpeed = 4.5f}};
        for (Vec2 p : w.targets) slot.route.targets.push_back(OnGround(p, w.height));
        map.animals.push_back(slot);
    }
    for (size_t i = 0; i < std::size(kStags); ++i) {
        const HerdDef& h = kStags[i];
        const Vec2 refuge = h.centre.x > 0 ? kEastRefuge : kWestRefuge;
        map.animals.push_back(HerdSlot(SlotName(slots::Stag, i + 1), controllers::Stag_Controller,
                                       AnimalKind::Stag, h, FleeTo(h.centre, refuge, i % 2 ? 1.f : -1.f),
                                       {.moveSpeed = 1.6f, .runSpeed = 8}));
    }
    map.ambience = {{"WaterAmbience", sound::kWaterAmbience, 0.45f},
                    {"WindAmbience", sound::kWindAmbience, 0.15f}};
    return map;
}

}  // namespace rl::content
