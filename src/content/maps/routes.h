#pragma once
// Route shapes the maps share, on the ground plane (heights 0: on the ground).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/maps/map_def.h"

namespace rl::content {

// A point of the ground plan at a height above the map's zero.
inline Vec3 OnGround(Vec2 p, float height = 0) {
    return {p.x, height, p.y};
}

// Where a herd grazes: a rectangle of waypoints round a centre, turned by `turn` degrees.
struct HerdDef {
    Vec2 centre{0};
    Vec2 half{8, 6};  // half extents of the loop
    float turn = 0;
};

// The loop's four corners, in patrol order.
std::vector<Vec3> HerdLoop(const HerdDef& herd);
// A charge: five points zigzagging from `from` to `stand` (to the `side` first, +1 or -1), the last
// `stopShort` units short of it, so the final leg is a straight run at the hunter.
std::vector<Vec3> ChargeAt(Vec2 from, Vec2 stand, float side, float stopShort = 16, float swing = 12);
// A flight: three run points away to the north (+z), weaving to the `side` first.
std::vector<Vec3> FleeNorth(Vec2 from, float side);
// A flight from `from` to `refuge` in three legs, swinging to the `side` first: the animal stands at
// the last, in the open.
std::vector<Vec3> FleeTo(Vec2 from, Vec2 refuge, float side);
// A bird's circuit: four waypoints round `centre` at `radius`, `height` above the ground, rising and
// dipping by `swell` on alternate legs, the first at `phaseDeg` round the circle.
std::vector<Vec3> SkyCircuit(Vec2 centre, float radius, float height, float swell, float phaseDeg = 0);

// A slot walking its herd's loop, starting at the loop's last corner and facing along it, with its
// attack or run points.
SlotDef HerdSlot(std::string name, std::string_view controller, AnimalKind model, const HerdDef& herd,
                 std::vector<Vec3> points, PaceDef pace);

// A wanderer: it roams its three targets (on the ground), starting at the first; a BearEnemy takes
// `attackPoints` (1, 2, 3 and 5, in that order) once it goes for the hunter.
SlotDef WanderSlot(std::string name, std::string_view controller, AnimalKind model,
                   const std::array<Vec2, 3>& targets, std::vector<Vec2> attackPoints, PaceDef pace);

// Lifts a slot's loop and start into the air: `height` above the ground, climbing by `climb` from one
// side of the loop to the other, so a bird's circuit banks up and down.
void Soar(SlotDef& slot, float height, float climb);

}  // namespace rl::content
