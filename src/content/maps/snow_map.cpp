#include "content/maps/snow_map.h"

#include "content/menus/shapes.h"

namespace rl::content {

namespace {

// The hunters' two stands on the south ridge: one over the stags' meadow, one facing the wolves'
// slopes to the north-east.
constexpr Vec2 kStagStand{10, -32};
constexpr Vec2 kWolfStand{70, -28};

struct Herd {
    Vec2 centre;  // middle of the patrol loop
    Vec2 half;    // half extents of the loop
    float turn;   // the loop's orientation, degrees
};

// Stags graze the meadow below the stag stand, 85 to 125 units out: in the scope's range, and far
// beyond the 25 at which a snow stag takes fright.
constexpr Herd kStags[] = {
    {{-20, 50}, {9, 6}, 10},
    {{35, 62}, {10, 6}, -15},
    {{-52, 78}, {8, 7}, 30},
    {{62, 78}, {9, 7}, -35},
};

// Wolves range the north-east slopes, 90 to 150 units from the wolf stand.
constexpr Herd kWolves[] = {
    {{105, 55}, {10, 8}, 20}, {{150, 30}, {9, 9}, -10}, {{85, 92}, {11, 7}, 5},
    {{150, 82}, {10, 8}, 40}, {{40, 100}, {9, 8}, -25}, {{122, 118}, {10, 9}, 15},
};

Vec3 Ground(Vec2 p) {
    return {p.x, 0, p.y};
}

Vec2 Rotate(Vec2 v, float deg) {
    const float r = deg * math::kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

std::vector<Vec3> Loop(const Herd& h) {
    const Vec2 corners[4] = {
        {-h.half.x, -h.half.y}, {h.half.x, -h.half.y}, {h.half.x, h.half.y}, {-h.half.x, h.half.y}};
    std::vector<Vec3> out;
    for (Vec2 c : corners) out.push_back(Ground(h.centre + Rotate(c, h.turn)));
    return out;
}

// A wolf's charge: five points zigzagging down the slope to the stand, the last about 16 units
// short of the hunter, so the final leg is a straight run at him.
std::vector<Vec3> Charge(Vec2 from, Vec2 stand, float side) {
    std::vector<Vec3> points;
    const Vec2 along = stand - from;
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x));
    const float length = glm::length(along);
    for (int k = 1; k <= 5; ++k) {
        const float t = static_cast<float>(k) / 5.f;
        const float reach = t * (1 - 16 / length);
        const float swing = (k % 2 ? 1.f : -1.f) * side * 12 * (1 - t * 0.7f);
        points.push_back(Ground(from + along * reach + across * swing));
    }
    return points;
}

// A stag's flight: away from the stands, toward the northern woods.
std::vector<Vec3> Flight(Vec2 from, float side) {
    return {Ground(from + Vec2(side * 14, 38)), Ground(from + Vec2(side * 4, 76)),
            Ground(from + Vec2(-side * 18, 108))};
}

// A slot walking its herd's loop, starting at the loop's last corner and facing along it.
SlotDef Herded(std::string name, std::string_view controller, AnimalKind model, const Herd& h,
               std::vector<Vec3> points, PaceDef pace) {
    std::vector<Vec3> loop = Loop(h);
    const Vec3 start = loop[3];
    return {
        .name = std::move(name),
        .controller = controller,
        .model = model,
        .at = start,
        .yaw = h.turn + 90,
        .route = {.waypoints = std::move(loop), .points = std::move(points), .targetTag = {}, .targets = {}},
        .pace = pace};
}

MeshPtr SnowPine(float height, bool far) {
    auto m = std::make_shared<Mesh>();
    const Color bark = Color::Rgb(64, 48, 36);
    const Color needles = Color::Rgb(30, 56, 44);
    const Color snow = Color::Rgb(232, 238, 246);
    if (far) {
        m->Append(shapes::Cylinder(height * 0.3f, height * 0.92f, 5, needles, 0),
                  shapes::Place({0, height * 0.1f, 0}));
        m->Append(shapes::Cylinder(height * 0.2f, height * 0.35f, 5, snow, 0),
                  shapes::Place({0, height * 0.66f, 0}));
    } else {
        m->Append(shapes::Cylinder(height * 0.035f, height * 0.3f, 5, bark));
        for (int i = 0; i < 3; ++i) {
            const float f = static_cast<float>(i);
            const float base = height * (0.14f + 0.26f * f);
            const float r = height * (0.27f - 0.06f * f);
            m->Append(shapes::Cylinder(r, height * 0.42f, 8, needles, 0), shapes::Place({0, base, 0}));
            // Snow lying on each tier.
            m->Append(shapes::Cylinder(r * 0.62f, height * 0.17f, 8, snow, 0),
                      shapes::Place({0, base + height * 0.27f, 0}));
        }
    }
    m->name = far ? "snow_pine_far" : "snow_pine";
    m->RecalculateNormals();
    return m;
}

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
    map.scene = "Level6";
    map.setupScript = "Level_Controller_Snow";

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

    RockDef rocks{.name = "Rock",
                  .seed = 19,
                  .count = 36,
                  .centre = {30, 70},
                  .size = {420, 360},
                  .stone = Color::Rgb(98, 100, 108),
                  .cap = Color::Rgb(236, 240, 246),
                  .capped = true,
                  .impactSound = "impact_snow",
                  .clearing = {.side = 30, .back = 32, .front = 27, .water = 4}};
    map.rocks = {rocks};

    map.stands = {{"stagcampoint", kStagStand, 0}, {"WolfCamPoint", kWolfStand, 28}};

    const PaceDef stagPace{.moveSpeed = 1.6f, .runSpeed = 9};
    for (size_t i = 0; i < std::size(kStags); ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        map.animals.push_back(Herded("Stag" + std::to_string(i + 1), "Stag_Controller_Snow", AnimalKind::Stag,
                                     kStags[i], Flight(kStags[i].centre, side), stagPace));
    }
    const PaceDef wolfPace{.moveSpeed = 2.2f, .runSpeed = 6.5f};
    for (size_t i = 0; i < std::size(kWolves); ++i)
        map.animals.push_back(Herded("Wolf" + std::to_string(i + 1), "Wolf_Controller", AnimalKind::Wolf,
                                     kWolves[i], Charge(kWolves[i].centre, kWolfStand, i % 2 ? 1.f : -1.f),
                                     wolfPace));

    map.ambience = {{.name = "WindAmbience", .clip = "wind_ambience", .volume = 0.5f}};
    return map;
}

}  // namespace rl::content
