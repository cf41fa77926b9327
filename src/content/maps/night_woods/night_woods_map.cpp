#include "content/maps/night_woods/night_woods_map.h"

#include "animals/controller_names.h"
#include "content/kit/plants.h"
#include "content/maps/night_looks.h"
#include "content/maps/routes.h"
#include "levels/level_setup.h"
#include "state/scene_catalogue.h"
#include "state/slot_names.h"

namespace rl::content {

namespace {

// The hunter's bank at the south edge of the glade; he looks north across it.
constexpr Vec2 kStand{0, -30};
// The glade: open grass in the woods, its edge a little ragged.
constexpr Vec2 kGlade{0, 90};
constexpr float kGladeRadius = 100;

// Wolves range the glade 70 to 150 units from the stand, all within a quarter turn of straight ahead,
// and charge the hunter once he has fired.
constexpr HerdDef kWolves[] = {
    {{-25, 62}, {8, 6}, 15}, {{30, 78}, {9, 6}, -20},  {{-62, 100}, {9, 7}, 30}, {{66, 105}, {10, 7}, -35},
    {{0, 122}, {10, 7}, 5},  {{-92, 135}, {9, 8}, 40}, {{95, 140}, {9, 8}, -40},
};

// Boars root along the edge of the woods and among the boulders, 60 to 160 units out.
constexpr HerdDef kBoars[] = {
    {{-48, 50}, {7, 5}, 25}, {{45, 56}, {7, 5}, -25}, {{-12, 98}, {6, 5}, 0},
    {{80, 82}, {7, 6}, -50}, {{-84, 80}, {7, 6}, 50}, {{22, 150}, {8, 5}, 10},
};

// The career's bears and lions keep to the far side of the glade, 90 to 140 units out, and charge
// once he fires.
constexpr HerdDef kBears[] = {{{-40, 96}, {8, 6}, 20}, {{42, 110}, {9, 6}, -15}, {{0, 138}, {9, 7}, 5}};
constexpr HerdDef kLions[] = {{{-30, 118}, {9, 7}, 25}, {{36, 92}, {9, 6}, -30}};

// Two charging bears roam the near glade. One, a quarry of the bear levels, comes straight at the
// hunter once he has fired if it strays within 50 units (its round takes it 34 to 51 from him on his
// bank). The
// other is the lion hunts' danger: within 80 units of a shot (its round runs 70 to 85 out) it makes for
// one of three points 50 to 65 out, then the one 25 out, then the hunter, whose hunt ends 2 s after
// its bite unless it is shot.
constexpr std::array<Vec2, 3> kChargingBearRound{{{-18, 8}, {12, 0}, {-36, 5}}};
constexpr std::array<Vec2, 3> kStalkingBearRound{{{25, 35}, {48, 40}, {5, 45}}};
const std::vector<Vec2> kStalkingBearAttack{{-20, 20}, {20, 15}, {35, 25}, {0, -5}};

}  // namespace

MapDef NightWoodsMap() {
    MapDef map;
    map.scene = scenes::Level1;
    map.setupScript = kLevelController.className;

    TerrainDef& t = map.terrain;
    t.size = 900;
    t.resolution = 193;
    t.centre = {0, 80};
    t.base = 2;
    t.broad = {.scale = 0.008f, .offset = Vec2(5), .octaves = 4, .seed = 31, .amplitude = 8};
    t.fine = {.scale = 0.03f, .offset = Vec2(0), .octaves = 3, .seed = 7, .amplitude = 1.2f};
    t.rises = {
        // The hunter's bank along the south of the glade.
        {.shape = RiseDef::Shape::Along, .axis = {0, 1}, .from = -5, .to = -50, .height = 7},
        // The glade lies in a shallow bowl: the woods stand on rising ground all round it.
        {.shape = RiseDef::Shape::Around, .axis = kGlade, .from = 70, .to = 160, .height = 8},
        // Wooded hills close the view.
        {.shape = RiseDef::Shape::Around,
         .axis = kGlade,
         .from = 260,
         .to = 430,
         .height = 90,
         .steady = 0.6f,
         .withNoise = 0.8f},
    };
    // Grass in the glade, darker leaf litter under the trees, moss and stone on the hills.
    t.bands = {{0, Color::Rgb(74, 96, 58)},
               {8, Color::Rgb(86, 106, 62)},
               {18, Color::Rgb(64, 82, 50)},
               {60, Color::Rgb(58, 74, 50)},
               {150, Color::Rgb(84, 88, 78)}};
    t.steepColor = Color::Rgb(92, 88, 80);
    t.steepSlope = 34;
    t.ground = Ground::Dust;

    // The moon stands over the hunter's left shoulder: it lights the animals' faces and flanks as
    // they come out of the woods, and their eyes shine back at him.
    map.night = MoonlitNight(MoonlitNightDef{.towardMoon = {-0.55f, 0.36f, -0.75f}});
    map.day = map.night;  // never used: every level of the woods plays at night
    map.builtLook = Look::Night;
    map.nightVisionGain = kNightVisionGain;

    const ClearingDef bank{.side = 40, .back = 30, .front = 40};
    const GladeDef glade{.centre = kGlade, .radius = kGladeRadius, .ragged = 25};
    VegetationDef woods{
        .name = "Woods",
        .mesh = BroadleafTree,
        .height = 16,
        .farDistance = 110,
        .seed = 3,
        .tries = 6000,
        .count = 520,
        .centre = {0, 100},
        .size = {780, 700},
        .belt = {.scale = 0.015f, .offset = Vec2(0), .octaves = 3, .seed = 21, .amplitude = 1},
        .beltThreshold = 0.45f,
        .clearing = bank,
        .glades = {glade}};
    VegetationDef firs = woods;
    firs.name = "Firs";
    firs.mesh = FirTree;
    firs.height = 19;
    firs.seed = 5;
    firs.count = 300;
    firs.belt.seed = 35;
    firs.beltThreshold = 0.55f;
    VegetationDef bushes = woods;
    bushes.name = "Undergrowth";
    bushes.mesh = Bush;
    bushes.height = 2.2f;
    bushes.farDistance = 70;
    bushes.seed = 9;
    bushes.count = 220;
    bushes.belt.seed = 63;
    bushes.beltThreshold = 0.5f;
    bushes.glades = {{.centre = kGlade, .radius = kGladeRadius - 25, .ragged = 25}};
    map.vegetation = {woods, firs, bushes};

    // Boulders scattered in the grass, and the outcrop in mid-glade that the family levels clear away.
    map.rocks = {{.name = "Boulder",
                  .stone = Color::Rgb(112, 110, 104),
                  .strewn = StrewnRocksDef{.seed = 23,
                                           .count = 22,
                                           .centre = {0, 95},
                                           .size = {300, 230},
                                           .minSize = 0.8f,
                                           .sizeRange = 2.5f,
                                           .rough = 0.22f,
                                           .clearing = bank}},
                 {.name = "OutcropRock",
                  .stone = Color::Rgb(104, 102, 98),
                  .strewn = StrewnRocksDef{.group = "rocks",
                                           .seed = 29,
                                           .count = 9,
                                           .centre = {10, 90},
                                           .size = {40, 24},
                                           .minSize = 1.6f,
                                           .sizeRange = 3,
                                           .rough = 0.25f,
                                           .clearing = bank}}};

    map.stands = {{"NightWoodsStand", kStand, 0}};

    // Most wolves patrol and charge once he fires; one walks its round heedless of shots and one
    // stands watch at the edge of the woods.
    constexpr std::string_view kWolfControllers[] = {
        controllers::Wolf_Controller,    controllers::Wolf_Controller, controllers::Wolf_Controller_New,
        controllers::Wolf_Controller,    controllers::Wolf_Idle,       controllers::Wolf_Controller,
        controllers::Wolf_Controller_New};
    const PaceDef wolfPace{.moveSpeed = 2.2f, .runSpeed = 6.5f};
    for (size_t i = 0; i < std::size(kWolves); ++i)
        map.animals.push_back(HerdSlot(SlotName(slots::wolfnight, i + 1), kWolfControllers[i],
                                       AnimalKind::Wolf, kWolves[i],
                                       ChargeAt(kWolves[i].centre, kStand, i % 2 ? 1.f : -1.f), wolfPace));
    // Boars root their way round the boulders; two stand rooting in one place.
    constexpr std::string_view kBoarControllers[] = {
        controllers::BoarController_Walk, controllers::BoarController_Walk, controllers::BoarController_Idle,
        controllers::BoarController_Walk, controllers::BoarController_Walk, controllers::BoarController_Idle};
    const PaceDef boarPace{.moveSpeed = 1.8f};
    for (size_t i = 0; i < std::size(kBoars); ++i)
        map.animals.push_back(HerdSlot(SlotName(slots::boar, i + 1), kBoarControllers[i], AnimalKind::Boar,
                                       kBoars[i], {}, boarPace));

    const PaceDef bearPace{.moveSpeed = 1.8f, .runSpeed = 6};
    for (size_t i = 0; i < std::size(kBears); ++i)
        map.animals.push_back(HerdSlot(SlotName(slots::bear, i + 1), controllers::Bear_Controller_Snow,
                                       AnimalKind::Bear, kBears[i],
                                       ChargeAt(kBears[i].centre, kStand, i % 2 ? 1.f : -1.f), bearPace));
    map.animals.push_back(WanderSlot("bear4", controllers::BearEnemy1, AnimalKind::Bear, kChargingBearRound,
                                     {}, {.moveSpeed = 1.8f, .runSpeed = 6}));
    map.animals.push_back(WanderSlot("bear5", controllers::BearEnemy, AnimalKind::Bear, kStalkingBearRound,
                                     kStalkingBearAttack, {.moveSpeed = 1.8f}));
    const PaceDef lionPace{.moveSpeed = 2, .runSpeed = 7};
    for (size_t i = 0; i < std::size(kLions); ++i)
        map.animals.push_back(HerdSlot(SlotName(slots::lion, i + 1), controllers::LionController,
                                       AnimalKind::Lion, kLions[i],
                                       ChargeAt(kLions[i].centre, kStand, i % 2 ? 1.f : -1.f), lionPace));

    map.ambience = {{.name = "NightAmbience", .clip = "night_ambience", .volume = 0.6f}};
    return map;
}

}  // namespace rl::content
