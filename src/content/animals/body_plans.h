#pragma once
// The measurements of each animal's body, in world units (about metres): what makes a wolf long and
// low, a bear broad and a stag tall. The model builder and the clips both read them.
#include "content/animals/animal_models.h"
#include "platform/core/math.h"

namespace rl::content {

enum class Extra { None, Antlers, Tusks, Mane, LongEars, PointedEars, RoundEars, Bill, Beak };

struct BodyPlan {
    Vec3 body;        // half sizes of the trunk (across, up, along)
    float legLength;  // ground to the underside of the trunk
    float legRadius;
    float neckLength;
    float neckPitch;  // degrees forward of upright
    Vec3 head;        // half sizes of the skull
    float snout;      // length of the muzzle past the skull
    float tailLength;
    float tailDroop;  // degrees below level
    Color coat, belly, dark;
    Extra extra;
    Extra ears;
    float wingSpan = 0;  // birds: tip to tip
    // How far the sole reaches ahead of the leg (a rabbit's: its long hind foot flat on the ground).
    float foot = 0;
};

const BodyPlan& PlanOf(AnimalKind kind);

// Where the parts sit, worked out from a plan so the builder and the clips agree.
struct BodyLayout {
    float bodyY;             // trunk centre above the feet
    float legLength;         // hip pivot to the ground
    Vec3 frontHip, backHip;  // right-hand hips, in the trunk's space; the left ones mirror x
    Vec3 neckBase;           // in the trunk's space
    Vec3 tailBase;
    Vec3 wingRoot;  // right wing, in the trunk's space
};

BodyLayout LayoutOf(const BodyPlan& p, bool bird);

}  // namespace rl::content
