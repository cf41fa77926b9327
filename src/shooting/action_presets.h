#pragma once
// Camera programs of the action camera. The bullet calls the hooks as its flight goes on (launch,
// a hit zone found at launch, a hit zone seen in flight, a hit zone struck, the bullet finished);
// each preset decides where the camera looks and how slow the game runs.
#include "platform/object.h"

namespace rl {

class AS_ActionCamera;
class HitReceiver;

class AS_ActionPreset : public Component {
public:
    Ref<AS_ActionCamera> ActionCam;
    float CameraRaylength = 40;
    float BulletRaylength = 20;
    float RunningRaylength = 40;
    float FirstRaylength = 2000;

    void Start() override { FindCamera(); }
    void FindCamera();

    virtual void Shoot(GameObject& bullet);
    virtual void FirstDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver);
    virtual void TargetDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver);
    virtual void TargetHited(GameObject& target, GameObject& bullet, HitReceiver& receiver);
    virtual void OnBulletDestroy();

protected:
    // The camera in front of the target, looking back along its forward axis.
    Vec3 FrontView(GameObject& target, HitReceiver& receiver) const;
    // The camera beside the bullet, offset along the target's forward axis.
    Vec3 SideView(GameObject& target, GameObject& bullet) const;
    // Moves the action camera to `position`, looking at `lookAt` from there.
    void PlaceCamera(Vec3 position, GameObject& lookAt);
};

// Rides with the bullet from the muzzle and lets it go at the target.
class AP_BulletFollowPreset : public AS_ActionPreset {
public:
    bool locked = false;
    void Shoot(GameObject& bullet) override;
    void FirstDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
    void TargetDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
    void TargetHited(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
};

// Only the moment of the hit, seen from in front of the target, at full speed.
class AP_FastHit : public AS_ActionPreset {
public:
    void FirstDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
    void TargetHited(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
};

// Watches the bullet arrive from in front of the target, nearly frozen at the hit.
class AP_HitSlowPreset : public AS_ActionPreset {
public:
    bool locked = false;
    void Shoot(GameObject& bullet) override;
    void FirstDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
    void TargetDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
    void TargetHited(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
};

// A long slow approach once the target is seen, then a short hit.
class AP_SlowHitPreset : public AS_ActionPreset {
public:
    bool locked = false;
    void Shoot(GameObject& bullet) override;
    void FirstDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
    void TargetDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
    void TargetHited(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
};

}  // namespace rl
