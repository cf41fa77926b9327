/*
 * Lays out farmland: the height and colour of the ground, the crop of each field, the daylight
 * look, and a track with its fence, farm buildings and hay bales. The functions of a place share
 * one turned grid of fields and one track path, so height, colour and the drawn track agree
 * without passing anything between them. Colour goes from a place through the grid to its crop,
 * and the track, height and slope are then blended over it. The track and the farmstead stand
 * their objects on a sampled height field, so the ground's heights must exist before they are
 * laid.
 */
#include "content/maps/meadow/farm_meadow.h"

#include <cmath>
#include <random>
#include <vector>

#include "content/kit/paint.h"
#include "content/kit/plants.h"
#include "content/kit/ribbon.h"
#include "content/kit/rocks.h"
#include "content/kit/shapes.h"
#include "content/menus/scene_parts.h"
#include "content/sounds/sound_names.h"
#include "content/sounds/sounds.h"
#include "mission/hit_receivers.h"
#include "platform/audio/audio.h"
#include "platform/core/runtime.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"
#include "platform/render/terrain.h"

namespace rl::content::meadow {

namespace {

// Undoes `FromGrid` by turning through the opposite angle. The two must keep the same angle, or
// crops would part from anything placed through the grid.
Vec2 ToGrid(Vec2 p) {
    const float r = -kGridTurn * math::kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// Smoothed once, on the first call, and shared afterwards by the sunken ground, its colour, the
// ribbon and the fence, so moving a control point moves them all together. The last control hangs
// on `kBarn`, 8 units less in x and 26 less in z, so the track follows the barn if that moves.
const std::vector<Vec2>& TrackPath() {
    static const std::vector<Vec2> path = [] {
        const Vec2 controls[] = {{40, -440}, {62, -300}, {90, -170}, {118, -60},         {134, 18},
                                 {158, 110}, {196, 210}, {232, 292}, kBarn - Vec2(8, 26)};
        return SmoothPath(controls, 3);
    }();
    return path;
}

}  // namespace

// Turns a grid place about the origin onto the ground plane: (1, 0) on the grid becomes (cos, sin)
// of `kGridTurn`.
Vec2 FromGrid(Vec2 q) {
    const float r = kGridTurn * math::kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * q.x - s * q.y, s * q.x + c * q.y};
}

// Far to either side the walk along the path is skipped and a flat 80 is returned. Height and
// colour here fade the track out by 5 units, so for them 80 simply means no track; a caller with a
// wider reach would see the step at the two limits.
float TrackDistance(Vec2 p) {
    if (p.x < -60 || p.x > 330) return 80;
    return DistanceToPath(TrackPath(), p);
}

Crop CropAt(Vec2 p) {
    const Vec2 q = ToGrid(p);
    // Floor, not a plain cast, keeps the fields on both sides of zero apart: half a cell below
    // zero gives -1, where a cast would give 0 and make one field of double width.
    const int cx = static_cast<int>(std::floor(q.x / kFieldCell.x)),
              cz = static_cast<int>(std::floor(q.y / kFieldCell.y));
    // The hunter's pastures come before the noise, so the field that holds a pasture's centre is
    // grass whatever its draw. Only that one field is settled here; a pasture that spills over its
    // edge meets whatever crop the neighbour drew.
    for (const Pasture& s : kPastures) {
        const Vec2 g = ToGrid(s.centre);
        if (static_cast<int>(std::floor(g.x / kFieldCell.x)) == cx &&
            static_cast<int>(std::floor(g.y / kFieldCell.y)) == cz)
            return Crop::Pasture;
    }
    // The noise is read at one point per field, not at `p`, so a whole field shares one crop and
    // every call agrees on it.
    const float h =
        paint::Noise(Vec2(static_cast<float>(cx) * 7.3f + 0.5f, static_cast<float>(cz) * 5.1f + 0.5f), 71);
    // The limits must rise down the list, since the first one passed decides: 0.5 fails 0.42 but
    // is under 0.6, so it gives hay.
    if (h < 0.42f) return Crop::Pasture;
    if (h < 0.6f) return Crop::Hay;
    if (h < 0.74f) return Crop::Stubble;
    if (h < 0.84f) return Crop::Rape;
    return Crop::Plough;
}

// Each pasture gets a glade with an open sight line from its stand, and `margin` widens both. For
// a radius of 40 and a margin of 5, the glade reaches 45 and the line stays open 25 to either
// side.
std::vector<GladeDef> PastureGlades(float margin) {
    std::vector<GladeDef> out;
    for (const Pasture& s : kPastures)
        out.push_back({.centre = s.centre,
                       .radius = s.radius + margin,
                       .seenFrom = s.seenFrom,
                       .sightWidth = s.radius * 0.5f + margin});
    // The stands get a plain circle: `ragged` and `sightWidth` stay 0, so `InGlade` tests the
    // radius alone.
    for (Vec2 stand : {kStagStand, kStagStand2, kRabbitStand, kRabbitStand2})
        out.push_back({.centre = stand, .radius = 14 + margin});
    return out;
}

float Height(Vec2 p) {
    const float n = paint::Fbm(p * 0.0045f + Vec2(9), 4, 52);
    const float fine = paint::Fbm(p * 0.02f, 3, 6);
    float h = 4 + 9 * n + 1.5f * fine;
    // A low rise under each stand, so the hunter sees over the grass to his pasture.
    for (Vec2 s : {kStagStand, kStagStand2, kRabbitStand, kRabbitStand2}) {
        // The rise falls off as a bell: 4 units at the stand, about 1.5 at 26 units away and under
        // 0.1 at 52. Stands close together add their rises.
        const float d = glm::length(p - s) / 26;
        h += 4 * std::exp(-d * d);
    }
    // Downs all round the farmland, blue in the distance.
    const float r = glm::length(p - Vec2(0, 80));
    // Nothing is added within 360 units of the middle and the full rise comes at 500. The broad
    // noise makes the crest uneven: at `n` = 0.5 the factor is 0.9, so the downs gain 63.
    h += 70 * math::SmoothStep(360, 500, r) * (0.45f + 0.9f * n);
    // The track lies a little sunk in its ruts.
    h -= 0.25f * math::SmoothStep(5, 2, TrackDistance(p));
    return h;
}

// The blends go on in order, each over the last, so the later ones win: a slope of 42 degrees or
// more hides crop and track alike.
Color Ground(Vec3 p, float slope) {
    const Vec2 g{p.x, p.z};
    const float n = paint::Fbm(g * 0.03f, 3, 23);
    Color c;
    switch (CropAt(g)) {
        case Crop::Pasture:
            c = paint::Mix(Color::Rgb(104, 152, 58), Color::Rgb(128, 168, 66), n);
            break;
        case Crop::Hay:
            c = paint::Mix(Color::Rgb(150, 166, 72), Color::Rgb(172, 176, 84), n);
            break;
        case Crop::Stubble:
            c = paint::Mix(Color::Rgb(198, 176, 104), Color::Rgb(214, 192, 120), n);
            break;
        case Crop::Rape:
            c = paint::Mix(Color::Rgb(214, 204, 64), Color::Rgb(228, 214, 82), n);
            break;
        case Crop::Plough:
            c = paint::Mix(Color::Rgb(118, 92, 64), Color::Rgb(136, 106, 74), n);
            break;
    }
    // Field margins darken toward the hedges.
    const Vec2 q = ToGrid(g);
    const float mx = std::abs(std::remainder(q.x, kFieldCell.x)),
                mz = std::abs(std::remainder(q.y, kFieldCell.y));
    c = paint::Mix(paint::Mix(Color::Rgb(96, 130, 56), c, 0.4f), c,
                   math::SmoothStep(1, 6, std::min(kFieldCell.x * 0.5f - mx, kFieldCell.y * 0.5f - mz)));
    // Bare earth is full within 2.5 units of the path and gone by 5, the same outer edge at which
    // `Height` stops sinking the ground.
    c = paint::Mix(c, Color::Rgb(150, 126, 90), math::SmoothStep(5, 2.5f, TrackDistance(g)));
    c = paint::Mix(c, Color::Rgb(112, 140, 104), math::SmoothStep(30, 70, p.y));
    // Halfway between the limits, at 36 degrees, the colour is an even mix.
    c = paint::Mix(c, Color::Rgb(120, 116, 100), math::SmoothStep(30, 42, slope));
    return c;
}

LookDef Day() {
    LookDef look;
    look.sky = SkyMaterial::Day();
    look.sky.SetColor("_SkyColor", Color::Rgb(104, 160, 226));
    look.sky.SetColor("_HorizonColor", Color::Rgb(232, 236, 224));
    look.sky.SetColor("_GroundColor", Color::Rgb(170, 170, 130));
    look.sky.SetColor("_SunColor", Color::Rgb(255, 240, 204));
    look.sky.SetFloat("_SunSize", 2.8f);
    // This points towards the sun, while the light's direction below points away from it. Change
    // both together, or shading will disagree with the sun in the sky.
    look.sky.sunDirection = math::Normalized(Vec3(0.6f, 0.38f, 0.5f));
    look.fog = {.on = true, .color = Color::Rgb(216, 224, 222), .start = 260, .end = 900};
    look.sun = {.direction = math::Normalized(Vec3(-0.6f, -0.38f, -0.5f)),
                .color = Color::Rgb(255, 238, 200),
                .intensity = 1.1f};
    look.ambient = Color::Rgb(132, 132, 112);
    return look;
}

void Track(Runtime& rt, const HeightField& field) {
    // Two bare ruts with grass down the middle.
    static const RibbonStop kRuts[] = {{-1, Color::Rgb(132, 150, 80)},     {-0.75f, Color::Rgb(150, 124, 86)},
                                       {-0.45f, Color::Rgb(128, 104, 72)}, {-0.2f, Color::Rgb(126, 150, 72)},
                                       {0.2f, Color::Rgb(126, 150, 72)},   {0.45f, Color::Rgb(128, 104, 72)},
                                       {0.75f, Color::Rgb(150, 124, 86)},  {1, Color::Rgb(132, 150, 80)}};
    rt.CreateObject("FarmTrack")
        .AddComponent<MeshRenderer>(Ribbon(field, TrackPath(), 3.2f, kRuts, 0.12f, false), Material{});
    // A post-and-rail fence along its east side, one bay between each pair of posts.
    Mesh bay;
    const Color wood = Color::Rgb(112, 88, 62);
    // The post stands at the bay's origin with its foot at 0, and the rails run along x from -0.05
    // to 4.05. Placing a bay therefore means setting its post and turning x along the track.
    bay.Append(shapes::Box({0.22f, 1.4f, 0.22f}, wood), shapes::Place({0, 0.7f, 0}));
    bay.Append(shapes::Box({4.1f, 0.14f, 0.08f}, wood), shapes::Place({2, 1.1f, 0}));
    bay.Append(shapes::Box({4.1f, 0.14f, 0.08f}, wood), shapes::Place({2, 0.6f, 0}));
    auto bayMesh = std::make_shared<Mesh>(std::move(bay));
    bayMesh->name = "fence_bay";
    auto& fence = rt.CreateObject("TrackFence").AddComponent<InstancedRenderer>();
    fence.mesh = bayMesh;
    fence.farDistance = 0;
    fence.cullDistance = 220;
    // With no margin, the fence breaks only at the glades themselves and their sight lines,
    // leaving the hunter's view into each pasture open.
    const std::vector<GladeDef> pastures = PastureGlades(0);
    const auto& path = TrackPath();
    float run = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        run += glm::length(path[i] - path[i - 1]);
        // Posts stand only on points of the path, at the first one 4 units or more past the last.
        // The count restarts before the checks below, so a bay they reject leaves a gap and does
        // not shift to the next point.
        if (run < 4) continue;
        run = 0;
        // The direction is taken across both neighbours, which evens out bends; the `min` keeps
        // the last point from reading past the end.
        const Vec2 d = glm::normalize(path[std::min(i + 1, path.size() - 1)] - path[i - 1]);
        // For a track heading (0, 1) the offset is (4.8, 0), to the east, and the yaw below is
        // -90, which turns the bay's x along the track.
        const Vec2 at = path[i] + Vec2(d.y, -d.x) * 4.8f;
        if (InGlade(at, pastures) || glm::length(at - kBarn) < 40) continue;
        const float yaw = std::atan2(-d.y, d.x) * math::kRad2Deg;
        fence.instances.push_back(
            shapes::Place({at.x, field.SampleHeight(at.x, at.y) - 0.1f, at.y}, {0, yaw, 0}));
    }
    fence.MarkChanged();
}

namespace {

// A pitched roof over `size` (x wide, z long), ridge along z, with its gable ends.
Mesh Roof(Vec3 size, float rise, Color c) {
    Mesh m;
    // Wound to face away from `inside`, as the engine's front faces are.
    auto tri = [&m](Vec3 a, Vec3 b, Vec3 d, Vec3 inside, Color col) {
        // A cross product pointing back towards `inside` means the corners run the wrong way, and
        // swapping two of them turns the face. Callers can thus list corners in any order,
        // provided `inside` lies behind the face.
        if (glm::dot(glm::cross(b - a, d - a), (a + b + d) / 3.f - inside) < 0) std::swap(b, d);
        const auto base = static_cast<uint32_t>(m.positions.size());
        for (Vec3 v : {a, b, d}) {
            m.positions.push_back(v);
            m.colors.push_back({col.r, col.g, col.b, 1});
        }
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
    };
    // The slopes overhang the walls by 0.6 on every side: the barn, 14 by 24, gets a roof of 15.2
    // by 25.2. The gables below keep to the walls' own size and stop 0.6 short of the ridge, which
    // tucks them under the slopes.
    const float hx = size.x * 0.5f + 0.6f, hz = size.z * 0.5f + 0.6f;
    const Vec3 inside{0, rise * 0.3f, 0};
    const Vec3 ridgeA{0, rise, -hz}, ridgeB{0, rise, hz};
    for (float sx : {-hx, hx}) {
        tri({sx, 0, -hz}, ridgeA, ridgeB, inside, c);
        tri({sx, 0, -hz}, ridgeB, {sx, 0, hz}, inside, c);
    }
    const Color wall = paint::Scale(c, 0.9f);
    for (float z : {-size.z * 0.5f, size.z * 0.5f})
        tri({-size.x * 0.5f, 0, z}, {0, rise - 0.6f, z}, {size.x * 0.5f, 0, z}, inside, wall);
    return m;
}

}  // namespace

void Farmstead(Runtime& rt, const HeightField& field) {
    struct Building {
        const char* name;
        Vec2 at;
        float yaw;
        Vec3 size;
        float rise;
        Color walls, roof;
    };
    const Building buildings[] = {
        {"Barn", kBarn, 20, {14, 8, 24}, 6, Color::Rgb(138, 52, 40), Color::Rgb(84, 84, 90)},
        {"Shed",
         kBarn + Vec2(-26, -14),
         20,
         {8, 4.5f, 10},
         3,
         Color::Rgb(150, 130, 100),
         Color::Rgb(110, 70, 52)},
    };
    for (const Building& b : buildings) {
        Mesh m;
        // The box is centred on its own origin, so lifting it by half its height puts the foot of
        // the walls at 0; the roof then starts at `b.size.y`.
        m.Append(shapes::Box(b.size, b.walls), shapes::Place({0, b.size.y * 0.5f, 0}));
        // Doors: a darker panel on the long side facing the track.
        m.Append(shapes::Box({0.2f, b.size.y * 0.65f, b.size.z * 0.3f}, paint::Scale(b.walls, 0.55f)),
                 shapes::Place({-b.size.x * 0.5f, b.size.y * 0.32f, 0}));
        m.Append(Roof(b.size, b.rise, b.roof), shapes::Place({0, b.size.y, 0}));
        auto mesh = std::make_shared<Mesh>(std::move(m));
        mesh->name = b.name;
        mesh->RecalculateNormals();
        GameObject& o = rt.CreateObject(b.name);
        float y = field.SampleHeight(b.at.x, b.at.y);
        for (Vec2 d : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)})
            y = std::min(y,
                         field.SampleHeight(b.at.x + d.x * b.size.x * 0.5f, b.at.y + d.y * b.size.z * 0.5f));
        o.transform().SetPosition({b.at.x, y - 0.3f, b.at.y});
        o.transform().SetEulerAngles({0, b.yaw, 0});
        o.AddComponent<MeshRenderer>(mesh, Material{});
        auto& box = o.AddComponent<BoxCollider>();
        // One box covers walls and roof up to the ridge: for the barn 8 + 6 = 14 high, centred at
        // 7. It is set in the object's own space, so it turns with the yaw, and it also fills the
        // corners above the slopes.
        box.size = b.size + Vec3(0, b.rise, 0);
        box.center = {0, (b.size.y + b.rise) * 0.5f, 0};
        o.AddComponent<Hit_Normal>().Sounds = {Sound(sound::kImpactGround)};
    }
}

// Has the form of a `MeshMaker` but ignores the height it is given: a bale is 1.3 long whatever
// the layer asks, and there is no far shape.
MeshPtr HayBale(float, bool far) {
    if (far) return nullptr;
    Mesh bale = shapes::Cylinder(0.8f, 1.3f, 9, Color::Rgb(200, 176, 104));
    // Shaded while the cylinder still stands upright, so the tint runs from one end of the bale to
    // the other and stays that way when a copy is laid on its side.
    ShadeByHeight(bale, 0, 1.3f, Color{0.8f, 0.78f, 0.7f, 1}, Color{1.05f, 1.05f, 1, 1});
    auto mesh = std::make_shared<Mesh>(std::move(bale));
    mesh->name = "hay_bale";
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace rl::content::meadow
