/*
 * Scales each turn by frame time: 0.02 seconds gives 2 degrees.
 */
#include "shooting/weapon_rotation.h"

#include "platform/core/time.h"

namespace rl {

void Weapon_Rotation::Update() {
    transform().Rotate(math::kUp, Time::deltaTime() * kDegreesPerSecond, Space::World);
}

}  // namespace rl
