/*
 * Turns the look input into the rig's rotation every frame and eases the view camera around its
 * resting pose in the fixed step. Update scales the drag by the rifle's sensitivity and the frame
 * time, hands it to Step, and stores the resulting change of Euler angles, which the rifle reads
 * to trail behind the view. Start records the poses that both updates work from, so it has to run
 * before them.
 */
#include "shooting/fps_controller.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace rl {

void FPSController::Start() {
    motor = GetComponent<CharacterMotor>();
    if (!motor) Log::Warn("Look rig '{}' has no CharacterMotor: add one to the rig object", name());
    if (!FPSCamera) {
        for (Transform* child : transform().children())
            if (Camera* cam = child->gameObject().GetComponentInChildren<Camera>(true)) {
                FPSCamera = cam;
                break;
            }
    }
    originalRotation = transform().localRotation;
    if (FPSCamera) {
        localCameraPositionTemp = FPSCamera->transform().localPosition;
        localCameraRotationTemp = FPSCamera->transform().localRotation;
    }
    lastRotation = transform().eulerAngles();
}

// The argument is the wanted visibility, not a request to hide: the rifle passes false while
// zoomed.
void FPSController::HideGun(bool visible) {
    if (GunView) GunView->SetEnabled(visible);
}

void FPSController::Boost(float mult) {
    if (motor) motor->speedMultiplier = mult;
}

void FPSController::Jump(bool jump) {
    if (motor) motor->inputJump = jump;
}

void FPSController::Move(Vec3 directionVector) {
    direction = directionVector;
    const float len = glm::length(directionVector);
    if (len > 0) {
        // Gentle at small stick deflections: the length is squared, never past 1.
        const float shaped = std::min(1.f, len);
        // A length of 0.5 comes out as 0.25, and a diagonal of 1.41 as 1.
        directionVector = directionVector / len * shaped * shaped;
    }
    if (motor) motor->inputMoveDirection = transform().rotation() * directionVector;
}

void FPSController::Update() {
    const float dt = Time::deltaTime();
    // The sway, the fading kick and the breath follow game time: while it stands still (the pause)
    // nothing moves the view, so the aim on resuming is the aim the player left.
    if (dt <= 0) {
        rotationDif = Vec3(0);
        return;
    }
    if (motor) motor->speedMultiplier += (1 - motor->speedMultiplier) * dt;
    // A twentieth of the kick goes each frame, whatever its length: 10 becomes 9.5, then about
    // 9.03.
    stunY += (0 - stunY) / 20;
    Shake(Time::time());
    transform().localRotation = Step(mouseDirection.x * sensitivityX * sensitivityXMult * dt,
                                     mouseDirection.y * sensitivityY * sensitivityYMult * dt);
    const Vec3 now = transform().eulerAngles();
    rotationDif = now - lastRotation;
    lastRotation = now;
}

void FPSController::FixedUpdate() {
    if (!FPSCamera) return;
    const float step = Time::deltaTime();
    const float t = static_cast<float>(World().time().fixedTime);
    const float s = motor ? motor->speed() * 0.5f : 0.f;
    float a = 1, f = 0;
    if (s > 6) {
        a = 2;
        f = 1.8f;
    } else if (s > 1) {
        f = 1;
    }
    localCameraRotationOffset = math::Lerp(localCameraRotationOffset, Vec3(0), step * 3);
    Transform& cam = FPSCamera->transform();
    // At half speeds up to 1, f is 0, so the bob is a steady lift of 0.3 with no swing.
    const Vec3 bob{a * 0.2f * std::sin(f * 5 * t), a * 0.3f * std::cos(f * 10 * t), 0};
    cam.localPosition = math::Lerp(cam.localPosition, localCameraPositionTemp + bob, step * 3);
    // The offset is added to the resting angles, so the camera settles back there as it fades.
    const Quat goal = math::Euler(math::EulerAngles(localCameraRotationTemp) + localCameraRotationOffset);
    cam.localRotation = math::Slerp(cam.localRotation, goal, step * 3);
}

}  // namespace rl
