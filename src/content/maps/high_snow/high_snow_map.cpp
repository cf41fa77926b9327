#include "content/maps/high_snow/high_snow_map.h"

#include <array>
#include <string>
#include <vector>

#include "animals/controller_names.h"
#include "content/kit/plants.h"
#include "content/maps/routes.h"
#include "levels/level_setup.h"
#include "state/scene_catalogue.h"
#include "state/slot_names.h"
#include "state/stand_names.h"

namespace rl::content {

namespace {

// The hunter's ledge on the south rim of the snowfield; the stag stand looks north across it, the
// predators' stand north-west at the foot of the rocks.
constexpr Vec2 kStagStand{0, -35};
constexpr Vec2 kPredatorStand{-40, -28};

// Snow stags cross the field 80 to 130 units out.
const HerdDef kStags[] = {
    {{-20, 55}, {10, 6}, 10}, {{35, 66}, {10, 6}, -15}, {{-50, 85}, {9, 7}, 30},
    {{55, 88}, {9, 7}, -30},  {{10, 105}, {10, 7}, 0},  {{-10, 80}, {8, 6}, 20},
};
// Bears and lions on the scree 80 to 130 units from the predators' stand; they charge once he fires.
const HerdDef kBears[] = {
    {{-90, 50}, {9, 7}, 20},  {{-40, 72}, {10, 7}, -10}, {{-110, 90}, {9, 8}, 30},
    {{-60, 100}, {10, 7}, 5}, {{-20, 50}, {9, 6}, -25},
};
const HerdDef kLions[] = {
    {{-80, 60}, {9, 7}, 15}, {{-30, 82}, {10, 7}, -20}, {{-100, 100}, {9, 8}, 25},
    {{-55, 40}, {9, 6}, 0},  {{-5, 66}, {9, 6}, -30},
};

// Two charging bears roam the foot of the predators' ledge. One, a quarry of the bear hunts, comes straight
// at the hunter once he has fired if it strays within 50 units (its round takes it 40 to 49 from him). The
// other is the lion hunts' danger: within 80 units of a shot (its round runs 74 to 84 out) it makes for one
// of three points 53 to 64 out, then the one 25 out on the ledge's slope, then the hunter, whose hunt ends
// 2 s after its bite unless it is shot. Both stay within 56° of where he faces.
constexpr std::array<Vec2, 3> kChargingBearRound{{{-62, 8}, {-35, 12}, {-80, 0}}};
constexpr std::array<Vec2, 3> kStalkingBearRound{{{-55, 45}, {-100, 30}, {-78, 38}}};
const std::vector<Vec2> kStalkingBearAttack{{-70, 20}, {-35, 25}, {-95, 5}, {-50, -5}};

LookDef HighDay() {
    LookDef look;
    look.sky = SkyMaterial::Day();
    look.sky.SetColor("_SkyColor", Color::Rgb(58, 96, 168));
    look.sky.SetColor("_HorizonColor", Color::Rgb(190, 208, 232));
    look.sky.SetColor("_GroundColor", Color::Rgb(220, 226, 236));
    look.sky.SetColor("_SunColor", Color::Rgb(255, 250, 236));
    look.sky.SetFloat("_SunSize", 2);
    // The sun stands high behind the saddle, so the peaks the hunter faces are lit, not in their
    // own shadow.
    look.sky.sunDirection = math::Normalized(Vec3(0.35f, 0.6f, -0.72f));
    look.fog = {
        .on = true, .mode = FogMode::Linear, .color = Color::Rgb(214, 224, 240), .start = 220, .end = 900};
    look.sun = {
        .direction = Vec3(-0.35f, -0.6f, 0.72f), .color = Color::Rgb(255, 248, 236), .intensity = 1.2f};
    look.ambient = Color::Rgb(132, 146, 178);
    return look;
}

}  // namespace

MapDef HighSnowMap() {
    MapDef map;
    map.scene = scenes::Level9;
    map.setupScript = kHighSnowLevelController.className;

    TerrainDef& t = map.terrain;
    t.size = 1000;
    t.resolution = 193;
    t.centre = {-20, 70};
    t.base = 4;
    t.broad = {.scale = 0.007f, .offset = Vec2(57), .octaves = 4, .seed = 91, .amplitude = 7};
    t.fine = {.scale = 0.035f, .offset = Vec2(0), .octaves = 3, .seed = 17, .amplitude = 1.2f};
    t.rises = {
        // The ledge along the south rim.
        {.shape = RiseDef::Shape::Along,
         .axis = {0, 1},
         .from = 10,
         .to = -45,
         .height = 12,
         .steady = 0.8f,
         .withNoise = 0.3f},
        // Sheer peaks close round the field.
        {.shape = RiseDef::Shape::Around,
         .axis = {-20, 70},
         .from = 220,
         .to = 420,
         .height = 170,
         .steady = 0.6f,
         .withNoise = 1},
    };
    // Wind-packed snow, bluish in the hollows; grey rock where the faces are too steep to hold it,
    // so the peaks read as snow-clad with dark crags rather than as one wall of stone.
    t.bands = {{0, Color::Rgb(200, 212, 232)},
               {12, Color::Rgb(234, 238, 246)},
               {60, Color::Rgb(226, 230, 240)},
               {160, Color::Rgb(248, 250, 254)}};
    t.steepColor = Color::Rgb(84, 86, 96);
    t.steepSlope = 33;
    t.ground = Ground::Snow;

    map.day = HighDay();
    map.night = NightOver(map.day);
    map.builtLook = Look::Day;

    VegetationDef pines{
        .name = "StuntedPines",
        .mesh = SnowPine,
        .height = 6,
        .farDistance = 110,
        .seed = 63,
        .tries = 3000,
        .count = 120,
        .centre = {-20, 60},
        .size = Vec2(440),
        .belt = {.scale = 0.015f, .offset = Vec2(3), .octaves = 3, .seed = 79, .amplitude = 1},
        .beltThreshold = 0.62f,
        .thin = {{.min = {-140, -20}, .max = {100, 150}, .threshold = 0.8f}},
        .maxGroundHeight = 40,
        .clearing = {.side = 50, .back = 32, .front = 33, .water = 8}};
    map.vegetation = {pines};

    map.rocks = {{.name = "Rock",
                  .stone = Color::Rgb(88, 90, 100),
                  .impactSound = "impact_snow",
                  .strewn = StrewnRocksDef{.seed = 37,
                                           .count = 60,
                                           .centre = {-20, 90},
                                           .size = {460, 360},
                                           .minSize = 2,
                                           .sizeRange = 7,
                                           .cap = Color::Rgb(240, 244, 250),
                                           .capped = true,
                                           .rough = 0.3f,
                                           .clearing = {.side = 30, .back = 32, .front = 27, .water = 4}}}};

    map.stands = {{stands::SnowStagCamPoint, kStagStand, 0},
                  {stands::SnowPredatorCamPoint, kPredatorStand, -30}};

    const PaceDef stagPace{.moveSpeed = 1.6f, .runSpeed = 9};
    for (size_t i = 0; i < std::size(kStags); ++i)
        map.animals.push_back(HerdSlot(SlotName(slots::HighStag, i + 1), controllers::Stag_Controller_Snow,
                                       AnimalKind::Stag, kStags[i],
                                       FleeNorth(kStags[i].centre, i % 2 ? 1.f : -1.f), stagPace));
    const PaceDef bearPace{.moveSpeed = 1.8f, .runSpeed = 6};
    for (size_t i = 0; i < std::size(kBears); ++i)
        map.animals.push_back(
            HerdSlot(SlotName(slots::HighBear, i + 1), controllers::Bear_Controller_Snow, AnimalKind::Bear,
                     kBears[i], ChargeAt(kBears[i].centre, kPredatorStand, i % 2 ? 1.f : -1.f), bearPace));
    map.animals.push_back(WanderSlot(SlotName(slots::HighBear, static_cast<int>(std::size(kBears)) + 1),
                                     controllers::BearEnemy1, AnimalKind::Bear, kChargingBearRound, {},
                                     bearPace));
    map.animals.push_back(WanderSlot(SlotName(slots::HighBear, static_cast<int>(std::size(kBears)) + 2),
                                     controllers::BearEnemy, AnimalKind::Bear, kStalkingBearRound,
                                     kStalkingBearAttack, {.moveSpeed = 1.8f}));
    const PaceDef lionPace{.moveSpeed = 2, .runSpeed = 7};
    for (size_t i = 0; i < std::size(kLions); ++i)
        map.animals.push_back(
            HerdSlot(SlotName(slots::HighLion, i + 1), controllers::LionController, AnimalKind::Lion,
                     kLions[i], ChargeAt(kLions[i].centre, kPredatorStand, i % 2 ? 1.f : -1.f), lionPace));

    map.ambience = {{.name = "WindAmbience", .clip = "wind_ambience", .volume = 0.6f}};
    return map;
}

}  // namespace rl::content
