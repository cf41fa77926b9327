#pragma once
// What a bullet knows of the zone it strikes: a component with a focus point, an impact effect and
// a whole target for the action camera, told of the hit. The mission's hit receivers implement it,
// so the bullet never needs them.
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/physics/physics.h"

namespace rl {

// What the bullet's ray struck.
struct HitRecord {
    Vec3 point{0};
    Vec3 normal{0};
    Collider* collider = nullptr;
    GameObject* object = nullptr;  // the scene object that owns the struck collider
};

inline HitRecord MakeHitRecord(const RaycastHit& h) {
    return {h.point, h.normal, h.collider, h.gameObject};
}

class HitReceiver : public Component {
public:
    Vec3 PositionFocusOffset{0};  // hit point minus this object's position; the bullet writes it
    Prefab ParticleHit;           // impact effect the bullet places at the hit point; may be empty
    Ref<GameObject> RootObject;   // what the action camera treats as the whole target

    virtual void OnHit(const HitRecord& hit, GameObject* bullet) = 0;
    // The zone is a head (the shot card and the journal tell head shots from body shots).
    virtual bool HeadZone() const { return false; }
};

}  // namespace rl
