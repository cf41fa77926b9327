// Interim: builds the day maps' land from their definitions until the map builder lands.
#include <algorithm>
#include <cstdlib>

#include "animals/animal_core.h"
#include "platform/prefs.h"
#include "state/level_table.h"

#include "content/animals/animal_placement.h"
#include "content/hud/build_hud.h"
#include "content/maps/meadow_map.h"
#include "content/maps/woods_map.h"
#include "content/menus/scene_parts.h"
#include "content/menus/shapes.h"
#include "content/rifles/shooting_prefabs.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "platform/render.h"
#include "platform/runtime.h"
#include "platform/terrain.h"

namespace rl::content {

namespace {
// Builds a whole playable map from its definition. The height field comes first because landmarks,
// stands, player and animals are all seated by sampling it; the player comes before the animals
// because PlaceAnimal takes it. The chosen level is applied last, since it switches and moves
// objects that must already exist.
void DevBuild(Runtime& rt, const MapDef& m) {
    Runtime::BuildScope scope(rt);
    // A nonzero animal count means the goals are already set, and then both values are left alone.
    if (DragonCounter::totalanimals == 0) DragonCounter::totalanimals = 9, GUI_Controller::time_Limit = 99;
    RenderSettings& rs = rt.Get<RenderSettings>();
    rs.skybox = m.day.sky;
    rs.fog = m.day.fog.on;
    rs.fogMode = FogMode::Linear;
    rs.fogColor = m.day.fog.color;
    rs.fogStartDistance = m.day.fog.start;
    rs.fogEndDistance = m.day.fog.end;
    Sun(rt, m.day.sun.direction, m.day.sun.color, m.day.sun.intensity, m.day.ambient);
    auto field = std::make_shared<HeightField>();
    const int n = m.terrain.resolution;
    field->resolution = n;
    field->size = m.terrain.size;
    // The origin is the low x and z corner, so the land is centred on `centre`, whose y is the
    // world's z.
    field->origin = {-m.terrain.size / 2 + m.terrain.centre.x, 0, -m.terrain.size / 2 + m.terrain.centre.y};
    field->heights.resize(static_cast<size_t>(n * n));
    // Heights are stored row by row, with z choosing the row, and the generator is asked at world
    // positions.
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            field->heights[static_cast<size_t>(z * n + x)] = m.terrain.generator(
                m.terrain, {field->origin.x + x * field->spacing(), field->origin.z + z * field->spacing()});
    GameObject& ground = rt.CreateObject("Terrain");
    ground.AddComponent<Terrain>().data = field;
    ground.AddComponent<TerrainRenderer>(field).SetGroundColorFunction(m.terrain.painter);
    for (const WaterDef& w : m.water) {
        GameObject& s = rt.CreateObject(w.name);
        s.transform().SetPosition({w.centre.x, w.surface, w.centre.y});
        s.AddComponent<MeshRenderer>(std::make_shared<Mesh>(shapes::Disc(w.radius + w.rim, 40, w.color)), Material{});
    }
    for (auto l : m.landmarks) l(rt, *field);
    // RL_STAND picks the starting stand by index; without it the first stand is used.
    const char* env = std::getenv("RL_STAND");
    const StandDef& st = m.stands[env ? std::atoi(env) : 0];
    PlayerOptions o;
    o.yaw = st.yaw;
    GameObject& player = BuildPlayer(rt, {st.at.x, field->SampleHeight(st.at.x, st.at.y), st.at.y}, o);
    // How far above the ground BuildPlayer put the player's transform. The stand markers get the
    // same lift, so copying a marker's position to the player later keeps him at the right height.
    const float standing = player.transform().position().y - field->SampleHeight(st.at.x, st.at.y);
    for (const StandDef& s : m.stands) {
        GameObject& p = rt.CreateObject(s.name);
        p.transform().SetPosition({s.at.x, field->SampleHeight(s.at.x, s.at.y) + standing, s.at.y});
        p.transform().SetEulerAngles({0, s.yaw, 0});
    }
    BuildActionCamera(rt);
    BuildHud(rt);
    std::vector<std::pair<std::string, GameObject*>> made;
    // The y of a placement or route point is a height above the ground: with land at 5, a y of 2
    // becomes 7.
    auto on = [&](Vec3 q) { return Vec3(q.x, field->SampleHeight(q.x, q.z) + q.y, q.z); };
    for (const SlotDef& a : m.animals) {
        std::vector<Vec3> wp, pts, tg;
        for (Vec3 q : a.route.waypoints) wp.push_back(on(q));
        for (Vec3 q : a.route.points) pts.push_back(on(q));
        for (Vec3 q : a.route.targets) tg.push_back(on(q));
        AnimalPlacement pl{.controller = a.controller, .kind = a.model, .name = a.name, .at = on(a.at), .yaw = a.yaw,
                           .waypoints = wp, .points = pts, .targets = tg, .targetTag = a.route.targetTag,
                           .speeds = {.moveSpeed = a.pace.moveSpeed, .runSpeed = a.pace.runSpeed,
                                      .rotationSpeed = a.pace.rotationSpeed}};
        // Slots for which PlaceAnimal returns null are left out, so the loop below touches only
        // animals that exist.
        if (AnimalBehaviour* b = PlaceAnimal(rt, pl, player)) made.emplace_back(a.name, &b->gameObject());
    }
    // Each level of this scene whose flag is 1 leaves active just the animals named in its slots
    // and moves the player to its stand. If several flags are set, the last level in the list
    // decides the animals; if none is, every animal stays as placed and the player keeps his
    // starting stand.
    for (const LevelRecord* l : LevelsOn(m.scene)) {
        if (PlayerPrefs::GetInt(l->flag) != 1) continue;
        for (auto& [n, o] : made) o->SetActive(std::find(l->slots.begin(), l->slots.end(), n) != l->slots.end());
        // Finds the stand by name, which works because the markers were created above under their
        // stands' names.
        if (GameObject* s = rt.Find(std::string(l->stand))) {
            player.transform().SetPosition(s->transform().position());
            player.transform().SetRotation(s->transform().rotation());
        }
    }
}
}  // namespace

void BuildLevel4(Runtime& rt) {
    DevBuild(rt, WoodsMap());
}
void BuildLevel5(Runtime& rt) {
    DevBuild(rt, MeadowMap());
}

}  // namespace rl::content
// Interim stand-ins for what the level data brings.
namespace rl {
// Works on a copy: sky, ambient and the main light switch change, while the rest, such as the fog,
// stays as by day.
LookDef NightOver(const LookDef& day) {
    LookDef n = day;
    n.sky = SkyMaterial::Night();
    n.ambient = kNightAmbient;
    n.mainLight = false;
    return n;
}
namespace content {
// Flat land: the point is ignored and the base height returned.
float RollingHeights(const TerrainDef& t, Vec2) {
    return t.base;
}
}  // namespace content
}  // namespace rl
