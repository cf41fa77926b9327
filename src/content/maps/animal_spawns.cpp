#include "content/maps/animal_spawns.h"

#include <array>

#include "animals/waypoint_animal.h"
#include "content/animals/animal_templates.h"
#include "platform/heightfield.h"
#include "platform/log.h"

namespace rl::content {

Vec3 SpawnContext::OnGround(Vec3 p) const {
    return {p.x, ground.SampleHeight(p.x, p.z) + p.y, p.z};
}

namespace {

const WaypointMember* WaypointMemberNamed(std::string_view className) {
    for (const auto& members : {std::span<const WaypointMember* const>(kWaypointMembers),
                                std::span<const WaypointMember* const>(kWalkerMembers)})
        for (const WaypointMember* m : members)
            if (m->className == className) return m;
    return nullptr;
}

// A waypoint animal: the loop's four waypoints, then its attack or run points.
GameObject& SpawnWaypoint(SpawnContext& ctx, const SlotDef& slot) {
    const WaypointMember& member = *WaypointMemberNamed(slot.controller);
    WaypointRoute route;
    for (size_t i = 0; i < route.waypoints.size() && i < slot.route.waypoints.size(); ++i)
        route.waypoints[i] = ctx.OnGround(slot.route.waypoints[i]);
    if (slot.route.waypoints.size() != route.waypoints.size())
        Log::Warn("slot {}: a waypoint animal walks a loop of {} waypoints, not {}", slot.name,
                  route.waypoints.size(), slot.route.waypoints.size());
    for (Vec3 p : slot.route.points) route.points.push_back(ctx.OnGround(p));
    WaypointSpeeds speeds;
    speeds.moveSpeed = slot.pace.moveSpeed;
    speeds.runSpeed = slot.pace.runSpeed;
    speeds.rotationSpeed = slot.pace.rotationSpeed;
    speeds.attackdistance = slot.pace.attackdistance;
    return PlaceWaypointAnimal(ctx.rt, slot.model, member, slot.name, ctx.OnGround(slot.at), slot.yaw, route,
                               ctx.player, speeds)
        .gameObject();
}

// One row per controller class a slot may name.
constexpr std::array<SpawnRow, 10> kSpawnTable{{
    {"LionController", SpawnWaypoint},
    {"Wolf_Controller", SpawnWaypoint},
    {"Bear_Controller_Snow", SpawnWaypoint},
    {"Stag_Controller", SpawnWaypoint},
    {"Stag_Controller_Snow", SpawnWaypoint},
    {"StagController_Walking", SpawnWaypoint},
    {"StagHeadShoot_Controller", SpawnWaypoint},
    {"BoarController_Walk", SpawnWaypoint},
    {"Wolf_Controller_New", SpawnWaypoint},
    {"Rabbit_ControllerNew", SpawnWaypoint},
}};

}  // namespace

std::span<const SpawnRow> SpawnTable() {
    return kSpawnTable;
}

const SpawnRow* FindSpawn(std::string_view className) {
    for (const SpawnRow& row : kSpawnTable)
        if (row.className == className) return &row;
    return nullptr;
}

}  // namespace rl::content
