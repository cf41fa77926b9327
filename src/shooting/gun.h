#pragma once
// The rifle: its fire cycle (shot, cool-down, bolt with a flying casing, reload), the bullets it
// fires along the view, the scope zoom and overlay, its sway in front of the camera and its sounds.
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/animation.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/render/render.h"
#include "platform/render/texture.h"

namespace rl {

class FPSController;

class Gun : public Component {
public:
    enum State { kReady = 0, kCooldown = 1, kBolt = 2, kReloadNeeded = 3, kReloading = 4 };
    // The shake of a gamepad's motors when a shot goes off: strong and short, the report of a rifle.
    struct ShotRumble {
        float low, high, seconds;
    };
    static constexpr ShotRumble kShotRumble{0.6f, 0.9f, 0.12f};
    // The scope overlay's lens: a circle about the middle, this share of the overlay's height in
    // radius; the rest of the overlay is the tube's black.
    static constexpr float kScopeLensRadius = 0.46f;

    float originalWidth = 1024, originalHeight = 768;
    Vec3 scale{1};
    bool Active = true;
    Prefab Bullets;
    float LifeTimeBullet = 5;
    Prefab Shell;
    Ref<GameObject> ShellSpawn;
    Ref<GameObject> NormalCamera;
    float FireRate = 0.2f;
    float KickPower = 10;
    std::vector<float> ZoomFOVLists;
    int IndexZoom = 0;
    float CooldownTime = 0.8f;
    float BoltTime = 0.35f;
    TexturePtr CrosshairImg, CrosshairZoom;
    bool HideGunWhileZooming = true;
    AudioClipPtr SoundGunFire, SoundBoltEnd, SoundBoltStart, SoundReloadStart, SoundReloadEnd;
    float MouseSensitive = 1;
    bool Zooming = false;
    bool SemiAuto = false;
    bool InfinityAmmo = true;
    int BulletNum = 1;
    int Clip = 30;
    int ClipSize = 30;
    int AmmoIn = 1;
    int AmmoPack = 90;
    float MouseSensitiveZoom = 0.5f;
    bool boltout = false;
    float timefire = 0;
    int gunState = kReady;
    Ref<AudioSource> audiosource;
    float fovTemp = 60;
    float cooldowntime = 0;
    Quat rotationTemp = math::Identity();
    Vec3 positionTemp{0};
    std::string IdlePose = "Idle", ShootPose = "Shoot", ReloadPose = "Reload", BoltPose = "Bolt";
    Ref<FPSController> FPSmotor;

    // Cartridges a bolt cycle makes ready, by the equipped rifle number ("Gun"); 0 keeps the count.
    static int AmmoAfterBolt(int gunNumber);

    void Shoot();
    void Reload();
    void Zoom() { Zooming = !Zooming; }
    void ZoomDelta(int plus);
    // How many times the scope's current step enlarges the unzoomed view (1 with no step to show).
    float Magnification() const;
    void SetActive(bool active);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGUI() override;
    void OnDisable() override;

private:
    Camera* MainCamera() const;
    Animation* Anim() const { return GetComponent<Animation>(); }
    void PlaySound(const AudioClipPtr& clip);
    void ThrowShell();
    void StateWork(Animation& anim);
    void ViewWork();
    float ScopeSeenWidth() const;
    // While the scope's overlay shows, the camera culls what its tube hides (Camera::seenWidth).
    void NarrowTheView(Camera* cam, bool lens);
    void TakeRestPose();
    void DrawSight();  // the crosshair, or the scope while zoomed
    bool restTaken_ = false;
    Ref<Camera> narrowed_;  // the camera culled to the lens, while it is
};

}  // namespace rl
