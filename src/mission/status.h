#pragma once
// The damage model: hit points and a swap to a prepared dead body (a ragdoll) when they run out. The
// hunt itself decides deaths from the hit receivers' signals; this is kept for targets that take
// damage instead, and counts its deaths in GUI_Score.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"

namespace rl {

class AS_ActionCamera;

class Status : public Component {
public:
    int hp = 100;
    Vec3 velositydamage{0};
    std::vector<Prefab> deadbody;
    std::string deadbodyRootName = "Root";
    Ref<AS_ActionCamera> actioncam;  // the scene's action camera, looked up at death

    void ApplyDamage(int damage, Vec3 velocity);
    void ApplyDamage(int damage, Vec3 velocity, int deadIndex);
    void Dead(int index);
    void PlayGame();

private:
    void CopyPose(Transform& living, Transform& dead);
};

}  // namespace rl
