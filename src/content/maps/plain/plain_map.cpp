/*
 * Describes a sunlit hunting plain as plain data: looks, terrain, water, plants, rocks, stands and
 * animal slots, all gathered in one MapDef and returned by value. The tables of herds at the top
 * hold plan positions, x to the east and y to the north, and the loops at the end turn each row
 * into a numbered slot. Stags get flight points and lions get charge points aimed at their own
 * stand, while rabbits only have their loop. Positions depend on each other across sections, so
 * moving a stand, the waterhole or a herd means checking the others.
 */
#include "content/maps/plain/plain_map.h"

#include <string>

#include "animals/controller_names.h"
#include "content/kit/plants.h"
#include "content/maps/routes.h"
#include "levels/level_setup.h"
#include "state/scene_catalogue.h"
#include "state/slot_names.h"
#include "state/stand_names.h"

namespace rl::content {

namespace {

// The hunter's knoll at the south of the plain; the stags' stand looks north, the lions' north-east
// over the waterhole, the rabbits' west over the scrub.
constexpr Vec2 kStagStand{0, -30};
// The lions' charge routes end near this point as well as the camera standing here, so moving it
// shifts both.
constexpr Vec2 kLionStand{40, -24};
// Only the stand entry reads this point: the rabbits have no charge or flight, so their loops stay
// put if it moves.
constexpr Vec2 kRabbitStand{-30, -20};

// Stags graze the open grass 70 to 130 units north of their stand.
const HerdDef kStags[] = {
    {{-25, 45}, {9, 6}, 10}, {{30, 58}, {10, 6}, -15}, {{-55, 80}, {8, 7}, 30},
    {{60, 82}, {9, 7}, -35}, {{5, 100}, {9, 7}, 5},
};

// Lions lie up round the waterhole, 80 to 120 units from their stand, and charge once he fires.
const HerdDef kLions[] = {{{95, 50}, {9, 7}, 20}, {{132, 52}, {9, 8}, -10}, {{70, 95}, {10, 7}, 5}};

// Rabbits in the scrub west of the knoll, 25 to 45 units out.
const HerdDef kRabbits[] = {{{-55, 5}, {4, 3}, 10}, {{-62, 25}, {4, 3}, -20}, {{-40, 30}, {3, 3}, 35}};

// The day look, from which the night look is derived as well, so a change here can show in both.
LookDef HotDay() {
    LookDef look;
    look.sky = SkyMaterial::Day();
    look.sky.SetColor("_SkyColor", Color::Rgb(86, 136, 204));
    look.sky.SetColor("_HorizonColor", Color::Rgb(236, 218, 180));
    look.sky.SetColor("_GroundColor", Color::Rgb(170, 150, 110));
    look.sky.SetColor("_SunColor", Color::Rgb(255, 244, 214));
    look.sky.SetFloat("_SunSize", 3);
    // Points towards the sun, about 26 degrees above the horizon and a little west of north, so
    // the stags' stand faces it.
    look.sky.sunDirection = math::Normalized(Vec3(-0.3f, 0.45f, 0.85f));
    // The fog colour is close to the sky's horizon colour, so far ground fades into the sky
    // without a hard edge. It starts at 160, beyond the farthest herd centre at about 130 from its
    // stand, which keeps the animals crisp.
    look.fog = {
        .on = true, .mode = FogMode::Linear, .color = Color::Rgb(226, 212, 182), .start = 160, .end = 700};
    // The direction the light travels, roughly opposite to the sky's sunDirection, which points at
    // the sun. Turn both together, or shadows and shading will disagree with the disc in the sky.
    look.sun = {
        .direction = Vec3(0.3f, -0.6f, -0.75f), .color = Color::Rgb(255, 238, 206), .intensity = 1.15f};
    look.ambient = Color::Rgb(140, 130, 112);
    return look;
}

}  // namespace

MapDef PlainMap() {
    MapDef map;
    map.scene = scenes::Level8;
    map.setupScript = kPlainLevelController.className;

    // The lions' loops are laid out round this circle. The nearest, centred at (95, 50), lies 31.6
    // from the middle and its corners reach 11.4 out, so it stays at least 20 away, just outside
    // the radius of 18.
    const WaterDef hole{.name = "Waterhole",
                        .centre = {105, 80},
                        .radius = 18,
                        .surface = 0.6f,
                        .color = Color::Rgb(92, 112, 96)};
    map.water = {hole};

    TerrainDef& t = map.terrain;
    t.size = 900;
    t.resolution = 193;
    t.centre = {20, 60};
    t.base = 2;
    t.broad = {.scale = 0.006f, .offset = Vec2(31), .octaves = 4, .seed = 43, .amplitude = 6};
    t.fine = {.scale = 0.03f, .offset = Vec2(0), .octaves = 3, .seed = 9, .amplitude = 0.8f};
    // The knoll climbs southwards from z = 5 to z = -40, so the stands at z = -30, -24 and -20 are
    // on its slope, at differing heights.
    t.rises = {
        // The hunters' knoll along the south.
        {.shape = RiseDef::Shape::Along,
         .axis = {0, 1},
         .from = 5,
         .to = -40,
         .height = 8,
         .steady = 0.8f,
         .withNoise = 0.3f},
        // Low hills far round the plain.
        {.shape = RiseDef::Shape::Around,
         .axis = {20, 60},
         .from = 260,
         .to = 440,
         .height = 60,
         .steady = 0.5f,
         .withNoise = 0.9f},
    };
    // Gold dry grass on the flats, greener in the hollows, ochre earth on the hills.
    t.bands = {{0, Color::Rgb(118, 120, 62)},
               {4, Color::Rgb(156, 138, 74)},
               {12, Color::Rgb(168, 144, 84)},
               {30, Color::Rgb(150, 116, 76)},
               {60, Color::Rgb(128, 100, 72)}};
    t.steepColor = Color::Rgb(140, 100, 70);
    t.steepSlope = 30;
    t.ground = Ground::Dust;

    map.day = HotDay();
    // Built from the day look, so map.day has to be filled in first.
    map.night = NightOver(map.day);
    map.builtLook = Look::Day;

    const ClearingDef open{.side = 40, .back = 30, .front = 30, .water = 6};
    // The thinned rectangle holds the centres of all the herds, while the stands lie just south of
    // its edge at y = -10. Its threshold of 0.8 replaces a belt threshold of 0.6 there; move a
    // herd outside it and trees may crowd the view.
    VegetationDef trees{.name = "PlainTrees",
                        .mesh = MeadowTree,
                        .height = 9,
                        .farDistance = 140,
                        .seed = 83,
                        .tries = 3000,
                        .count = 90,
                        .centre = {20, 60},
                        .size = Vec2(760),
                        .belt = {.scale = 0.01f, .offset = Vec2(0), .octaves = 3, .seed = 71, .amplitude = 1},
                        .beltThreshold = 0.6f,
                        // The grazing grounds in sight of the stands stay open but for a few trees.
                        .thin = {{.min = {-120, -10}, .max = {180, 170}, .threshold = 0.8f}},
                        .maxGroundHeight = 60,
                        .clearing = open};
    // Scrub has its own seeds, so its patches don't copy the trees' pattern. It has no thinned
    // area, and its clearing is much tighter than the trees', as bushes 1.4 high hide little.
    VegetationDef scrub{.name = "Scrub",
                        .mesh = Bush,
                        .height = 1.4f,
                        .farDistance = 90,
                        .seed = 87,
                        .tries = 4000,
                        .count = 420,
                        .centre = {0, 40},
                        .size = Vec2(520),
                        .belt = {.scale = 0.02f, .offset = Vec2(5), .octaves = 3, .seed = 73, .amplitude = 1},
                        .beltThreshold = 0.55f,
                        .maxGroundHeight = 40,
                        .clearing = {.side = 12, .back = 10, .front = 12, .water = 4}};
    map.vegetation = {trees, scrub};

    map.rocks = {{.name = "Rock",
                  .stone = Color::Rgb(150, 120, 92),
                  .strewn = StrewnRocksDef{.seed = 29,
                                           .count = 24,
                                           .centre = {20, 80},
                                           .size = {420, 320},
                                           .clearing = {.side = 30, .back = 30, .front = 27, .water = 4}}}};

    // The last value is the yaw in degrees, clockwise from north: 35 looks close to the waterhole,
    // whose bearing from the lions' stand is 32.
    map.stands = {{stands::StagCamPoint, kStagStand, 0},
                  {stands::LionCamPoint, kLionStand, 35},
                  {stands::RabbitCamPoint, kRabbitStand, -60}};

    const PaceDef stagPace{.moveSpeed = 1.6f, .runSpeed = 9};
    // Slot names count from 1. Neighbouring stags swing to opposite sides, even indices to the
    // west first: the one at (-25, 45) runs through (-39, 83) and (-29, 121) to (-7, 153).
    for (size_t i = 0; i < std::size(kStags); ++i)
        map.animals.push_back(HerdSlot(SlotName(slots::PlainStag, i + 1), controllers::Stag_Controller,
                                       AnimalKind::Stag, kStags[i],
                                       FleeNorth(kStags[i].centre, i % 2 ? 1.f : -1.f), stagPace));
    const PaceDef lionPace{.moveSpeed = 2, .runSpeed = 7};
    // The charge is aimed at the lions' stand, not the stags'. Alternating sides keep the animals
    // from zigzagging in step.
    for (size_t i = 0; i < std::size(kLions); ++i)
        map.animals.push_back(HerdSlot(SlotName(slots::PlainLion, i + 1), controllers::LionController,
                                       AnimalKind::Lion, kLions[i],
                                       ChargeAt(kLions[i].centre, kLionStand, i % 2 ? 1.f : -1.f), lionPace));
    const PaceDef rabbitPace{.moveSpeed = 2.4f};
    // An empty list of points leaves the rabbits with nothing but their patrol loop.
    for (size_t i = 0; i < std::size(kRabbits); ++i)
        map.animals.push_back(HerdSlot(SlotName(slots::PlainRabbit, i + 1), controllers::Rabbit_ControllerNew,
                                       AnimalKind::Rabbit, kRabbits[i], {}, rabbitPace));

    map.ambience = {{.name = "WindAmbience", .clip = "wind_ambience", .volume = 0.35f}};
    return map;
}

}  // namespace rl::content
