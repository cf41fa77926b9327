#pragma once
// The look maths that the rig's look controller and the stand-alone touch look share: yaw and
// pitch from a drag, the recoil kick that fades, the scope's hand shake and the breath on it.
#include "platform/core/math.h"

namespace rl {

struct LookCore {
    float sensitivityX = 15, sensitivityY = 15;  // degrees per pixel per second
    float minimumX = -360, maximumX = 360;
    float minimumY = -60, maximumY = 60;
    float noiseX = 0.1f, noiseY = 0.1f;
    bool Noise = false;
    float rotationX = 0, rotationY = 0;
    float rotationXtemp = 0, rotationYtemp = 0;
    Quat originalRotation = math::Identity();
    float noisedeltaX = 0, noisedeltaY = 0;
    float stunY = 0;
    float breathHolderValtarget = 1, breathHolderVal = 1;

    // Adds 360 below -360, then takes 360 off above 360, then clamps.
    static float ClampAngle(float angle, float min, float max);

    // One frame of look: `turnX`, `turnY` are degrees of yaw and of downward pitch from the input.
    // Returns the rig's new local rotation.
    Quat Step(float turnX, float turnY);

    // The shake offsets of this frame (random integers -10..9 at game time t).
    void Shake(float t);
};

}  // namespace rl
