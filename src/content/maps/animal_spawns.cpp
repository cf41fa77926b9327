/*
 * Links the controller class named in an animal slot to the function that puts that animal in the
 * scene. FindSpawn picks the row for a class name, and the row's function takes the context and
 * the slot and returns the animal's object. Both spawn functions pass the slot's positions through
 * OnGround first, so slots can be written without knowing the terrain.
 */
#include "content/maps/animal_spawns.h"

#include <array>
#include <vector>

#include "animals/animal_core.h"
#include "animals/waypoint_animal.h"
#include "content/animals/animal_placement.h"
#include "content/animals/animal_templates.h"
#include "platform/heightfield.h"
#include "platform/log.h"

namespace rl::content {

// The given y is an offset above the ground, not a world height: with ground at 12, a y of 2
// becomes 14.
Vec3 SpawnContext::OnGround(Vec3 p) const {
    return {p.x, ground.SampleHeight(p.x, p.z) + p.y, p.z};
}

namespace {

// Looks through the waypoint members before the walkers and returns the first exact match, or null
// if neither list has the name.
const WaypointMember* WaypointMemberNamed(std::string_view className) {
    for (const auto& members : {std::span<const WaypointMember* const>(kWaypointMembers),
                                std::span<const WaypointMember* const>(kWalkerMembers)})
        for (const WaypointMember* m : members)
            if (m->className == className) return m;
    return nullptr;
}

// A waypoint animal: the loop's four waypoints, then its attack or run points.
GameObject& SpawnWaypoint(SpawnContext& ctx, const SlotDef& slot) {
    // The result is used without a null check, so any table row pointing at SpawnWaypoint must
    // name a class found in one of the two member lists.
    const WaypointMember& member = *WaypointMemberNamed(slot.controller);
    WaypointRoute route;
    // Bounded by both sizes. A slot with three waypoints fills the first three places and leaves
    // the fourth as WaypointRoute set it; extra ones are ignored. Either mismatch logs a warning
    // and the animal is still placed.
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

// Any other animal by the placement every controller family shares: standing animals, wanderers and
// chargers (their targets and attack points on the ground, each animal with targets of its own).
GameObject& SpawnPlaced(SpawnContext& ctx, const SlotDef& slot) {
    // The lists keep the slot's order and may be empty; unlike the waypoint loop, no fixed count
    // is expected here.
    std::vector<Vec3> waypoints, points, targets;
    for (Vec3 p : slot.route.waypoints) waypoints.push_back(ctx.OnGround(p));
    for (Vec3 p : slot.route.points) points.push_back(ctx.OnGround(p));
    for (Vec3 p : slot.route.targets) targets.push_back(ctx.OnGround(p));
    WaypointSpeeds speeds;
    speeds.moveSpeed = slot.pace.moveSpeed;
    speeds.runSpeed = slot.pace.runSpeed;
    speeds.rotationSpeed = slot.pace.rotationSpeed;
    const AnimalPlacement placement{.controller = slot.controller,
                                    .kind = slot.model,
                                    .name = slot.name,
                                    .at = ctx.OnGround(slot.at),
                                    .yaw = slot.yaw,
                                    .waypoints = waypoints,
                                    .points = points,
                                    .targets = targets,
                                    .targetTag = slot.route.targetTag,
                                    .speeds = speeds};
    // A null result means no animal was placed. The function must return an object, so the bare
    // model is built instead, without a controller.
    if (AnimalBehaviour* animal = PlaceAnimal(ctx.rt, placement, ctx.player)) return animal->gameObject();
    // A slot whose route its controller cannot walk still holds a model a level can wake.
    return BuildAnimalModel(ctx.rt, slot.model, slot.name);
}

// One row per controller class a slot may name.
constexpr std::array<SpawnRow, 16> kSpawnTable{{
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
    {"BoarController_Idle", SpawnPlaced},
    {"Wolf_Idle", SpawnPlaced},
    {"Rabbit_Idle", SpawnPlaced},
    {"Rabbit_Controller", SpawnPlaced},
    {"BearEnemy", SpawnPlaced},
    {"BearEnemy1", SpawnPlaced},
}};

}  // namespace

// A view of a constant table that lasts for the whole run, so callers may keep it.
std::span<const SpawnRow> SpawnTable() {
    return kSpawnTable;
}

// Names must match in full and in case: "Wolf_Controller" does not find "Wolf_Controller_New". An
// unknown class gives null, which the caller has to check before using the row.
const SpawnRow* FindSpawn(std::string_view className) {
    for (const SpawnRow& row : kSpawnTable)
        if (row.className == className) return &row;
    return nullptr;
}

}  // namespace rl::content
