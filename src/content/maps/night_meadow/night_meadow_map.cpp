#include "content/maps/night_meadow/night_meadow_map.h"

#include "animals/controller_names.h"
#include "content/kit/plants.h"
#include "content/maps/night_looks.h"
#include "content/maps/routes.h"
#include "levels/level_setup.h"
#include "state/scene_catalogue.h"
#include "state/slot_names.h"

namespace rl::content {

namespace {

constexpr Vec2 kStand{0, -20};

// Rabbits run small loops in the grass 40 to 80 units out: near enough that one fills the scope's
// higher steps, as small as they are.
constexpr HerdDef kRabbits[] = {
    {{-12, 18}, {4, 3}, 10}, {{14, 24}, {4, 3}, -20}, {{0, 34}, {3, 3}, 0},   {{-24, 40}, {5, 3}, 35},
    {{28, 38}, {5, 4}, -30}, {{-14, 52}, {5, 3}, 15}, {{20, 58}, {4, 3}, -5}, {{-34, 30}, {4, 3}, 50},
};

// Eagles circle over the meadow and along the ridge, 60 to 170 units out and 16 to 40 above the grass,
// so most of them cross the sky above the ridge line.
struct Circuit {
    HerdDef herd;
    float height, climb;  // above the ground, and the rise from one side of the loop to the other
};
constexpr Circuit kEagles[] = {
    {{{-30, 70}, {22, 14}, 10}, 18, 6},  {{{35, 90}, {24, 14}, -15}, 22, 6},
    {{{-70, 120}, {26, 16}, 25}, 26, 8}, {{{0, 120}, {26, 16}, 0}, 30, 6},
    {{{75, 130}, {24, 16}, -30}, 24, 8}, {{{-40, 150}, {28, 16}, 15}, 34, 6},
    {{{45, 160}, {28, 18}, -10}, 36, 8}, {{{-100, 90}, {22, 14}, 40}, 20, 6},
    {{{100, 95}, {22, 14}, -40}, 22, 6}, {{{10, 175}, {30, 18}, 5}, 40, 8},
};

}  // namespace

MapDef NightMeadowMap() {
    MapDef map;
    map.scene = scenes::Level2;
    map.setupScript = kLevel_2_Controller.className;

    TerrainDef& t = map.terrain;
    t.size = 900;
    t.resolution = 193;
    t.centre = {0, 120};
    t.base = 1;
    t.broad = {.scale = 0.007f, .offset = Vec2(17), .octaves = 4, .seed = 41, .amplitude = 5};
    t.fine = {.scale = 0.035f, .offset = Vec2(0), .octaves = 3, .seed = 11, .amplitude = 0.8f};
    t.rises = {
        // The hunter's knoll.
        {.shape = RiseDef::Shape::Along, .axis = {0, 1}, .from = 0, .to = -40, .height = 5},
        // The ridge across the north of the meadow: up from the grass to its crest...
        {.shape = RiseDef::Shape::Along,
         .axis = {0, 1},
         .from = 150,
         .to = 230,
         .height = 26,
         .steady = 0.8f,
         .withNoise = 0.5f},
        // ...and down its far side.
        {.shape = RiseDef::Shape::Along, .axis = {0, 1}, .from = 250, .to = 330, .height = -18},
        // Low hills far off all round.
        {.shape = RiseDef::Shape::Around,
         .axis = {0, 120},
         .from = 330,
         .to = 460,
         .height = 70,
         .steady = 0.6f,
         .withNoise = 0.8f},
    };
    t.bands = {{0, Color::Rgb(88, 110, 62)},
               {6, Color::Rgb(98, 116, 64)},
               {16, Color::Rgb(80, 98, 56)},
               {40, Color::Rgb(66, 82, 52)},
               {120, Color::Rgb(84, 90, 76)}};
    t.steepColor = Color::Rgb(96, 92, 82);
    t.steepSlope = 32;
    t.ground = Ground::Dust;

    map.night = MoonlitNight(MoonlitNightDef{.towardMoon = {-0.32f, 0.3f, 0.9f}, .fogEnd = 600});
    map.day = map.night;  // never used: every level of the meadow plays at night
    map.builtLook = Look::Night;
    map.nightVisionGain = kNightVisionGain;

    const ClearingDef knoll{.side = 30, .back = 25, .front = 30};
    VegetationDef trees{.name = "MeadowTrees",
                        .mesh = MeadowTree,
                        .height = 11,
                        .farDistance = 120,
                        .seed = 13,
                        .tries = 3000,
                        .count = 36,
                        .centre = {0, 100},
                        .size = {560, 260},
                        .belt = {.scale = 0.02f, .offset = Vec2(0), .octaves = 3, .seed = 45, .amplitude = 1},
                        .beltThreshold = 0.56f,
                        .minScale = 0.8f,
                        .scaleRange = 0.6f,
                        .clearing = knoll};
    VegetationDef bushes = trees;
    bushes.name = "MeadowBushes";
    bushes.mesh = Bush;
    bushes.height = 1.8f;
    bushes.farDistance = 60;
    bushes.seed = 17;
    bushes.count = 110;
    bushes.belt.seed = 47;
    bushes.beltThreshold = 0.52f;
    VegetationDef ridgeWoods{
        .name = "RidgeWoods",
        .mesh = BroadleafTree,
        .height = 15,
        .farDistance = 110,
        .seed = 19,
        .tries = 5000,
        .count = 300,
        .centre = {0, 340},
        .size = {900, 240},
        .belt = {.scale = 0.014f, .offset = Vec2(0), .octaves = 3, .seed = 51, .amplitude = 1},
        .beltThreshold = 0.42f,
        .clearing = knoll};
    VegetationDef ridgeFirs = ridgeWoods;
    ridgeFirs.name = "RidgeFirs";
    ridgeFirs.mesh = FirTree;
    ridgeFirs.height = 17;
    ridgeFirs.seed = 23;
    ridgeFirs.count = 160;
    ridgeFirs.belt.seed = 53;
    ridgeFirs.beltThreshold = 0.52f;
    map.vegetation = {trees, bushes, ridgeWoods, ridgeFirs};

    map.rocks = {{.name = "Boulder",
                  .stone = Color::Rgb(116, 114, 108),
                  .strewn = StrewnRocksDef{.seed = 31,
                                           .count = 12,
                                           .centre = {0, 110},
                                           .size = {360, 220},
                                           .minSize = 0.7f,
                                           .sizeRange = 2,
                                           .rough = 0.22f,
                                           .clearing = knoll}}};

    map.stands = {{"NightMeadowStand", kStand, 0}};

    // Rabbits hop their rounds; two sit still in the grass and two dart between spots of their own.
    constexpr std::string_view kRabbitControllers[] = {
        controllers::Rabbit_ControllerNew, controllers::Rabbit_ControllerNew,
        controllers::Rabbit_Idle,          controllers::Rabbit_ControllerNew,
        controllers::Rabbit_Controller,    controllers::Rabbit_ControllerNew,
        controllers::Rabbit_Idle,          controllers::Rabbit_Controller};
    const PaceDef rabbitPace{.moveSpeed = 2.4f};
    for (size_t i = 0; i < std::size(kRabbits); ++i) {
        SlotDef rabbit = HerdSlot(SlotName(slots::Rabbit, i + 1), kRabbitControllers[i], AnimalKind::Rabbit,
                                  kRabbits[i], {}, rabbitPace);
        if (rabbit.controller == controllers::Rabbit_Controller) {
            const Vec2 c = kRabbits[i].centre;
            rabbit.route.targets = {{c.x - 9, 0, c.y - 7}, {c.x + 10, 0, c.y + 2}, {c.x - 3, 0, c.y + 10}};
            rabbit.pace.moveSpeed = 2;
        }
        map.animals.push_back(std::move(rabbit));
    }
    // Most eagles fly their circuits; two roam the sky between spots of their own, level at their height.
    const PaceDef eaglePace{.moveSpeed = 7, .rotationSpeed = 1.6f};
    for (size_t i = 0; i < std::size(kEagles); ++i) {
        const Circuit& c = kEagles[i];
        const bool roams = i == 3 || i == 7;
        SlotDef eagle = HerdSlot(SlotName(slots::Eagle, i + 1),
                                 roams ? controllers::Eagle_Controller : controllers::Eagle_controllerNew,
                                 AnimalKind::Eagle, c.herd, {}, eaglePace);
        Soar(eagle, c.height, c.climb);
        if (roams) {
            const Vec2 m = c.herd.centre;
            eagle.route.targets = {{m.x - 30, 0, m.y - 10}, {m.x + 28, 0, m.y - 4}, {m.x + 4, 0, m.y + 22}};
            eagle.pace.moveSpeed = 6;
        }
        map.animals.push_back(std::move(eagle));
    }

    map.ambience = {{.name = "NightAmbience", .clip = "night_ambience", .volume = 0.6f}};
    return map;
}

}  // namespace rl::content
