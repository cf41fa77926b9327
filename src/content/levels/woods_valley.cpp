/*
 * Shapes, colours and furnishes the wooded valley. FloorX is the spine: the stream's path winds
 * along it and the land rises with distance from it. Height, Ground, Woods and Rocks all draw on
 * that path, so the bed, muddy banks, birches and stream stones line up. Height and Ground work
 * from position alone, while BuildScenery lays the stream, trees, stones and grass on a
 * HeightField it is given, which must already hold the finished heights because they are sampled
 * during placing. Noise and random seeds are fixed, so the layout repeats.
 */
#include "content/levels/woods_valley.h"

#include <cmath>
#include <random>
#include <vector>

#include "content/kit/shapes.h"
#include "content/levels/flora.h"
#include "content/levels/ribbon.h"
#include "content/levels/rocks.h"
#include "content/menus/paint.h"
#include "content/menus/scene_parts.h"
#include "content/sounds/sound_names.h"
#include "platform/audio/audio.h"
#include "platform/core/runtime.h"
#include "platform/render/render.h"
#include "platform/render/terrain.h"

namespace rl::content::woods {

namespace {

constexpr Vec3 kOrigin{kFieldCentre.x - kFieldSize / 2, 0, kFieldCentre.y - kFieldSize / 2};

// The valley floor winds north; the stream keeps to it.
float FloorX(float z) {
    return -10 + 28 * std::sin(z * 0.0085f);
}

// Built once, on the first call, then shared by the heights, the colours, the water ribbon and the
// stones. Control points run from z = -340 in steps of 40 to z = 100, the last one short of the
// pond's south edge at 120.
const std::vector<Vec2>& StreamPath() {
    static const std::vector<Vec2> path = [] {
        std::vector<Vec2> controls;
        for (float z = -340; z < kPondCentre.y - kPondRadius; z += 40)
            controls.push_back({FloorX(z) + 6 * std::sin(z * 0.05f), z});
        // Ends the path at z = 135, 15 inside the pond's edge, so the stream runs into the water
        // with no gap at the shore.
        controls.push_back(kPondCentre - Vec2(0, kPondRadius * 0.5f));
        return SmoothPath(controls, 2.5f);
    }();
    return path;
}

struct Rise {
    Vec2 at;
    float radius, height;
};
// Rocky knolls: the stands on three of them, and bare crags on the flanks.
constexpr std::array<Rise, 9> kRises{{
    {kBoarStand, 16, 6},
    {kEagleStand, 12, 4},
    {kEagleStand2, 14, 5},
    {{-72, -22}, 14, 9},
    {{84, 38}, 16, 11},
    {{-62, 124}, 14, 8},
    {{112, -44}, 15, 10},
    {{-126, -150}, 18, 12},
    {{64, 236}, 16, 9},
}};

}  // namespace

float StreamDistance(Vec2 p) {
    if (std::abs(p.x - FloorX(p.y)) > 40) return 40;  // short-cut far from the valley floor
    return DistanceToPath(StreamPath(), p);
}

float Height(Vec2 p) {
    const float n = paint::Fbm(p * 0.006f + Vec2(4), 4, 33);
    const float fine = paint::Fbm(p * 0.035f, 3, 8);
    const float side = std::abs(p.x - FloorX(p.y));
    // Valley walls, steeper where the noise says so, onto rolling upland.
    float h = 3 + 34 * math::SmoothStep(10, 125, side) * (0.75f + 0.5f * n);
    h += (8 * n + 2.5f * fine) * math::SmoothStep(15, 90, side);
    // Hills all round close the view.
    const float r = glm::length(p - Vec2(10, 60));
    h += 95 * math::SmoothStep(260, 400, r) * (0.5f + 0.8f * n);
    for (const Rise& k : kRises) {
        const float d = glm::length(p - k.at) / k.radius;
        const float crag = 0.75f + 0.5f * paint::Noise(p * 0.25f, 91);
        // The knoll falls off as a bell: full height at its centre and about a fifth of it
        // (exp(-1.6) = 0.20) at `radius`, so its foot reaches a little beyond that.
        h += k.height * std::exp(-d * d * 1.6f) * crag;
    }
    // The stream's bed and the pond's basin.
    const float ds = StreamDistance(p);
    h -= 1.6f * math::SmoothStep(7, 2, ds);
    const float dp = glm::length(p - kPondCentre);
    const float shore = math::SmoothStep(kPondRadius + 14, kPondRadius - 6, dp);
    // The basin replaces the height instead of lowering it, so it must come last. Within 24 of the
    // pond's centre the ground is flat at 2.2 - 1.4 = 0.8, and past 44 the land is untouched.
    return h * (1 - shore) + (kPondWater - 1.4f) * shore;
}

Color Ground(Vec3 p, float slope) {
    const Vec2 g{p.x, p.z};
    const float n = paint::Fbm(g * 0.02f, 3, 17);
    // The same noise, with the same scale and seed, decides where Woods plants. Change both
    // together, or the leaf-litter no longer lies under the trees.
    const float wood = paint::Fbm(g * 0.012f, 3, 5);
    // Lush grass on the valley floor, darker leaf-litter under the woods, grey rock on crags.
    Color c = paint::Mix(Color::Rgb(92, 136, 56), Color::Rgb(118, 150, 64), n);
    c = paint::Mix(c, Color::Rgb(70, 88, 44),
                   math::SmoothStep(0.45f, 0.62f, wood) * math::SmoothStep(8, 30, p.y));
    c = paint::Mix(c, Color::Rgb(96, 84, 60), math::SmoothStep(5, 1.5f, StreamDistance(g)));
    c = paint::Mix(c, Color::Rgb(120, 118, 108), math::SmoothStep(28, 40, slope));
    c = paint::Mix(c, Color::Rgb(104, 118, 90), math::SmoothStep(60, 110, p.y));
    return c;
}

LookDef Day() {
    LookDef look;
    look.sky = SkyMaterial::Day();
    look.sky.SetColor("_SkyColor", Color::Rgb(62, 118, 196));
    look.sky.SetColor("_HorizonColor", Color::Rgb(196, 214, 226));
    look.sky.SetColor("_GroundColor", Color::Rgb(120, 140, 110));
    look.sky.SetColor("_SunColor", Color::Rgb(255, 248, 222));
    look.sky.SetFloat("_SunSize", 2.2f);
    // The exact opposite of the light's direction below, so the sun's disc stands where the light
    // comes from. Turn one and the other must follow.
    look.sky.sunDirection = math::Normalized(Vec3(-0.45f, 0.55f, -0.7f));
    look.fog = {.on = true, .color = Color::Rgb(176, 196, 204), .start = 170, .end = 720};
    look.sun = {.direction = math::Normalized(Vec3(0.45f, -0.55f, 0.7f)),
                .color = Color::Rgb(255, 244, 214),
                .intensity = 1.05f};
    look.ambient = Color::Rgb(104, 120, 110);
    return look;
}

namespace {

// The stream down the valley floor; the pond it feeds is the map's water.
void Stream(Runtime& rt, const HeightField& field) {
    static const RibbonStop kWater[] = {
        {-1, Color::Rgb(60, 104, 120)}, {0, Color::Rgb(74, 124, 140)}, {1, Color::Rgb(60, 104, 120)}};
    GameObject& stream = rt.CreateObject("Stream");
    stream.AddComponent<MeshRenderer>(Ribbon(field, StreamPath(), kStreamHalfWidth, kWater, 1.0f, true),
                                      Material{});
}

bool InClearing(Vec2 p, float margin) {
    for (const Clearing& c : kClearings) {
        if (glm::length(p - c.centre) < c.radius + margin) return true;
        const Vec2 s[2] = {c.seenFrom, c.centre};
        // Keeps a lane open from the stand to the clearing. A radius of 22 with a margin of 4
        // clears 13.9 to either side of the line.
        if (DistanceToPath(s, p) < c.radius * 0.45f + margin) return true;
    }
    for (Vec2 stand : {kWolfStand, kBoarStand, kEagleStand, kEagleStand2})
        if (glm::length(p - stand) < 16 + margin) return true;
    return false;
}

void Woods(Runtime& rt, const HeightField& field) {
    const Foliage oak{Color::Rgb(38, 66, 26), Color::Rgb(82, 124, 46)};
    const Foliage birch{Color::Rgb(70, 96, 34), Color::Rgb(150, 176, 74)};
    const Foliage spruce{Color::Rgb(18, 38, 28), Color::Rgb(40, 78, 52)};
    struct Kind {
        const char* name;
        MeshPtr near, far;
        InstancedRenderer* r = nullptr;
    };
    Kind kinds[3] = {{"Oaks", OakTree(14, oak, false), OakTree(14, oak, true)},
                     {"Birches", BirchTree(13, birch, false), BirchTree(13, birch, true)},
                     {"Spruces", SpruceTree(17, spruce, false), SpruceTree(17, spruce, true)}};
    for (Kind& k : kinds) {
        GameObject& o = rt.CreateObject(k.name);
        k.r = &o.AddComponent<InstancedRenderer>();
        k.r->mesh = k.near;
        k.r->farMesh = k.far;
        k.r->farDistance = 90;
    }
    std::mt19937 rng(404);
    std::uniform_real_distribution<float> u(0, 1);
    // Up to 9000 spots are tried and planting stops at 1100 trees. A refused spot has used two
    // random draws and a planted one five, so changing a test moves the trees that come after it.
    for (int i = 0; i < 9000; ++i) {
        const Vec2 p{kOrigin.x + 30 + u(rng) * (kFieldSize - 60),
                     kOrigin.z + 30 + u(rng) * (kFieldSize - 60)};
        const float wood = paint::Fbm(p * 0.012f, 3, 5);
        const float h = field.SampleHeight(p.x, p.y);
        // Woods thicken up the flanks; the floor keeps meadows and the crags stay bare.
        const float want = 0.42f + 0.08f * math::SmoothStep(20, 4, h);
        if (wood < want || h > 120) continue;
        // Refuses slopes steeper than about 35 degrees, whose normal has a y below 0.82.
        if (field.NormalAt(p.x, p.y).y < 0.82f) continue;
        const float ds = StreamDistance(p);
        if (ds < 7 || glm::length(p - kPondCentre) < kPondRadius + 6) continue;
        if (InClearing(p, 4)) continue;
        bool onRock = false;
        // This matters for the bare crags; at the stands InClearing already keeps a wider circle
        // of 20 free.
        for (const Rise& k : kRises) onRock |= glm::length(p - k.at) < k.radius * 0.8f;
        if (onRock) continue;
        // Birches by the water, spruce on the high ground, oak between.
        const float pick = u(rng);
        // The spruce line is blurred by the same draw: at height 30 a pick of 0.3 gives spruce (30
        // > 29), while 0.5 gives oak (30 < 31).
        const int kind = (ds < 30 && pick < 0.6f) ? 1 : (h > 26 + 10 * pick ? 2 : (pick < 0.12f ? 1 : 0));
        const float s = 0.75f + u(rng) * 0.6f;
        kinds[kind].r->instances.push_back(
            shapes::Place({p.x, h - 0.3f, p.y}, {0, u(rng) * 360, 0}, Vec3(s)));
        if (kinds[0].r->instances.size() + kinds[1].r->instances.size() + kinds[2].r->instances.size() >=
            1100)
            break;
    }
    for (Kind& k : kinds) k.r->MarkChanged();
}

void Rocks(Runtime& rt, const HeightField& field) {
    std::vector<Stone> stones;
    int seed = 5;
    for (const Rise& k : kRises) {
        const bool stand = k.at == kBoarStand || k.at == kEagleStand || k.at == kEagleStand2;
        // A stand's knoll keeps its top clear for the hunter: its stones ring the foot.
        for (Stone s : Outcrop(k.at, k.radius * 0.9f, stand ? 7 : 11, stand ? 3.5f : 7.f, seed++)) {
            // Stones within 7 of the stand move out to 8 in their own direction. The small offset
            // gives a stone lying exactly on the centre a direction, since a zero vector can't be
            // normalized.
            if (stand && glm::length(s.at - k.at) < 7)
                s.at = k.at + glm::normalize(s.at - k.at + Vec2(0.01f)) * 8.f;
            stones.push_back(s);
        }
    }
    // Field stones along the stream.
    const auto& path = StreamPath();
    // Indices 8, 31, 54 give i / 23 = 0, 1, 2, so the stones alternate between the west and east
    // sides.
    for (size_t i = 8; i < path.size(); i += 23) {
        const float side = (i / 23) % 2 ? 1.f : -1.f;
        stones.push_back({path[i] + Vec2(side * 6, 0), 1.2f + 0.2f * static_cast<float>(i % 4),
                          37.f * static_cast<float>(i), 8});
    }
    PlaceStones(rt, "Outcrops", field, stones, Color::Rgb(128, 124, 116), Color::Rgb(110, 122, 80),
                sound::kImpactGround);
}

}  // namespace

void BuildScenery(Runtime& rt, const HeightField& field) {
    Stream(rt, field);
    Woods(rt, field);
    Rocks(rt, field);
    PlaceTufts(rt, "Grass", field, {kWolfStand, kBoarStand, kEagleStand, kEagleStand2}, 40, 700,
               Color::Rgb(60, 92, 36), Color::Rgb(150, 178, 80));
}

}  // namespace rl::content::woods
