/*
 * Turns flat plan coordinates into the waypoints, targets and attack points that animal slots
 * carry. HerdSlot makes its own patrol loop and takes its points ready-made from a shape such as
 * ChargeAt or FleeNorth, while WanderSlot converts the plan points it is given. Soar edits a
 * finished slot, so it comes last.
 */
#include "content/maps/routes.h"

#include <cmath>

namespace rl::content {

namespace {

Vec3 Flat(Vec2 p) {
    return {p.x, 0, p.y};
}

// Counterclockwise with x to the right and y up the plan: (1, 0) by 90 gives (0, 1).
Vec2 Rotate(Vec2 v, float deg) {
    const float r = deg * math::kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

std::vector<Vec3> HerdLoop(const HerdDef& h) {
    const Vec2 corners[4] = {
        {-h.half.x, -h.half.y}, {h.half.x, -h.half.y}, {h.half.x, h.half.y}, {-h.half.x, h.half.y}};
    std::vector<Vec3> out;
    for (Vec2 c : corners) out.push_back(Flat(h.centre + Rotate(c, h.turn)));
    return out;
}

// `from` must be farther from `stand` than `stopShort`: closer in, `reach` turns negative and the
// points run backwards, and at zero distance there is no direction to normalise. From 92 units
// with the defaults, the last point lies 76 along the line and 3.6 beside it.
std::vector<Vec3> ChargeAt(Vec2 from, Vec2 stand, float side, float stopShort, float swing) {
    std::vector<Vec3> points;
    const Vec2 along = stand - from;
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x));
    const float length = glm::length(along);
    for (int k = 1; k <= 5; ++k) {
        const float t = static_cast<float>(k) / 5.f;
        const float reach = t * (1 - stopShort / length);
        const float sway = (k % 2 ? 1.f : -1.f) * side * swing * (1 - t * 0.7f);
        points.push_back(Flat(from + along * reach + across * sway));
    }
    return points;
}

std::vector<Vec3> FleeNorth(Vec2 from, float side) {
    return {Flat(from + Vec2(side * 14, 38)), Flat(from + Vec2(side * 4, 76)),
            Flat(from + Vec2(-side * 18, 108))};
}

// The last point is 8 units to the side of `refuge`, not on it. The two ends must differ, or
// `across` has no direction.
std::vector<Vec3> FleeTo(Vec2 from, Vec2 refuge, float side) {
    const Vec2 along = refuge - from;
    const Vec2 across = glm::normalize(Vec2(-along.y, along.x)) * side;
    return {Flat(from + along * 0.35f + across * 14.f), Flat(from + along * 0.7f + across * 6.f),
            Flat(refuge + across * 8.f)};
}

std::vector<Vec3> SkyCircuit(Vec2 centre, float radius, float height, float swell, float phaseDeg) {
    std::vector<Vec3> out;
    for (int k = 0; k < 4; ++k) {
        const float a = (phaseDeg + 90.f * static_cast<float>(k)) * math::kDeg2Rad;
        const Vec2 p = centre + Vec2(std::cos(a), std::sin(a)) * radius;
        // Even corners dip and odd ones rise: height 20 and swell 3 give 17, 23, 17, 23.
        out.push_back({p.x, height + (k % 2 ? swell : -swell), p.y});
    }
    return out;
}

SlotDef HerdSlot(std::string name, std::string_view controller, AnimalKind model, const HerdDef& herd,
                 std::vector<Vec3> points, PaceDef pace) {
    std::vector<Vec3> loop = HerdLoop(herd);
    // Copied out before the loop is moved into the route.
    const Vec3 start = loop[3];
    return {
        .name = std::move(name),
        .controller = controller,
        .model = model,
        .at = start,
        .yaw = herd.turn + 90,
        .route = {.waypoints = std::move(loop), .points = std::move(points), .targetTag = {}, .targets = {}},
        .pace = pace};
}

SlotDef WanderSlot(std::string name, std::string_view controller, AnimalKind model,
                   const std::array<Vec2, 3>& targets, std::vector<Vec2> attackPoints, PaceDef pace) {
    RouteDef route;
    for (Vec2 t : targets) route.targets.push_back({t.x, 0, t.y});
    for (Vec2 p : attackPoints) route.points.push_back({p.x, 0, p.y});
    const Vec2 towards = targets[1] - targets[0];
    // Initialisers run in order, so `.at` reads the first target before `.route` moves the list
    // away. Yaw is clockwise from north, hence x before y in atan2.
    return {.name = std::move(name),
            .controller = controller,
            .model = model,
            .at = route.targets[0],
            .yaw = std::atan2(towards.x, towards.y) * math::kRad2Deg,
            .route = std::move(route),
            .pace = pace};
}

// Overwrites the loop's heights: height 20 and climb 6 give 20, 23, 26, 23. The start gets 23,
// matching the fourth corner, where HerdSlot puts it. Targets and points stay as they were.
void Soar(SlotDef& slot, float height, float climb) {
    const float lifts[4] = {0, climb * 0.5f, climb, climb * 0.5f};
    for (size_t i = 0; i < slot.route.waypoints.size(); ++i)
        slot.route.waypoints[i].y = height + lifts[i % 4];
    slot.at.y = height + climb * 0.5f;
}

}  // namespace rl::content
