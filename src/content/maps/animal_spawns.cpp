#include "content/maps/animal_spawns.h"

#include <vector>

#include "animals/controller_catalogue.h"
#include "animals/waypoint_animal.h"
#include "content/animals/animal_placement.h"
#include "content/animals/animal_templates.h"
#include "platform/heightfield.h"
#include "platform/log.h"

namespace rl::content {

Vec3 SpawnContext::OnGround(Vec3 p) const {
    return {p.x, ground.SampleHeight(p.x, p.z) + p.y, p.z};
}

namespace {

// A waypoint animal: the loop's four waypoints, then its attack or run points.
GameObject& SpawnWaypoint(SpawnContext& ctx, const SlotDef& slot) {
    const WaypointMember& member = *FindWaypointMember(slot.controller);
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

// Standing, wandering and charging animals: their wander targets and attack points on the ground.
GameObject& SpawnPlaced(SpawnContext& ctx, const SlotDef& slot) {
    std::vector<Vec3> waypoints, points, targets;
    for (Vec3 p : slot.route.waypoints) waypoints.push_back(ctx.OnGround(p));
    for (Vec3 p : slot.route.points) points.push_back(ctx.OnGround(p));
    for (Vec3 p : slot.route.targets) targets.push_back(ctx.OnGround(p));
    WaypointSpeeds speeds;
    speeds.moveSpeed = slot.pace.moveSpeed;
    speeds.runSpeed = slot.pace.runSpeed;
    speeds.rotationSpeed = slot.pace.rotationSpeed;
    AnimalBehaviour* a = PlaceAnimal(ctx.rt,
                                     {.controller = slot.controller,
                                      .kind = slot.model,
                                      .name = slot.name,
                                      .at = ctx.OnGround(slot.at),
                                      .yaw = slot.yaw,
                                      .waypoints = waypoints,
                                      .points = points,
                                      .targets = targets,
                                      .targetTag = slot.route.targetTag,
                                      .speeds = speeds},
                                     ctx.player);
    if (a) return a->gameObject();
    // The placement said why; the slot still has its object, standing still, so the map builds.
    return BuildAnimalModel(ctx.rt, slot.model, UniqueAnimalName(ctx.rt, slot.name));
}

// One row per controller class of the catalogue, so a new controller family needs no row here.
const std::vector<SpawnRow>& Rows() {
    static const std::vector<SpawnRow> rows = [] {
        std::vector<SpawnRow> out;
        for (const ControllerRow& c : ControllerRows()) {
            const bool patrol =
                c.family == ControllerFamily::Waypoint || c.family == ControllerFamily::Walker;
            out.push_back({c.className, patrol ? SpawnWaypoint : SpawnPlaced});
        }
        return out;
    }();
    return rows;
}

}  // namespace

std::span<const SpawnRow> SpawnTable() {
    return Rows();
}

const SpawnRow* FindSpawn(std::string_view className) {
    for (const SpawnRow& row : Rows())
        if (row.className == className) return &row;
    return nullptr;
}

}  // namespace rl::content
