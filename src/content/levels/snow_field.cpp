/*
 * Shapes the snow map's heights from noise and builds the scene on them. HeightAt depends on
 * position alone; SnowFieldHeights samples it into a grid, and trees and rocks then read that
 * grid, not the function, so they sit on the same heights the terrain uses. BuildSnowField
 * therefore makes the field before anything that stands on it, and hands the same shared field to
 * the terrain and to its caller. Forest and Rocks try random places and drop those on the lake or
 * near the stands.
 */
#include "content/levels/snow_field.h"

#include <random>

#include "content/menus/paint.h"
#include "content/menus/scene_parts.h"
#include "content/menus/shapes.h"
#include "content/sounds/sounds.h"
#include "mission/hit_receivers.h"
#include "platform/collider.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/runtime.h"
#include "platform/terrain.h"

namespace rl::content {

namespace {

constexpr float kFieldSize = 900;
constexpr int kResolution = 193;

// Eases from 0 at edge0 to 1 at edge1 and holds those values outside. The edges may run downwards
// but must differ: Smooth(15, -45, y) is 0 at y = 15, 0.5 at -15 and 1 at -45, which makes the
// ridge rise southwards.
float Smooth(float edge0, float edge1, float v) {
    const float t = math::Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

float HeightAt(Vec2 p) {
    const float n = paint::Fbm(p * 0.008f + Vec2(13), 4, 21);
    const float fine = paint::Fbm(p * 0.03f, 3, 5);
    float h = 3 + 9 * n + 1.5f * fine;
    // The hunters' ridge along the south of the field, with the valley opening to the north.
    h += 15 * Smooth(15, -45, p.y) * (0.8f + 0.4f * n);
    // A bowl of high ground all round, rising to snowy peaks.
    const float r = glm::length(p - Vec2(20, 70));
    // The bowl starts 230 from its centre and is complete at 420. At 325 with n = 0.5 it adds 150
    // * 0.5 * 1 = 75. Its centre (20, 70) is also the middle of the grid set in SnowFieldHeights,
    // so move both together.
    h += 150 * Smooth(230, 420, r) * (0.55f + 0.9f * n);
    // The frozen valley floor.
    const float lake = glm::length(p - kFrozenLakeCentre);
    const float shore = Smooth(kFrozenLakeRadius + 22, kFrozenLakeRadius - 4, lake);
    // Blended last so that the lake overrides ridge, bowl and noise alike. Within 44 of its centre
    // the bed is flat at 0.8, which is 0.4 under the ice; beyond 70 the land is untouched.
    return h * (1 - shore) + (kIceHeight - 0.4f) * shore;
}

MeshPtr SnowPine(float height, bool far) {
    auto m = std::make_shared<Mesh>();
    const Color bark = Color::Rgb(64, 48, 36);
    const Color needles = Color::Rgb(30, 56, 44);
    const Color snow = Color::Rgb(232, 238, 246);
    // The far tree is two pieces against seven for the near one, with fewer sides, but keeps a
    // similar height and width so that the swap shows little.
    if (far) {
        m->Append(shapes::Cylinder(height * 0.3f, height * 0.92f, 5, needles, 0),
                  shapes::Place({0, height * 0.1f, 0}));
        m->Append(shapes::Cylinder(height * 0.2f, height * 0.35f, 5, snow, 0),
                  shapes::Place({0, height * 0.66f, 0}));
    } else {
        m->Append(shapes::Cylinder(height * 0.035f, height * 0.3f, 5, bark));
        for (int i = 0; i < 3; ++i) {
            const float f = static_cast<float>(i);
            // Tiers start 0.26 of the height apart but are 0.42 tall, so each overlaps the one
            // below and no gap shows. For a height of 13 the radii are 3.51, 2.73 and 1.95.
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

void Sky(Runtime& rt) {
    RenderSettings& rs = rt.Get<RenderSettings>();
    rs.skybox = SkyMaterial::Day();
    rs.skybox.SetColor("_SkyColor", Color::Rgb(112, 140, 178));
    rs.skybox.SetColor("_HorizonColor", Color::Rgb(214, 224, 236));
    rs.skybox.SetColor("_GroundColor", Color::Rgb(200, 208, 220));
    rs.skybox.SetColor("_SunColor", Color::Rgb(255, 246, 226));
    rs.skybox.SetFloat("_SunSize", 2.5f);
    // This points up towards the sun, while the vector given to Sun below points down along the
    // light. Change them together, or the shading will disagree with the disc in the sky.
    rs.skybox.sunDirection = math::Normalized(Vec3(0.4f, 0.22f, 0.9f));
    rs.fog = true;
    rs.fogMode = FogMode::Linear;
    // Close to the horizon colour, so distant hills melt into the sky. With linear fog the blend
    // is half done at 380.
    rs.fogColor = Color::Rgb(206, 216, 230);
    rs.fogStartDistance = 140;
    rs.fogEndDistance = 620;
    Sun(rt, Vec3(-0.5f, -0.4f, -0.75f), Color::Rgb(255, 240, 220), 1.0f, Color::Rgb(120, 132, 160));
}

void Forest(Runtime& rt, const HeightField& field) {
    GameObject& woods = rt.CreateObject("PineForest");
    InstancedRenderer& trees = woods.AddComponent<InstancedRenderer>();
    trees.mesh = SnowPine(13, false);
    trees.farMesh = SnowPine(13, true);
    trees.farDistance = 110;
    std::mt19937 rng(61);
    const auto u = [](std::mt19937& g) { return Random::Unit(g); };
    // Both limits matter: the tree count stops a dense forest, and the cap on tries ends the loop
    // when most places are rejected.
    for (int i = 0; i < 5000 && trees.instances.size() < 520; ++i) {
        const Vec2 p{(u(rng) - 0.5f) * 700, (u(rng) - 0.5f) * 700 + 60};
        // Woods gather in belts: a noise threshold makes clearings and stands, not an even spread.
        const float belt = paint::Fbm(p * 0.012f, 3, 77);
        if (belt < 0.52f) continue;
        // The meadow the hunters look over stays open, and the ice has no trees.
        const bool meadow = p.x > -100 && p.x < 200 && p.y > -25 && p.y < 175;
        // Inside the meadow the threshold rises from 0.52 to 0.68. A place with a belt value of
        // 0.6 grows a tree elsewhere but not here, and only the densest belts reach in.
        if (meadow && belt < 0.68f) continue;
        if (glm::length(p - kFrozenLakeCentre) < kFrozenLakeRadius + 8) continue;
        // The ridge the hunters stand on stays open around both stands and along their views.
        if (p.y < 5 && p.y > -60 && p.x > -40 && p.x < 120) continue;
        const float h = field.SampleHeight(p.x, p.y);
        // Leaves the upper slopes of the surrounding peaks bare.
        if (h > 95) continue;
        const float s = 0.7f + u(rng) * 0.7f;
        // Sunk 0.4 so the foot of the trunk does not hang in the air on the downhill side.
        trees.instances.push_back(shapes::Place({p.x, h - 0.4f, p.y}, {0, u(rng) * 360, 0}, Vec3(s)));
    }
    trees.MarkChanged();
}

void Rocks(Runtime& rt, const HeightField& field) {
    std::mt19937 rng(19);
    const auto u = [](std::mt19937& g) { return Random::Unit(g); };
    const Color stone = Color::Rgb(98, 100, 108);
    const Color snow = Color::Rgb(236, 240, 246);
    // These are 36 tries, not 36 rocks. A rejected place leaves a gap in the numbers used for the
    // object names.
    for (int i = 0; i < 36; ++i) {
        const Vec2 p{(u(rng) - 0.5f) * 420 + 30, (u(rng) - 0.5f) * 360 + 70};
        if (glm::length(p - kFrozenLakeCentre) < kFrozenLakeRadius + 4) continue;
        if (p.y < -5 && p.y > -60 && p.x > -20 && p.x < 100) continue;  // not on the stands
        // Multiplying two draws favours small rocks: sizes run from 1.2 to 6.2 but average about
        // 2.45.
        const float size = 1.2f + u(rng) * u(rng) * 5;
        Mesh m;
        // Drawn one by one: the order in which a call's arguments are worked out differs between compilers.
        const Vec3 tilt{u(rng) * 20, u(rng) * 360, 0};
        const float height = 0.7f + u(rng) * 0.3f;
        m.Append(shapes::Sphere(1, 5, 7, stone), shapes::Place(Vec3(0), tilt, {1.2f, height, 1.0f}));
        // The snow cap is a flattened sphere reaching 0.8 at its top, so it covers a low stone,
        // while a tall one can poke through.
        m.Append(shapes::Sphere(1, 4, 7, snow), shapes::Place({0, 0.45f, 0}, Vec3(0), {1.05f, 0.35f, 0.9f}));
        auto mesh = std::make_shared<Mesh>(std::move(m));
        mesh->RecalculateNormals();
        GameObject& rock = rt.CreateObject("Rock" + std::to_string(i + 1));
        rock.transform().SetPosition({p.x, field.SampleHeight(p.x, p.y) - size * 0.2f, p.y});
        // The mesh is built at about unit size, and this scale gives the rock its real size.
        rock.transform().localScale = Vec3(size);
        rock.AddComponent<MeshRenderer>(mesh, Material{});
        rock.AddComponent<SphereCollider>().radius = 0.9f;
        rock.AddComponent<Hit_Normal>().Sounds = {Sound("impact_snow")};
    }
}

}  // namespace

std::shared_ptr<HeightField> SnowFieldHeights() {
    auto field = std::make_shared<HeightField>();
    field->resolution = kResolution;
    field->size = kFieldSize;
    // The corner with the lowest x and z, here (-430, -380), from which the samples count upwards.
    field->origin = {-kFieldSize / 2 + 20, 0, -kFieldSize / 2 + 70};
    field->heights.resize(static_cast<size_t>(kResolution * kResolution));
    for (int z = 0; z < kResolution; ++z)
        for (int x = 0; x < kResolution; ++x) {
            const Vec2 p(field->origin.x + static_cast<float>(x) * field->spacing(),
                         field->origin.z + static_cast<float>(z) * field->spacing());
            // Rows follow z and x runs fastest, so the sample at x = 2, z = 1 is number 195.
            field->heights[static_cast<size_t>(z * kResolution + x)] = HeightAt(p);
        }
    return field;
}

std::shared_ptr<HeightField> BuildSnowField(Runtime& rt) {
    Sky(rt);
    auto field = SnowFieldHeights();
    GameObject& ground = rt.CreateObject("Terrain");
    Terrain& terrain = ground.AddComponent<Terrain>();
    terrain.data = field;
    TerrainRenderer& tr = ground.AddComponent<TerrainRenderer>(field);
    // Blue-grey snow in the hollows, brighter on the ridges, wind-bared rock on the steeps.
    tr.SetBands({{0, Color::Rgb(186, 198, 216)},
                 {10, Color::Rgb(212, 220, 232)},
                 {25, Color::Rgb(232, 236, 244)},
                 {90, Color::Rgb(222, 228, 240)},
                 {150, Color::Rgb(246, 248, 252)}},
                Color::Rgb(112, 114, 126), 32);

    // The disc reaches 6 beyond the lake's radius, where the bank has begun to climb. If the land
    // there would be 10 high, the blended ground at the rim is about 3.8, well above the ice at
    // 1.2, so the edge is buried.
    GameObject& ice = rt.CreateObject("FrozenLake");
    ice.transform().SetPosition({kFrozenLakeCentre.x, kIceHeight, kFrozenLakeCentre.y});
    ice.AddComponent<MeshRenderer>(
        std::make_shared<Mesh>(shapes::Disc(kFrozenLakeRadius + 6, 40, Color::Rgb(178, 204, 226))),
        Material{});

    Forest(rt, *field);
    Rocks(rt, *field);
    return field;
}

}  // namespace rl::content
