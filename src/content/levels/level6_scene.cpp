#include "content/levels/level6_scene.h"

#include <array>
#include <string>

#include "animals/waypoint_animal.h"
#include "content/animals/animal_templates.h"
#include "content/hud/build_hud.h"
#include "content/levels/snow_field.h"
#include "content/menus/paint.h"
#include "content/menus/scene_parts.h"
#include "content/rifles/shooting_prefabs.h"
#include "levels/level_controller_snow.h"
#include "platform/audio.h"
#include "platform/render.h"
#include "platform/runtime.h"
#include "shooting/scope_extras.h"

namespace rl::content {

namespace {

// The hunters' two stands on the south ridge: one over the stags' meadow, one facing the wolves'
// slopes to the north-east.
constexpr Vec2 kStagCamPoint{10, -32};
constexpr float kStagCamYaw = 0;
constexpr Vec2 kWolfCamPoint{70, -28};
constexpr float kWolfCamYaw = 28;

struct Herd {
    Vec2 centre;  // middle of the patrol loop
    Vec2 half;    // half extents of the loop
    float turn;   // the loop's orientation, degrees
};

// Stags graze the meadow below the stag stand, 85 to 125 units out: in the scope's range, and far
// beyond the 25 at which a snow stag takes fright.
constexpr std::array<Herd, 4> kStags{{
    {{-20, 50}, {9, 6}, 10},
    {{35, 62}, {10, 6}, -15},
    {{-52, 78}, {8, 7}, 30},
    {{62, 78}, {9, 7}, -35},
}};

// Wolves range the north-east slopes, 90 to 150 units from the wolf stand.
constexpr std::array<Herd, 6> kWolves{{
    {{105, 55}, {10, 8}, 20},
    {{150, 30}, {9, 9}, -10},
    {{85, 92}, {11, 7}, 5},
    {{150, 82}, {10, 8}, 40},
    {{40, 100}, {9, 8}, -25},
    {{122, 118}, {10, 9}, 15},
}};

Vec3 OnGround(const HeightField& f, Vec2 p) {
    return {p.x, f.SampleHeight(p.x, p.y), p.y};
}

Vec2 Rotate(Vec2 v, float deg) {
    const float r = deg * math::kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

std::array<Vec3, 4> Loop(const HeightField& f, const Herd& h) {
    const Vec2 corners[4] = {
        {-h.half.x, -h.half.y}, {h.half.x, -h.half.y}, {h.half.x, h.half.y}, {-h.half.x, h.half.y}};
    std::array<Vec3, 4> out{};
    for (size_t i = 0; i < 4; ++i) out[i] = OnGround(f, h.centre + Rotate(corners[i], h.turn));
    return out;
}

// A wolf's charge: five points zigzagging down the slope to the stand, the last about 16 units
// short of the hunter, so the final leg is a straight run at him.
std::vector<Vec3> Charge(const HeightField& f, Vec2 from, Vec2 stand, float side) {
    std::vector<Vec3> points;
    const Vec2 along = stand - from;
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x));
    const float length = glm::length(along);
    for (int k = 1; k <= 5; ++k) {
        const float t = static_cast<float>(k) / 5.f;
        const float reach = t * (1 - 16 / length);
        const float swing = (k % 2 ? 1.f : -1.f) * side * 12 * (1 - t * 0.7f);
        points.push_back(OnGround(f, from + along * reach + across * swing));
    }
    return points;
}

// A stag's flight: away from the stands, toward the northern woods.
std::vector<Vec3> Flight(const HeightField& f, Vec2 from, float side) {
    return {OnGround(f, from + Vec2(side * 14, 38)), OnGround(f, from + Vec2(side * 4, 76)),
            OnGround(f, from + Vec2(-side * 18, 108))};
}

GameObject& CamPoint(Runtime& rt, const HeightField& f, const char* name, Vec2 at, float yaw) {
    GameObject& p = rt.CreateObject(name);
    p.transform().SetPosition(OnGround(f, at));
    p.transform().SetEulerAngles({0, yaw, 0});
    return p;
}

// The goggles on the night-vision button.
TexturePtr GogglesPicture(bool pressed) {
    using namespace paint;
    TexturePtr t = NewTexture(128, 128, pressed ? "nightvision_on" : "nightvision_off");
    const Rect band{6, 30, 116, 68};
    Shadow(
        *t, [&](Vec2 p) { return Box(p, band, 30); }, Color::Rgb(0, 0, 0, 120), 6);
    Fill(
        *t, [&](Vec2 p) { return Box(p, band, 30); },
        Vertical(band, Color::Rgb(70, 78, 72), Color::Rgb(28, 32, 30)));
    const Color lens = pressed ? Color::Rgb(90, 255, 110) : Color::Rgb(64, 140, 84);
    for (float x : {38.f, 90.f}) {
        Fill(
            *t,
            [&](Vec2 p) {
                return Circle(p, {x, 64}, 24);
            },
            Color::Rgb(18, 20, 18));
        Fill(
            *t,
            [&](Vec2 p) {
                return Circle(p, {x, 64}, 17);
            },
            lens);
        Fill(
            *t,
            [&](Vec2 p) {
                return Circle(p, {x - 6, 57}, 5);
            },
            Color::Rgb(220, 255, 220, 170));
    }
    Fill(
        *t,
        [&](Vec2 p) {
            return Ring(p, {64, 64}, 62, 2);
        },
        Color::Rgb(150, 170, 150, pressed ? 255 : 120));
    return t;
}

// Both cameras get the effect, so the rifle seen through the scope turns green with the world.
ImageEffect* AddNightVision(GameObject* camera) {
    if (!camera) return nullptr;
    auto& effect = camera->AddComponent<ImageEffect>("Image Effects/Night Vision");
    effect.SetEnabled(false);
    camera->AddComponent<NightVision>();
    return &effect;
}

GameObject& PlaceHunter(Runtime& rt, Vec3 at, float yaw) {
    PlayerOptions options;
    options.yaw = yaw;
    options.ground = Ground::Snow;
    GameObject& player = BuildPlayer(rt, at, options);
    BuildActionCamera(rt);
    return player;
}

}  // namespace

void BuildLevel6(Runtime& rt) {
    Runtime::BuildScope scope(rt);
    auto field = BuildSnowField(rt);
    const HeightField& f = *field;

    GameObject& stagStand = CamPoint(rt, f, "stagcampoint", kStagCamPoint, kStagCamYaw);
    GameObject& wolfStand = CamPoint(rt, f, "WolfCamPoint", kWolfCamPoint, kWolfCamYaw);
    // The setup script starts before the look rig, so the rig takes the stand it was moved to as
    // its resting pose.
    auto& setup = rt.CreateObject("LevelController").AddComponent<Level_Controller_Snow>();
    GameObject& player = PlaceHunter(rt, stagStand.transform().position(), kStagCamYaw);
    // A stand holds the hunter's own pose: his object stands above his feet by as much at either.
    const Vec3 standing{0, player.transform().position().y - stagStand.transform().position().y, 0};
    for (GameObject* stand : {&stagStand, &wolfStand})
        stand->transform().SetPosition(stand->transform().position() + standing);
    BuildHud(rt);

    setup.stagcampoint = stagStand;
    setup.WolfCamPoint = wolfStand;
    setup.playerTransform = player;
    setup.nightstyle.normal.background = GogglesPicture(false);
    setup.nightstyle.active.background = GogglesPicture(true);
    setup.nightstyle.hover.background = setup.nightstyle.normal.background;
    if (Transform* eye = player.transform().Find("Main Camera")) {
        setup.nightvision = AddNightVision(&eye->gameObject());
        if (Transform* gun = eye->Find("GunView")) setup.nightvision1 = AddNightVision(&gun->gameObject());
    }

    WaypointSpeeds stagPace;
    stagPace.moveSpeed = 1.6f;
    stagPace.runSpeed = 9;
    Ref<GameObject>* stagSlots[] = {&setup.Stag1, &setup.Stag2, &setup.Stag3, &setup.Stag4};
    for (size_t i = 0; i < kStags.size(); ++i) {
        const Herd& h = kStags[i];
        const float side = i % 2 ? 1.f : -1.f;
        const auto loop = Loop(f, h);
        WaypointRoute route{loop, Flight(f, h.centre, side)};
        WaypointAnimal& c =
            PlaceWaypointAnimal(rt, AnimalKind::Stag, kStagSnow, "Stag" + std::to_string(i + 1), loop[3],
                                h.turn + 90, route, player, stagPace);
        *stagSlots[i] = c.gameObject();
    }

    WaypointSpeeds wolfPace;
    wolfPace.moveSpeed = 2.2f;
    wolfPace.runSpeed = 6.5f;
    Ref<GameObject>* wolfSlots[] = {&setup.Wolf1, &setup.Wolf2, &setup.Wolf3,
                                    &setup.Wolf4, &setup.Wolf5, &setup.Wolf6};
    for (size_t i = 0; i < kWolves.size(); ++i) {
        const Herd& h = kWolves[i];
        const auto loop = Loop(f, h);
        WaypointRoute route{loop, Charge(f, h.centre, kWolfCamPoint, i % 2 ? 1.f : -1.f)};
        WaypointAnimal& c = PlaceWaypointAnimal(rt, AnimalKind::Wolf, kWolf, "Wolf" + std::to_string(i + 1),
                                                loop[3], h.turn + 90, route, player, wolfPace);
        *wolfSlots[i] = c.gameObject();
    }

    AudioSource& wind = SoundPlayer(rt, "WindAmbience", "wind_ambience", true);
    wind.volume = 0.5f;
    wind.playOnAwake = true;
}

}  // namespace rl::content
