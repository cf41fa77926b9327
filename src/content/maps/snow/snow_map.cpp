#include "content/maps/snow/snow_map.h"

#include "animals/controller_names.h"
#include "content/kit/plants.h"
#include "content/maps/routes.h"
#include "levels/level_setup.h"
#include "state/scene_catalogue.h"
#include "state/slot_names.h"
#include "state/stand_names.h"

namespace rl::content {

namespace {

// The hunters' two stands on the south ridge: one over the stags' meadow, one facing the wolves'
// slopes to the north-east.
constexpr Vec2 kStagStand{10, -32};
constexpr Vec2 kWolfStand{70, -28};

// Stags graze the meadow below the stag stand, 85 to 125 units out: in the scope's range, and far
// beyond the 25 at which a snow stag takes fright.
const HerdDef kStags[] = {
    {{-20, 50}, {9, 6}, 10},
    {{35, 62}, {10, 6}, -15},
    {{-52, 78}, {8, 7}, 30},
    {{62, 78}, {9, 7}, -35},
};

// Wolves range the north-east slopes, 90 to 150 units from the wolf stand.
const HerdDef kWolves[] = {
    {{105, 55}, {10, 8}, 20}, {{150, 30}, {9, 9}, -10}, {{85, 92}, {11, 7}, 5},
    {{150, 82}, {10, 8}, 40}, {{40, 100}, {9, 8}, -25}, {{122, 118}, {10, 9}, 15},
};

// The career's bears roam the slopes west of the wolves' and come at the wolf stand once he fires.
const HerdDef kBears[] = {
    {{60, 70}, {9, 7}, 10},
    {{110, 95}, {10, 8}, -20},
    {{20, 96}, {9, 7}, 25},
};

// The career's golden eagles circle over the stags' meadow, in sight of the stag stand.
struct Circuit {
    Vec2 centre;
    float radius, height, swell, phase;
};
constexpr Circuit kEagles[] = {
    {{0, 70}, 26, 28, 4, 0},     {{40, 88}, 30, 34, 5, 70},  {{-34, 96}, 28, 30, 4, 140},
    {{18, 118}, 34, 38, 5, 210}, {{55, 60}, 24, 30, 4, 280}, {{-12, 130}, 30, 36, 5, 320},
};

LookDef ColdDay() {
    LookDef look;
    look.sky = SkyMaterial::Day();
    look.sky.SetColor("_SkyColor", Color::Rgb(112, 140, 178));
    look.sky.SetColor("_HorizonColor", Color::Rgb(214, 224, 236));
    look.sky.SetColor("_GroundColor", Color::Rgb(200, 208, 220));
    look.sky.SetColor("_SunColor", Color::Rgb(255, 246, 226));
    look.sky.SetFloat("_SunSize", 2.5f);
    look.sky.sunDirection = math::Normalized(Vec3(0.4f, 0.22f, 0.9f));
    look.fog = {
        .on = true, .mode = FogMode::Linear, .color = Color::Rgb(206, 216, 230), .start = 140, .end = 620};
    look.sun = {
        .direction = Vec3(-0.5f, -0.4f, -0.75f), .color = Color::Rgb(255, 240, 220), .intensity = 1.0f};
    look.ambient = Color::Rgb(120, 132, 160);
    return look;
}

}  // namespace

MapDef SnowMap() {
    MapDef map;
    map.scene = scenes::Level6;
    map.setupScript = kLevel_Controller_Snow.className;

    // The frozen valley floor.
    const WaterDef ice{.name = "FrozenLake",
                       .centre = {-40, 150},
                       .radius = 48,
                       .surface = 1.2f,
                       .color = Color::Rgb(178, 204, 226)};
    map.water = {ice};

    TerrainDef& t = map.terrain;
    t.size = 900;
    t.resolution = 193;
    t.centre = {20, 70};
    t.base = 3;
    t.broad = {.scale = 0.008f, .offset = Vec2(13), .octaves = 4, .seed = 21, .amplitude = 9};
    t.fine = {.scale = 0.03f, .offset = Vec2(0), .octaves = 3, .seed = 5, .amplitude = 1.5f};
    t.rises = {
        // The hunters' ridge along the south of the field, with the valley opening to the north.
        {.shape = RiseDef::Shape::Along,
         .axis = {0, 1},
         .from = 15,
         .to = -45,
         .height = 15,
         .steady = 0.8f,
         .withNoise = 0.4f},
        // A bowl of high ground all round, rising to snowy peaks.
        {.shape = RiseDef::Shape::Around,
         .axis = {20, 70},
         .from = 230,
         .to = 420,
         .height = 150,
         .steady = 0.55f,
         .withNoise = 0.9f},
    };
    // Blue-grey snow in the hollows, brighter on the ridges, wind-bared rock on the steeps.
    t.bands = {{0, Color::Rgb(186, 198, 216)},
               {10, Color::Rgb(212, 220, 232)},
               {25, Color::Rgb(232, 236, 244)},
               {90, Color::Rgb(222, 228, 240)},
               {150, Color::Rgb(246, 248, 252)}};
    t.steepColor = Color::Rgb(112, 114, 126);
    t.steepSlope = 32;
    t.ground = Ground::Snow;

    map.day = ColdDay();
    map.night = NightOver(map.day);

    VegetationDef pines{
        .name = "PineForest",
        .mesh = SnowPine,
        .height = 13,
        .farDistance = 110,
        .seed = 61,
        .tries = 5000,
        .count = 520,
        .centre = {0, 60},
        .size = Vec2(700),
        .belt = {.scale = 0.012f, .offset = Vec2(0), .octaves = 3, .seed = 77, .amplitude = 1},
        .beltThreshold = 0.52f,
        // The meadow the hunters look over stays open but for the densest stands.
        .thin = {{.min = {-100, -25}, .max = {200, 175}, .threshold = 0.68f}},
        .maxGroundHeight = 95,
        .clearing = {.side = 50, .back = 32, .front = 33, .water = 8}};
    map.vegetation = {pines};

    map.rocks = {{.name = "Rock",
                  .stone = Color::Rgb(98, 100, 108),
                  .impactSound = "impact_snow",
                  .strewn = StrewnRocksDef{.seed = 19,
                                           .count = 36,
                                           .centre = {30, 70},
                                           .size = {420, 360},
                                           .cap = Color::Rgb(236, 240, 246),
                                           .capped = true,
                                           .clearing = {.side = 30, .back = 32, .front = 27, .water = 4}}}};

    map.stands = {{stands::stagcampoint, kStagStand, 0}, {stands::WolfCamPoint, kWolfStand, 28}};

    const PaceDef stagPace{.moveSpeed = 1.6f, .runSpeed = 9};
    for (size_t i = 0; i < std::size(kStags); ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        map.animals.push_back(HerdSlot(SlotName(slots::Stag, i + 1), controllers::Stag_Controller_Snow,
                                       AnimalKind::Stag, kStags[i], FleeNorth(kStags[i].centre, side),
                                       stagPace));
    }
    const PaceDef wolfPace{.moveSpeed = 2.2f, .runSpeed = 6.5f};
    for (size_t i = 0; i < std::size(kWolves); ++i)
        map.animals.push_back(
            HerdSlot(SlotName(slots::Wolf, i + 1), controllers::Wolf_Controller, AnimalKind::Wolf, kWolves[i],
                     ChargeAt(kWolves[i].centre, kWolfStand, i % 2 ? 1.f : -1.f), wolfPace));

    const PaceDef bearPace{.moveSpeed = 1.8f, .runSpeed = 6};
    for (size_t i = 0; i < std::size(kBears); ++i)
        map.animals.push_back(HerdSlot(SlotName(slots::SnowBear, i + 1), controllers::Bear_Controller_Snow,
                                       AnimalKind::Bear, kBears[i],
                                       ChargeAt(kBears[i].centre, kWolfStand, i % 2 ? 1.f : -1.f), bearPace));
    for (size_t i = 0; i < std::size(kEagles); ++i) {
        const Circuit& e = kEagles[i];
        const auto circuit = SkyCircuit(e.centre, e.radius, e.height, e.swell, e.phase);
        map.animals.push_back({.name = SlotName(slots::SnowEagle, i + 1),
                               .controller = controllers::Eagle_controllerNew,
                               .model = AnimalKind::Eagle,
                               .at = circuit[3],
                               .yaw = e.phase,
                               .route = {.waypoints = circuit},
                               .pace = {.moveSpeed = 7, .rotationSpeed = 1.6f}});
    }

    map.ambience = {{.name = "WindAmbience", .clip = "wind_ambience", .volume = 0.5f}};
    return map;
}

}  // namespace rl::content
