#pragma once
// Camera programs of the action camera. The bullet calls the hooks as its flight goes on (launch,
// a hit zone found at launch, a hit zone seen in flight, a hit zone struck, the bullet finished);
// each preset decides where the camera looks and how slow the game runs.
#include "platform/core/object.h"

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

// One cut of the action camera: how long it holds the action and, when it slows the game, to what
// time scale and for how long (0: the game's speed is left as it is).
struct ActionCut {
    float holds = 0;
    float timeScale = 1;
    float slowFor = 0;
};

// When a program keeps the view it already has at the hit rather than cutting to a new one.
enum class KeepAtHit { Never, InAction, Detected };

// What sets the action camera's presets apart: one row each, played by one implementation.
struct ActionProgram {
    // Rides with the bullet from the moment a hit zone is found at launch.
    bool ridesBullet = false;
    ActionCut ride{};
    float rideReduce = 0,
          rideFollow = 0;    // how fast the ride closes on the bullet (FollowingReduceMult, ...Mult)
    ActionCut seenRiding{};  // a hit zone seen while riding
    float nearReduce = 0, nearFollow = 0;
    // A hit zone seen in flight: the camera cuts to a view in front of it and watches the bullet come.
    bool cutsWhenSeen = false;
    bool cutsInAction = false;   // also while an action already runs
    bool locksWhenSeen = false;  // and that view is kept at the hit
    ActionCut seen{};
    ActionCut hitRiding{};  // the strike while still riding
    KeepAtHit keeps = KeepAtHit::Never;
    ActionCut kept{};  // the strike seen from the view it kept
    // Otherwise the strike is seen from a new view: in front of the target or beside the bullet.
    bool hitFromFront = false;
    ActionCut hit{};
};

// Rides with the bullet from the muzzle and lets it go at the target.
inline constexpr ActionProgram kBulletFollow{
    .ridesBullet = true,
    .ride = {.holds = 1, .timeScale = 0.3f, .slowFor = 0.5f},
    .rideReduce = 30,
    .rideFollow = 20,
    .seenRiding = {.holds = 2, .timeScale = 0.3f, .slowFor = 0.2f},
    .nearReduce = 80,
    .nearFollow = 100,
    .cutsWhenSeen = true,
    .cutsInAction = true,
    .seen = {.holds = 2, .timeScale = 0.1f, .slowFor = 0.05f},
    .hitRiding = {.holds = 0.2f, .timeScale = 0.1f, .slowFor = 0.2f},
    .hit = {.holds = 1.2f, .timeScale = 0.01f, .slowFor = 0.034f},
};
// Only the moment of the hit, seen from in front of the target, at full speed.
inline constexpr ActionProgram kFastHit{
    .hitFromFront = true,
    .hit = {.holds = 1},
};
// Watches the bullet arrive from in front of the target, nearly frozen at the hit.
inline constexpr ActionProgram kHitSlow{
    .cutsWhenSeen = true,
    .locksWhenSeen = true,
    .seen = {.holds = 1, .timeScale = 0.1f, .slowFor = 0.05f},
    .keeps = KeepAtHit::InAction,
    .kept = {.holds = 1.2f, .timeScale = 0.01f, .slowFor = 0.034f},
    .hit = {.holds = 1.2f, .timeScale = 0.01f, .slowFor = 0.034f},
};
// A long slow approach once the target is seen, then a short hit.
inline constexpr ActionProgram kSlowHit{
    .cutsWhenSeen = true,
    .locksWhenSeen = true,
    .seen = {.holds = 1, .timeScale = 0.1f, .slowFor = 1},
    .keeps = KeepAtHit::Detected,
    .kept = {.holds = 1, .timeScale = 0.1f, .slowFor = 0.05f},
    .hit = {.holds = 1.5f, .timeScale = 0.01f, .slowFor = 0.05f},
};

// A preset that plays its program's row.
class ProgrammedPreset : public AS_ActionPreset {
public:
    explicit ProgrammedPreset(const ActionProgram& program) : program_(&program) {}
    bool locked = false;  // the camera took its view for this bullet (riding, or in front of the target)
    void Shoot(GameObject& bullet) override;
    void FirstDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
    void TargetDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;
    void TargetHited(GameObject& target, GameObject& bullet, HitReceiver& receiver) override;

private:
    void Play(const ActionCut& cut);
    const ActionProgram* program_;
};

class AP_BulletFollowPreset : public ProgrammedPreset {
public:
    AP_BulletFollowPreset() : ProgrammedPreset(kBulletFollow) {}
};

class AP_FastHit final : public ProgrammedPreset {
public:
    AP_FastHit() : ProgrammedPreset(kFastHit) {}
};

class AP_HitSlowPreset final : public ProgrammedPreset {
public:
    AP_HitSlowPreset() : ProgrammedPreset(kHitSlow) {}
};

class AP_SlowHitPreset final : public ProgrammedPreset {
public:
    AP_SlowHitPreset() : ProgrammedPreset(kSlowHit) {}
};

}  // namespace rl
