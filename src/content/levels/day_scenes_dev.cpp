// Interim: builds the day maps' land from their definitions until the map builder lands.
#include <cstdlib>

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
void DevBuild(Runtime& rt, const MapDef& m) {
    Runtime::BuildScope scope(rt);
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
    field->origin = {-m.terrain.size / 2 + m.terrain.centre.x, 0, -m.terrain.size / 2 + m.terrain.centre.y};
    field->heights.resize(static_cast<size_t>(n * n));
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
    const char* env = std::getenv("RL_STAND");
    const StandDef& st = m.stands[env ? std::atoi(env) : 0];
    PlayerOptions o;
    o.yaw = st.yaw;
    BuildPlayer(rt, {st.at.x, field->SampleHeight(st.at.x, st.at.y), st.at.y}, o);
    BuildActionCamera(rt);
    BuildHud(rt);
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
LookDef NightOver(const LookDef& day) {
    LookDef n = day;
    n.sky = SkyMaterial::Night();
    n.ambient = kNightAmbient;
    n.mainLight = false;
    return n;
}
namespace content {
float RollingHeights(const TerrainDef& t, Vec2) {
    return t.base;
}
}  // namespace content
}  // namespace rl
