/*
 * Runs a rifle as a small state machine: Shoot fires only from the ready state, and StateWork,
 * called from Update, moves on through cool-down, bolt and reload by the clock and the animation's
 * progress. AmmoIn counts the rounds ready to fire, Clip those behind them and AmmoPack the
 * reserve. Recoil, sensitivity and camera tilt are written into the look controller found on the
 * parent, which applies and fades them. Update eases the field of view, while OnGUI draws the
 * sight and narrows the camera's culling to match.
 */
#include "shooting/gun.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/prefs.h"
#include "shooting/fps_controller.h"
#include "state/control_settings.h"
#include "state/hud_places.h"
#include "state/pref_keys.h"
#include "state/rifle_table.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {
constexpr float kShellLife = 5;
constexpr float kBoltFade = 0.5f;
constexpr float kIdleFade = 0.3f;
// Clips count as finished at this share of their length, so the next state starts before the very
// end.
constexpr float kClipDone = 0.9f;
}  // namespace

int Gun::AmmoAfterBolt(int gunNumber) {
    const RifleRow* rifle = FindRifle(gunNumber);
    return rifle ? rifle->rounds : 0;
}

// Runs once, from whichever of Awake and SetActive comes first. Both lower the rifle afterwards,
// so a second reading would take the lowered place for the resting one.
void Gun::TakeRestPose() {
    if (restTaken_) return;
    restTaken_ = true;
    rotationTemp = transform().localRotation;
    positionTemp = transform().localPosition;
}

void Gun::Awake() {
    const bool first = !restTaken_;
    TakeRestPose();
    // The rifle rises into place from below when it first shows.
    if (first) transform().localPosition = positionTemp - math::kUp;
}

void Gun::Start() {
    FPSmotor =
        transform().parent() ? transform().parent()->gameObject().GetComponent<FPSController>() : nullptr;
    if (Camera* cam = MainCamera()) fovTemp = cam->fieldOfView;
    Zooming = false;
    audiosource = GetComponent<AudioSource>();
}

Camera* Gun::MainCamera() const {
    return NormalCamera ? NormalCamera->GetComponent<Camera>() : nullptr;
}

void Gun::PlaySound(const AudioClipPtr& clip) {
    if (clip && audiosource && PlayerPrefs::GetInt(keys::FX) == 1) audiosource->PlayOneShot(clip);
}

// Any value below 1, zero included, steps down. With four entries, index 2 goes to 3 and stays
// there; an empty list never steps up.
void Gun::ZoomDelta(int plus) {
    if (!Active) return;
    const int last = static_cast<int>(ZoomFOVLists.size()) - 1;
    if (plus >= 1 && IndexZoom < last)
        ++IndexZoom;
    else if (plus < 1 && IndexZoom >= 1)
        --IndexZoom;
}

// Compares the tangents of the half angles, since image size follows these and not the angles
// themselves: from 60 to 10 degrees is 0.577 / 0.0875, about 6.6 times.
float Gun::Magnification() const {
    if (IndexZoom < 0 || IndexZoom >= static_cast<int>(ZoomFOVLists.size())) return 1;
    const float step = std::tan(ZoomFOVLists[static_cast<size_t>(IndexZoom)] * 0.5f * math::kDeg2Rad);
    return step > 0 ? std::tan(fovTemp * 0.5f * math::kDeg2Rad) / step : 1;
}

void Gun::SetActive(bool active) {
    TakeRestPose();
    Active = active;
    gameObject().SetActive(active);
    Zooming = false;
    // May lie past the end of a short list; Update clamps the index before reading the field of
    // view.
    IndexZoom = 2;
    transform().localPosition = positionTemp - math::kUp;
}

// Only marks the need, and only from ready, so a running bolt or reload is not cut short;
// StateWork starts the animation.
void Gun::Reload() {
    if (gunState == kReady) gunState = kReloadNeeded;
}

void Gun::Shoot() {
    // The rifle must be active, ready and loaded, with more than FireRate seconds gone since the
    // last shot. A refused press changes nothing.
    if (!Active || Time::time() <= timefire + FireRate || gunState != kReady || AmmoIn <= 0) return;
    if (FPSmotor) FPSmotor->stunY = KickPower;
    PlaySound(SoundGunFire);
    // A gamepad in the hands kicks too.
    if (Input* in = World().TryGet<Input>(); in && in->padCount() > 0)
        in->RumblePads(kShotRumble.low, kShotRumble.high, kShotRumble.seconds);
    Camera* cam = MainCamera();
    // Without a bullet prefab nothing is spawned, yet the shot still makes its sound and uses its
    // round.
    for (int i = 0; i < BulletNum && Bullets; ++i) {
        // The bullet starts on the centre of the view, so it flies where the crosshair points.
        const Vec3 at =
            cam ? cam->ViewportToWorldPoint({0.5f, 0.5f, cam->nearClipPlane}) : transform().position();
        const Quat rot = cam ? cam->transform().rotation() : transform().rotation();
        GameObject& bullet = World().Instantiate(Bullets, at, rot);
        bullet.transform().SetRotation(math::LookRotation(rot * math::kForward, rot * math::kUp));
        World().Destroy(bullet, LifeTimeBullet);
    }
    // Lets the coming bolt cycle throw one casing.
    boltout = false;
    if (Animation* anim = Anim()) {
        anim->Stop();
        anim->Play(ShootPose, PlayMode::StopAll);
    }
    timefire = cooldowntime = Time::time();
    // A bolt rifle spends its ready round and cools down; once AmmoIn reaches 0, the ready state
    // works the bolt.
    if (!SemiAuto) {
        gunState = kCooldown;
        --AmmoIn;
    } else {
        ThrowShell();
        // AmmoIn stays at 1 here and Clip pays for the next round. Starting with Clip at 2, three
        // shots go off: 2 to 1, 1 to 0, and the third asks for a reload.
        if (Clip < 1) {
            gunState = kReloadNeeded;
        } else {
            AmmoIn = 1;
            --Clip;
        }
    }
}

void Gun::ThrowShell() {
    if (!Shell || !ShellSpawn) return;
    const Transform& spawn = ShellSpawn->transform();
    GameObject& shell = World().Instantiate(Shell, spawn.position(), spawn.rotation());
    if (auto* rb = shell.GetComponent<Rigidbody>()) {
        rb->AddForce(spawn.right() * 2.f);
        rb->AddTorque(math::EulerAngles(Random::rotation()) * 10.f);
    }
    World().Destroy(shell, kShellLife);
}

void Gun::Update() {
    // Comes before the early return, so the rifle's camera is switched even for a rifle with no
    // animation.
    ViewWork();
    Animation* anim = Anim();
    if (!anim || !Active) return;
    StateWork(*anim);

    if (FPSmotor) {
        // The player's control settings scale the rifle's own rates (by exactly 1 when unset).
        const float sens = Zooming ? MouseSensitiveZoom * ControlSettings::ZoomLookScale()
                                   : MouseSensitive * ControlSettings::LookScale();
        FPSmotor->sensitivityXMult = sens;
        FPSmotor->sensitivityYMult = ControlSettings::InvertLook() ? -sens : sens;
        FPSmotor->Noise = Zooming;
    }
    if (Camera* cam = MainCamera()) {
        if (!Zooming) {
            // Covers a tenth of the remaining difference each frame: from 10 back towards 60
            // degrees, the first step gives 15.
            cam->fieldOfView += (fovTemp - cam->fieldOfView) / 10;
        } else if (!ZoomFOVLists.empty()) {
            const float target = ZoomFOVLists[static_cast<size_t>(
                std::clamp(IndexZoom, 0, static_cast<int>(ZoomFOVLists.size()) - 1))];
            // The zoomed look turns in proportion to the field of view: 0.16 of the rate at 10 degrees.
            MouseSensitiveZoom = MouseSensitive * 0.16f / 10 * target;
            cam->fieldOfView += (target - cam->fieldOfView) / 10;
        }
    }
    // The sounds deepen in slow motion, but never below half pitch.
    if (audiosource) audiosource->pitch = std::max(0.5f, Time::timeScale());
}

void Gun::ViewWork() {
    Camera* cam = MainCamera();
    if (HideGunWhileZooming && FPSmotor && cam && cam->isActiveAndEnabled()) FPSmotor->HideGun(!Zooming);
}

void Gun::NarrowTheView(Camera* cam, bool lens) {
    // The camera narrowed before gets its whole view back, whichever camera this is.
    if (Camera* before = narrowed_.get(); before && (before != cam || !lens)) before->seenWidth = 1;
    narrowed_.Reset(lens ? cam : nullptr);
    if (lens) cam->seenWidth = ScopeSeenWidth();
}

// OnGUI no longer runs on a disabled rifle, so the camera's full view has to be given back here.
void Gun::OnDisable() {
    NarrowTheView(MainCamera(), false);
}

float Gun::ScopeSeenWidth() const {
    // The overlay covers the canvas, laid over the safe area; its lens is a circle 0.46 of the
    // overlay's height across each way from the middle, round on the screen because the overlay
    // was painted at the screen's shape. What shows is that circle, off the screen's middle by as
    // much as the safe area is, with a margin for the lens's soft edge.
    const Rect safe = Screen::safeArea();
    const float w = static_cast<float>(Screen::width());
    // With no usable size yet, the whole view is kept, which also avoids dividing by zero.
    if (w <= 0 || safe.width <= 0) return 1;
    const float radius = kScopeLensRadius * safe.height + 2;
    const float offCentre = std::abs(safe.x + safe.width / 2 - w / 2);
    // On a 1920 x 1080 screen that is all safe area, the radius is 498.8 and the share about 0.52.
    return std::min(1.f, 2 * (radius + offCentre) / w);
}

// Takes at most one state change per call, so a step such as ready to reload needed to reloading
// is spread over frames.
void Gun::StateWork(Animation& anim) {
    switch (gunState) {
        case kReady:
            if (AmmoIn >= 1) break;
            if (Clip < 1) {
                gunState = kReloadNeeded;
                break;
            }
            anim.CrossFade(BoltPose, kBoltFade, PlayMode::StopAll);
            gunState = kBolt;
            // Working the bolt through the scope rolls the view and nudges it up; the look
            // controller eases both away.
            if (FPSmotor && Zooming) {
                FPSmotor->localCameraRotationOffset = {0, 0, 20};
                FPSmotor->stunY = 0.2f;
            }
            PlaySound(SoundBoltStart);
            // The round leaves Clip as the bolt starts, but AmmoIn is filled only when it ends.
            --Clip;
            break;
        case kCooldown:
            if (Time::time() >= cooldowntime + CooldownTime) gunState = kReady;
            break;
        case kBolt: {
            if (!anim.HasClip(BoltPose)) break;
            AnimationState& bolt = anim.State(BoltPose);
            // A clip that stopped early is played again, because only its progress can lead out of
            // this state.
            if (!bolt.playing() && bolt.normalizedTime() < kClipDone) anim.Play(BoltPose);
            // The time test stays true for the rest of the clip; boltout keeps it to a single
            // casing.
            if (bolt.normalizedTime() > BoltTime && Shell && ShellSpawn && !boltout) {
                ThrowShell();
                boltout = true;
                if (FPSmotor && Zooming) {
                    FPSmotor->localCameraRotationOffset = {0, 0, -5};
                    FPSmotor->stunY = 0.1f;
                }
            }
            if (bolt.normalizedTime() > kClipDone) {
                gunState = kReady;
                // A count of 0 from the table leaves AmmoIn as it is.
                if (const int n = AmmoAfterBolt(PlayerPrefs::GetInt(keys::Gun)); n > 0) AmmoIn = n;
                anim.CrossFade(IdlePose, kIdleFade);
                PlaySound(SoundBoltEnd);
            }
            break;
        }
        case kReloadNeeded:
            // With no reserve the rifle waits here, and Shoot keeps refusing.
            if (anim.HasClip(ReloadPose) && AmmoPack > 0) {
                anim.CrossFade(ReloadPose, kBoltFade, PlayMode::StopAll);
                Zooming = false;
                gunState = kReloading;
                PlaySound(SoundReloadStart);
            }
            break;
        case kReloading:
            if (!anim.HasClip(ReloadPose) || anim.State(ReloadPose).normalizedTime() <= kClipDone) break;
            gunState = kReady;
            // Clip is set, not added to. With a ClipSize of 30, a reserve of 90 drops to 60, while
            // one of 20 gives a Clip of 20 and leaves 0. Infinite ammunition does not touch the
            // reserve.
            if (InfinityAmmo) {
                Clip = ClipSize;
            } else if (AmmoPack < ClipSize) {
                Clip = AmmoPack;
                AmmoPack = 0;
            } else {
                Clip = ClipSize;
                AmmoPack -= ClipSize;
            }
            if (Clip > 0) {
                anim.CrossFade(IdlePose, kIdleFade);
                PlaySound(SoundReloadEnd);
            }
            break;
        default:
            break;
    }
}

// Eases the rifle towards its resting pose plus sway and trail. The same easing lifts it into view
// after Awake or SetActive has lowered it.
void Gun::FixedUpdate() {
    if (!FPSmotor || !Active) return;
    const float step = Time::deltaTime();
    const float t = Time::time();
    const CharacterMotor* motor = FPSmotor->motor.get();
    const float s = math::Clamp(motor ? motor->speed() * 0.5f : 0.f, 0, 10);
    float a = 0.05f, f = 0;
    if (s > 5) {
        a = 0.2f;
        f = 1.4f;
    } else if (s >= 2) {
        a = 0.1f;
        f = 1;
    }
    const Vec3 sway{a * 0.2f * std::sin(f * 5 * t), a * 0.3f * std::cos(f * 10 * t), 0};
    transform().localPosition = math::Lerp(transform().localPosition, positionTemp + sway, step * 4);
    const Vec3 rest = math::EulerAngles(rotationTemp);
    // The rifle turns by the view's last change and rolls with sideways input: a direction.x of 1
    // tilts it by 7 degrees.
    const Vec3 trail{FPSmotor->rotationDif.x, FPSmotor->rotationDif.y, FPSmotor->direction.x * 7};
    transform().localRotation = math::Slerp(transform().localRotation, math::Euler(rest + trail), step * 3);
}

void Gun::OnGUI() {
    Camera* cam = MainCamera();
    // Set in the pass that draws the overlay, so the frame that shows the tube's black is the one
    // culled by it, and no frame shows the sides bare.
    NarrowTheView(cam, Active && cam && cam->isActiveAndEnabled() && Zooming && CrosshairZoom);
    if (!Active || !cam || !cam->isActiveAndEnabled()) return;
    // The depth is put back after drawing, so later drawing keeps its own order.
    const int depth = Gui::depth();
    Gui::SetDepth(HudPlaces::kScopeDepth);
    DrawSight();
    Gui::SetDepth(depth);
}

void Gun::DrawSight() {
    if (!Zooming) {
        if (!CrosshairImg) return;
        const float w = static_cast<float>(CrosshairImg->width()),
                    h = static_cast<float>(CrosshairImg->height());
        Gui::SetColor({1, 1, 1, 0.8f});
        // Drawn at the picture's own pixel size about the middle of the screen: 64 wide on 1920
        // starts at 928.
        Gui::DrawTexture(Rect{(Screen::width() - w) / 2, (Screen::height() - h) / 2, w, h},
                         CrosshairImg.get());
        Gui::SetColor({1, 1, 1, 1});
        return;
    }
    VirtualCanvas canvas(originalWidth, originalHeight);
    scale = canvas.scale();
    if (CrosshairZoom) Gui::DrawTexture(Rect{0, 0, originalWidth, originalHeight}, CrosshairZoom.get());
}

}  // namespace rl
