#include "mission/hit_receivers.h"

#include <algorithm>

#include "platform/random.h"
#include "platform/time.h"

namespace rl {

namespace {
constexpr float kHitSoundLife = 3;

const std::string& StruckName(const HitRecord& hit, const Component& receiver) {
    return hit.object ? hit.object->name : receiver.gameObject().name;
}
}  // namespace

void AS_BulletHiter::Awake() {
    if (!RootObject) RootObject = &gameObject();
}

void AS_BulletHiter::OnHit(const HitRecord&, GameObject*) {}

// The hit sound's emitter: slow motion lowers the pitch with the game while it sounds, never below half.
class SoundHitPitch : public Component {
public:
    static float Now() { return std::max(0.5f, Time::timeScale()); }
    void Update() override {
        if (auto* source = GetComponent<AudioSource>()) source->pitch = Now();
    }
};

void AS_BulletHiter::AddAudio(Vec3 point) {
    Runtime& rt = World();
    GameObject& emitter = rt.CreateObject("SoundHit");
    emitter.transform().SetPosition(point);
    if (!Sounds.empty()) {
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(Sounds.size())));
        MissionSound::PlayOneShot(emitter, Sounds[pick], SoundHitPitch::Now(), true);
        emitter.AddComponent<SoundHitPitch>();
    }
    rt.Destroy(emitter, kHitSoundLife);
}

void Hit_Body::Start() {
    bodyshoot = false;
    bodyname.clear();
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

void Hit_Normal::OnHit(const HitRecord& hit, GameObject* bullet) {
    AddAudio(hit.point);
    AS_BulletHiter::OnHit(hit, bullet);
}

}  // namespace rl
