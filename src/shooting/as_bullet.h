#pragma once
// The bullet: a body pushed once along the view that looks ahead along its flight with rays each
// frame. On a hit it jumps to the hit point, pushes the struck body, leaves an impact effect,
// informs the struck zone's hit receiver and, through the action camera's preset, may show the hit
// in slow motion. Objects without a receiver count as misses for the HUD's upgrade hint.
#include <vector>

#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/physics/physics.h"

namespace rl {

class AS_ActionPreset;
class HitReceiver;
class ShotRecorder;

class AS_Bullet : public Component {
public:
    // Every collision layer but 2, 4, 26, 27 and 29.
    static constexpr int kLayerMask = static_cast<int>(0xD3FFFFEBu);

    Prefab ParticleHit;  // where a miss strikes the ground or anything without a hit zone
    Prefab WaterHit;     // where a miss goes into water on its way to the bed
    float ForceShoot = 1500;
    int LifeTime = 3;
    int HitForce = 3000;
    int HitCountMax = 10;
    bool DestroyWhenHit = true;
    float BulletRaylength = 20;
    float RunningRaylength = 40;
    float FirstRaylength = 2000;
    bool TargetLocked = false;
    std::vector<Ref<GameObject>> objectHittedList;
    Ref<GameObject> targetLookat;
    Vec3 targetLookatOffset{0};
    bool hited = false;
    bool cameraLook = false;
    int hitcount = 0;
    int targetcount = 0;
    Ref<AS_ActionPreset> actionPreset;
    Vec3 pointShoot{0};

    // The speed a bullet of `mass` leaves at for a launch force: one step of that force at the
    // fixed step the game runs at time scale 1.
    static float LaunchSpeed(float forceShoot, float mass);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // One look-ahead along the flight; true when it processed a hit.
    bool HitStep(bool first);
    void FlightDetection();
    void LaunchDetection();

private:
    bool Skipped(const RaycastHit& hit) const;
    void PlaceEffect(const Prefab& effect, const RaycastHit& hit, bool terrain);
    float Speed() const;
    // Game seconds from the trigger until the bullet, where physics has it at `from`, reaches `point`
    // on its line.
    float FlightTimeTo(Vec3 point, Vec3 from) const;
    void NoteStrike(const RaycastHit& hit, const HitReceiver& receiver, float flightTime);
    bool struckHead_ = false;  // a head shot stays one when the bullet goes on into the neck or body
    Ref<ShotRecorder> recorder_;
    Vec3 lastPosition_{0};
    Vec3 muzzle_{0};         // where the bullet left
    double launchTime_ = 0;  // simulated game time at the trigger
    float launchSpeed_ = 0;  // the speed its launch force gives  // where the last hit step left the bullet
};

}  // namespace rl
