#pragma once
// Hit receivers: a bullet that strikes a hit zone calls the receiver on the zone's object, which
// plays a hit sound and leaves a signal that the animals read in their next frame. Dying is the
// animal's decision, from the signal; there are no hit points here.
#include <string>
#include <vector>

#include "mission/mission_sound.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "state/hit_receiver.h"
#include "state/mission_state.h"

namespace rl {

// PositionFocusOffset, ParticleHit and RootObject come from HitReceiver.
class AS_BulletHiter : public HitReceiver {
public:
    std::vector<AudioClipPtr> Sounds;

    void Awake() override;
    void OnHit(const HitRecord& hit, GameObject* bullet) override;
    // The hit sound: a short-lived emitter at the hit point. It does not consult "FX".
    void AddAudio(Vec3 point);
};

class Hit_Body : public AS_BulletHiter, public Hit_BodyState {
public:
    using Hit_BodyState::name;  // the last struck body zone's name, not the component's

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
    bool HeadZone() const override { return true; }
};

// A drawn part that scores as the body zone it belongs to (a neck, a head with no zone of its own, a
// bird's wing): the hit is the body's, and the action camera follows the body.
class Hit_BodyPart : public AS_BulletHiter {
public:
    Ref<Hit_Body> body;

    void OnHit(const HitRecord& hit, GameObject* bullet) override;
};

class Hit_Normal : public AS_BulletHiter {
public:
    void OnHit(const HitRecord& hit, GameObject* bullet) override;
};

}  // namespace rl
