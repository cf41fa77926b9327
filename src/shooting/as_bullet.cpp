#include "shooting/as_bullet.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render.h"
#include "platform/render/terrain.h"
#include "platform/render/water.h"
#include "platform/store/prefs.h"
#include "shooting/action_presets.h"
#include "shooting/as_action_camera.h"
#include "shooting/fps_input_controller.h"
#include "shooting/shot_recorder.h"
#include "state/hit_receiver.h"
#include "state/pref_keys.h"
#include "state/rifle_table.h"
#include "state/shot_log.h"

namespace rl {

namespace {
constexpr float kEffectLife = 5;
constexpr float kShowDistance = 5;  // the bullet is drawn once it is this far from the main camera

// The fixed step at time scale 1: the action camera scales the step with the time scale.
float BaseFixedStep() {
    const float ts = Time::timeScale();
    return ts > 0 ? Time::fixedDeltaTime() / ts : Time::fixedDeltaTime();
}

// The game time physics has moved bodies up to: where the bullet stands now belongs to it.
double SimulatedTime() {
    return Runtime::Current().time().fixedTime;
}

bool IsTerrain(const RaycastHit& hit) {
    return dynamic_cast<TerrainCollider*>(hit.collider) ||
           (hit.gameObject && hit.gameObject->GetComponent<Terrain>());
}

MeshRenderer* Look(const GameObject& o) {
    return o.GetComponentInChildren<MeshRenderer>(true);
}

void ShowAll(GameObject& o, bool visible) {
    for (MeshRenderer* r : o.GetComponentsInChildren<MeshRenderer>(true)) r->SetVisible(visible);
}
}  // namespace

float AS_Bullet::LaunchSpeed(float forceShoot, float mass) {
    return mass > 0 ? forceShoot * BaseFixedStep() / mass : 0.f;
}

float AS_Bullet::Speed() const {
    const Rigidbody* rb = GetComponent<Rigidbody>();
    return rb ? glm::length(rb->velocity()) : 0.f;
}

float AS_Bullet::FlightTimeTo(Vec3 point, Vec3 from) const {
    const float speed = Speed() > 0 ? Speed() : launchSpeed_;
    const float ahead = glm::dot(point - from, transform().forward());
    const float flown = static_cast<float>(SimulatedTime() - launchTime_);
    return std::max(0.f, flown + (speed > 0 ? ahead / speed : 0.f));
}

void AS_Bullet::NoteStrike(const RaycastHit& hit, const HitReceiver& receiver, float flightTime) {
    ShotRecord strike;
    strike.rifle = PlayerPrefs::GetInt(keys::Gun);
    strike.distance = math::Distance(muzzle_, hit.point);
    strike.flightTime = flightTime;
    struckHead_ = struckHead_ || receiver.HeadZone();
    strike.head = struckHead_;
    ShotLogState::NoteStrike(strike);
}

void AS_Bullet::Start() {
    if (const RifleRow* b = FindRifle(PlayerPrefs::GetInt(keys::Gun))) {
        ForceShoot = b->forceShoot;
        HitForce = b->hitForce;
        FirstRaylength = b->firstRaylength;
    }
    if (auto* cam = World().FindObjectOfType<AS_ActionCamera>()) {
        // The replay's recording starts at the trigger, before the first look-ahead may strike.
        if ((recorder_ = cam->GetComponent<ShotRecorder>())) recorder_->BulletFired(gameObject());
        actionPreset = cam->GetPresets();
        if (actionPreset) {
            actionPreset->FindCamera();
            actionPreset->Shoot(gameObject());
            BulletRaylength = actionPreset->BulletRaylength;
            RunningRaylength = actionPreset->RunningRaylength;
            FirstRaylength = actionPreset->FirstRaylength;
        }
    }
    lastPosition_ = muzzle_ = transform().position();
    launchTime_ = SimulatedTime();
    if (const Rigidbody* rb = GetComponent<Rigidbody>()) launchSpeed_ = LaunchSpeed(ForceShoot, rb->mass);
    if (!HitStep(true)) LaunchDetection();
    pointShoot = transform().position();
    // One step's worth of the launch force, taken at the step of time scale 1 so that a shot fired
    // during slow motion leaves as fast as any other.
    if (auto* rb = GetComponent<Rigidbody>())
        rb->AddForce(transform().forward() * ForceShoot * BaseFixedStep(), ForceMode::Impulse);
    World().Destroy(gameObject(), static_cast<float>(LifeTime));
    ShowAll(gameObject(), false);
}

void AS_Bullet::Update() {
    if (!hited) {
        HitStep(false);
        FlightDetection();
    }
    if (actionPreset && targetcount <= hitcount && actionPreset->ActionCam)
        actionPreset->ActionCam->ObjectFollowing = nullptr;
    // The main view's camera object, whether or not the action camera has switched it off.
    if (GameObject* main = World().FindWithTag("MainCamera");
        main && Look(gameObject()) && !Look(gameObject())->visible())
        if (math::Distance(main->transform().position(), transform().position()) > kShowDistance)
            ShowAll(gameObject(), true);
}

void AS_Bullet::FixedUpdate() {
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (!TargetLocked || !rb || !targetLookat) return;
    const Vec3 aim = targetLookat->transform().position() + targetLookatOffset;
    transform().LookAt(aim);
    rb->SetVelocity(transform().forward() * glm::length(rb->velocity()));
}

bool AS_Bullet::Skipped(const RaycastHit& hit) const {
    if (!hit.collider || !hit.gameObject) return true;
    return hit.gameObject->CompareTag("Player") || hit.gameObject->tag == tag();
}

void AS_Bullet::PlaceEffect(const Prefab& effect, const RaycastHit& hit, bool terrain) {
    // A miss under water splashes where the bullet went in, not on the unseen bed.
    if (terrain && WaterHit)
        if (const auto water = WaterSurface::SurfaceAt(hit.point); water && *water > hit.point.y) {
            const Vec3 d = transform().forward();
            const float back = d.y < -1e-4f ? (*water - hit.point.y) / -d.y : 0.f;
            GameObject& fx = World().Instantiate(WaterHit, hit.point - d * back, math::Identity());
            fx.transform().SetRotation(math::LookRotation(Vec3(0, 1, 0), Vec3(0, 0, 1)));
            World().Destroy(fx, kEffectLife);
            return;
        }
    if (!effect) return;
    GameObject& fx = World().Instantiate(effect, hit.point, hit.gameObject->transform().rotation());
    // Thrown out of the struck surface, back toward the hunter.
    fx.transform().SetRotation(math::LookRotation(hit.normal));
    World().Destroy(fx, kEffectLife);
}

bool AS_Bullet::HitStep(bool first) {
    const Vec3 forward = transform().forward();
    const Vec3 here = transform().position();
    float lookAhead = std::max(BulletRaylength * Time::timeScale(), 0.5f);
    Vec3 origin = here;
    float length = lookAhead;
    float designEnd = lookAhead;  // the stretch that is processed whole, even past a stopping hit
    if (!first) {
        // A fast bullet can travel farther in one frame than its look-ahead: the ray also covers
        // the path flown since the last step, and looks at least one frame's flight ahead, so no
        // zone on the line is skipped at any frame rate.
        lookAhead = std::max(lookAhead, Speed() * Time::deltaTime());
        origin = lastPosition_;
        designEnd += math::Distance(lastPosition_, here);
        length = math::Distance(lastPosition_, here) + lookAhead;
    }
    const std::vector<RaycastHit> hits = Physics::RaycastAll(origin, forward, length, kLayerMask);
    bool any = false;
    for (const RaycastHit& hit : hits) {
        // The extra reach of a fast bullet does not strike what lies beyond the hit that stopped it.
        if (hited && hit.distance > designEnd) break;
        if (Skipped(hit)) continue;
        targetLookat = nullptr;
        TargetLocked = false;
        GameObject& struck = *hit.gameObject;
        const bool seen = std::any_of(objectHittedList.begin(), objectHittedList.end(),
                                      [&](const Ref<GameObject>& o) { return o.get() == &struck; });
        if (seen) continue;
        objectHittedList.emplace_back(&struck);

        // From where the bullet flew to in physics, before it jumped to this step's first strike.
        const float flightTime = FlightTimeTo(hit.point, here);
        transform().SetPosition(hit.point);
        if (hit.rigidbody)
            hit.rigidbody->AddForceAtPosition(forward * static_cast<float>(HitForce), hit.point);
        const bool terrain = IsTerrain(hit);
        if (HitReceiver* receiver = struck.GetComponent<HitReceiver>()) {
            NoteStrike(hit, *receiver, flightTime);
            if (ShotRecorder* recorder = recorder_.get()) recorder->Struck(struck);
            receiver->PositionFocusOffset = hit.point - struck.transform().position();
            PlaceEffect(receiver->ParticleHit, hit, terrain);
            if (first)
                cameraLook = true;
            else if (actionPreset)
                actionPreset->TargetHited(struck, gameObject(), *receiver);
            receiver->OnHit(MakeHitRecord(hit), &gameObject());
        } else {
            PlaceEffect(ParticleHit, hit, terrain);
            math::CountUp(FPSInputController::firecount);
        }
        if (DestroyWhenHit || hitcount >= HitCountMax)
            hited = true;
        else if (terrain)
            hited = true;
        any = true;
    }
    lastPosition_ = transform().position();
    if (hited) {
        if (actionPreset) actionPreset->OnBulletDestroy();
        World().Destroy(gameObject());
    }
    return any;
}

void AS_Bullet::FlightDetection() {
    RaycastHit hit;
    if (!Physics::Raycast(transform().position(), transform().forward(), hit, RunningRaylength, kLayerMask))
        return;
    if (Skipped(hit) || cameraLook) return;
    cameraLook = true;
    if (HitReceiver* receiver = hit.gameObject->GetComponent<HitReceiver>()) {
        receiver->PositionFocusOffset = hit.point - hit.gameObject->transform().position();
        targetLookat = hit.gameObject;
        targetLookatOffset = receiver->PositionFocusOffset;
        if (actionPreset) actionPreset->TargetDetected(*hit.gameObject, gameObject(), *receiver);
    }
}

void AS_Bullet::LaunchDetection() {
    targetcount = 0;
    for (const RaycastHit& hit :
         Physics::RaycastAll(transform().position(), transform().forward(), FirstRaylength, kLayerMask)) {
        if (Skipped(hit)) continue;
        HitReceiver* receiver = hit.gameObject->GetComponent<HitReceiver>();
        if (!receiver) continue;
        math::CountUp(targetcount);
        receiver->PositionFocusOffset = hit.point - hit.gameObject->transform().position();
        targetLookat = hit.gameObject;
        targetLookatOffset = receiver->PositionFocusOffset;
        if (actionPreset) actionPreset->FirstDetected(*hit.gameObject, gameObject(), *receiver);
    }
}

}  // namespace rl
