#pragma once
// Routes that map definitions give their animals: a patrol loop round a herd's ground, a predator's
// charge at the stand, and a bird's circuit in the air. Heights are above the ground, as a slot's are.
#include <string>
#include <string_view>
#include <vector>

#include "content/maps/map_def.h"

namespace rl::content {

struct Herd {
    Vec2 centre;  // middle of the patrol loop
    Vec2 half;    // half extents of the loop
    float turn;   // the loop's orientation, degrees
};

// The loop's four corners, on the ground.
std::vector<Vec3> Loop(const Herd& h);

// A predator's charge: five points zigzagging to the stand, the last about 16 units short of the
// hunter, so the final leg is a straight run at him; `side` (+1 or -1) picks the first swing.
std::vector<Vec3> Charge(Vec2 from, Vec2 stand, float side);

// A slot walking its herd's loop, starting at the loop's last corner and facing along it.
SlotDef Herded(std::string name, std::string_view controller, AnimalKind model, const Herd& h,
               std::vector<Vec3> points, PaceDef pace);

// Lifts a slot's loop and start into the air: `height` above the ground, climbing by `climb` from
// one side of the loop to the other, so a bird's circuit banks up and down.
void Soar(SlotDef& slot, float height, float climb);

}  // namespace rl::content
