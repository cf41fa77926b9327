#pragma once
// The look controller on the look rig: turns the rig from the drag of the look pad, lifts it by the
// rifle's recoil kick, shakes the scope view and bobs the view camera. The hunter never walks; the
// character motor only stands the rig on the ground.
#include "platform/core/object.h"
#include "platform/physics/character_motor.h"
#include "platform/render/render.h"
#include "shooting/look_core.h"

namespace rl {

class FPSController : public Component, public LookCore {
public:
    Ref<CharacterMotor> motor;  // found on this object on start; a rig without one is a scene error
    Vec2 mouseDirection{0};     // look input of this frame in pixels, x right, y down
    Ref<Camera> FPSCamera;      // the main view; the first camera among the children if unset
    Ref<Camera> GunView;        // the camera that draws the rifle model
    float sensitivityXMult = 1, sensitivityYMult = 1;  // written every frame by the rifle
    Vec3 direction{0};
    Vec3 rotationDif{0};  // change of the rig's world Euler angles during the last frame
    Vec3 lastRotation{0};
    Vec3 localCameraPositionTemp{0};
    Quat localCameraRotationTemp = math::Identity();
    Vec3 localCameraRotationOffset{0};  // extra camera Euler angles, eased back to zero

    void HideGun(bool visible);
    void Aim(Vec2 dir) { mouseDirection = dir; }
    void Stun(float val) { stunY = val; }
    void Holdbreath(float val) { breathHolderValtarget = val; }
    void CameraForceRotation(Vec3 axis) { localCameraRotationOffset = axis; }
    void Boost(float mult);
    void Jump(bool jump);
    void Move(Vec3 directionVector);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace rl
