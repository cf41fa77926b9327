#include "shooting/look_core.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"

namespace rl {

float LookCore::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return math::Clamp(angle, min, max);
}

void LookCore::Shake(float t) {
    if (!Noise) {
        noisedeltaX = noisedeltaY = 0;
        return;
    }
    const float r1 = static_cast<float>(Random::Range(-10, 10));
    const float r2 = static_cast<float>(Random::Range(-10, 10));
    noisedeltaX += (noiseX * std::cos(t) * r1 / 5 - noisedeltaX) / 100;
    noisedeltaY += (noiseY * std::sin(t) * r2 / 5 - noisedeltaY) / 100;
}

Quat LookCore::Step(float turnX, float turnY) {
    rotationX = rotationXtemp + turnX + noisedeltaX * breathHolderVal;
    rotationY = rotationYtemp - turnY + noisedeltaY * breathHolderVal;
    // A full turn either way starts the yaw over, so it never grows without bound.
    if (rotationX >= 360 || rotationX <= -360) rotationX = rotationXtemp = 0;
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY, maximumY);
    rotationYtemp = ClampAngle(rotationYtemp, minimumY, maximumY);
    // Pitch turns about the left axis so that a positive angle (and the recoil kick) raises the view.
    const Quat yaw = math::AngleAxis(rotationX, math::kUp);
    const Quat pitch = math::AngleAxis(rotationY + stunY, -math::kRight);
    breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10;
    rotationXtemp = rotationX;
    rotationYtemp = rotationY;
    return originalRotation * yaw * pitch;
}

}  // namespace rl
