#pragma once
// Hit receivers: a bullet that strikes a hit zone calls the receiver on the zone's object, which
// plays a hit sound and leaves a signal that the animals read in their next frame. Dying is the
// animal's decision, from the signal; there are no hit points here.
#include <string>
#include <vector>

#include "mission/mission_sound.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/runtime.h"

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

class AS_BulletHiter : public Component {
public:
    Vec3 PositionFocusOffset{0};  // hit point minus this object's position; the bullet writes it
    Prefab ParticleHit;           // impact effect the bullet places at the hit point; may be empty
    Ref<GameObject> RootObject;   // what the action camera treats as the whole target
    std::vector<AudioClipPtr> Sounds;

    void Awake() override;
    virtual void OnHit(const HitRecord& hit, GameObject* bullet);
    // The hit sound: a short-lived emitter at the hit point. It does not consult "FX".
    void AddAudio(Vec3 point);
};

class Hit_Body : public AS_BulletHiter {
public:
    // Name of the object whose body zone was hit last, over every body zone of the scene.
    static inline std::string name;

    bool bodyshoot = false;
    std::string bodyname;

    void Start() override;
    void OnHit(const HitRecord& hit, GameObject* bullet) override;
};

class Hit_Head : public AS_BulletHiter {
public:
    bool headshoot = false;
    std::string headname;

    void Start() override;
    void OnHit(const HitRecord& hit, GameObject* bullet) override;
};

class Hit_Normal : public AS_BulletHiter {
public:
    void OnHit(const HitRecord& hit, GameObject* bullet) override;
};

}  // namespace rl
