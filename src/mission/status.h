#pragma once
// The damage model: hit points and a swap to a prepared dead body (a ragdoll) when they run out. The
// hunt itself decides deaths from the hit receivers' signals; this is kept for targets that take
// damage instead, and counts its deaths in GUI_Score.
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/runtime.h"

namespace rl {

// What the damage model asks of the scene's action camera: which object it treats as the whole
// target, and which object it should look at from now on.
class ActionCameraTargets {
public:
    virtual ~ActionCameraTargets() = default;
    virtual GameObject* objectTargetRoot() const = 0;
    virtual void SetObjectTarget(GameObject* target) = 0;
};

class Status : public Component {
public:
    int hp = 100;
    Vec3 velositydamage{0};
    std::vector<Prefab> deadbody;
    std::string deadbodyRootName = "Root";
    ActionCameraTargets* actioncam = nullptr;  // looked up at death

    void ApplyDamage(int damage, Vec3 velocity);
    void ApplyDamage(int damage, Vec3 velocity, int deadIndex);
    void Dead(int index);
    void PlayGame();

private:
    void CopyPose(Transform& living, Transform& dead);
};

}  // namespace rl
