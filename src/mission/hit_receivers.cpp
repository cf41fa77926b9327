#include "mission/hit_receivers.h"

#include <algorithm>

#include "platform/physics/ragdoll.h"
#include "platform/physics/rigidbody.h"
#include "shooting/as_sound_on_hit.h"

namespace rl {

namespace {
constexpr float kHitSoundLife = 3;
// A struck body that falls limp is pushed as hard as would move all of it at this speed (m/s): far
// more than a bullet's own push, which would not show, yet not so hard that it flies.
constexpr float kBlowSpeed = 1.5f;

// Falls back to the receiver's own object when the hit names none.
const std::string& StruckName(const HitRecord& hit, const Component& receiver) {
    return hit.object ? hit.object->name : receiver.gameObject().name;
}
}  // namespace

void AS_BulletHiter::Awake() {
    if (!RootObject) RootObject = &gameObject();
}

// A body that falls limp when it dies falls from the blow, the way the bullet went.
void AS_BulletHiter::OnHit(const HitRecord& hit, GameObject* bullet) {
    Ragdoll* limp = nullptr;
    for (Transform* t = &transform(); t && !limp; t = t->parent())
        limp = t->gameObject().GetComponent<Ragdoll>();
    if (!limp) return;
    Vec3 way = -hit.normal;
    if (const Rigidbody* rb = bullet ? bullet->GetComponent<Rigidbody>() : nullptr;
        rb && glm::length(rb->velocity()) > 1)
        way = glm::normalize(rb->velocity());
    limp->Strike(hit.point, way * (limp->mass() * kBlowSpeed));
}

// The emitter picks one of the zone's sounds and follows slow motion while it sounds.
void AS_BulletHiter::AddAudio(Vec3 point) {
    Runtime& rt = World();
    GameObject* made = nullptr;
    {
        Runtime::BuildScope scope(rt);  // the emitter wakes with its sounds in place
        GameObject& emitter = rt.CreateObject("SoundHit");
        made = &emitter;
        emitter.transform().SetPosition(point);
        AudioSource& source = emitter.AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.spatialBlend = 1;
        emitter.AddComponent<AS_SoundOnHit>().Sounds = Sounds;
    }
    // The delayed destroy ends the emitter after 3 seconds, so no one has to keep a reference to
    // it.
    rt.Destroy(*made, kHitSoundLife);
}

void Hit_Body::Start() {
    bodyshoot = false;
    bodyname.clear();
    // This name is class-level, so one body zone starting clears it for all of them.
    name.clear();
}

void Hit_Body::OnHit(const HitRecord& hit, GameObject* bullet) {
    bodyshoot = true;
    name = bodyname = StruckName(hit, *this);
    AddAudio(hit.point);
    AS_BulletHiter::OnHit(hit, bullet);
}

void Hit_Head::Start() {
    headshoot = false;
}

void Hit_Head::OnHit(const HitRecord& hit, GameObject* bullet) {
    headshoot = true;
    headname = StruckName(hit, *this);
    AddAudio(hit.point);
    AS_BulletHiter::OnHit(hit, bullet);
}

void Hit_BodyPart::OnHit(const HitRecord& hit, GameObject* bullet) {
    if (Hit_Body* b = body.get()) b->OnHit(hit, bullet);
}

void Hit_Normal::OnHit(const HitRecord& hit, GameObject* bullet) {
    AddAudio(hit.point);
    AS_BulletHiter::OnHit(hit, bullet);
}

}  // namespace rl
