#include "app/autoplay.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "animals/animal_core.h"
#include "animals/wander_bird.h"
#include "content/rifles/projectiles.h"
#include "mission/gui_controller.h"
#include "mission/hit_receivers.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/gui/screen_elements.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/store/prefs.h"
#include "shooting/as_bullet.h"
#include "shooting/fps_controller.h"
#include "shooting/fps_input_controller.h"
#include "shooting/gun.h"
#include "shooting/gun_handdle.h"
#include "state/button_layout.h"
#include "state/hud_places.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/rifle_table.h"
#include "state/scene_catalogue.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {

// Finger ids well clear of a script's or a player's.
constexpr int kLookFinger = 2001;
constexpr int kTapFinger = 2002;
constexpr float kMaxDragPx = 60;     // per frame: a quick thumb, not a teleport
constexpr float kGain = 0.5f;        // of the remaining angle per frame: the view answers a frame late
constexpr float kZoomDistance = 30;  // nearer than this the open sight is quicker
constexpr float kSteadyDegrees = 0.6f;
constexpr float kThreatDistance = 100;
constexpr float kHiddenPenalty = 1000;  // units added to the distance of an animal out of sight  // a
                                        // charging predator nearer than this is shot first
// A shot bird that counts only on landing is let fall this long, unscaled, before the hunt goes on
// (one whose fall never starts hangs in the air for good).
constexpr double kLandingWait = 8;

// Yaw (right of +Z) and pitch (up) of a direction, in degrees.
Vec2 Angles(Vec3 dir) {
    dir = math::Normalized(dir);
    return {std::atan2(dir.x, dir.z) * math::kRad2Deg, std::asin(math::Clamp(dir.y, -1, 1)) * math::kRad2Deg};
}

// The centre of a canvas rectangle in window pixels (from the top-left), at a canvas scale.
Vec2 CanvasCentre(Rect r, const CanvasPlace& place) {
    return place.ToScreen(Vec2{r.x + r.width / 2, r.y + r.height / 2});
}

Rect CanvasToWindow(Rect r, const CanvasPlace& place) {
    return place.ToScreen(r);
}

// The animal a hit zone belongs to: the nearest ancestor with a controller, else the zone's root.
GameObject& AnimalOf(GameObject& zone) {
    for (Transform* t = &zone.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<AnimalBehaviour>()) return t->gameObject();
    return zone.transform().root().gameObject();
}

bool Living(GameObject& animal, const Collider& zone) {
    if (!animal.activeInHierarchy() || animal.CompareTag("deadbody")) return false;
    if (const AnimalBehaviour* c = animal.GetComponent<AnimalBehaviour>()) return !c->death();
    return zone.isActiveAndEnabled();
}

// Whether a shot from `eye` at `point` reaches `animal` first: nothing but the hunter himself (and
// what a bullet passes through) stands in front of it.
bool InSight(Vec3 eye, Vec3 point, GameObject& animal) {
    const Vec3 to = point - eye;
    const float d = math::Magnitude(to);
    if (d < 1e-3f) return true;
    for (const RaycastHit& hit : Physics::RaycastAll(eye, to / d, d + 1, AS_Bullet::kLayerMask)) {
        if (!hit.gameObject || hit.gameObject->CompareTag("Player") || hit.gameObject->CompareTag("Bullet"))
            continue;
        return &AnimalOf(*hit.gameObject) == &animal;
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// What an animal is, as its controller class or, without one, its object name says it.
std::string_view KindName(const GameObject& animal) {
    if (const AnimalBehaviour* c = animal.GetComponent<AnimalBehaviour>()) return c->className();
    return animal.name;
}

// A shot bird that counts only when it reaches the ground, still on its way down.
bool FallingUncounted(const AnimalBehaviour& a) {
    const auto* bird = dynamic_cast<const WanderBird*>(&a);
    return bird && bird->counter && bird->member().credit == BirdCredit::AtLanding &&
           a.state() == AnimalState::Falling;
}

// The speed the carried rifle's bullets leave at, as a player knows his rifle. It is not learnt from
// bullets in flight: the fastest rifles' bullets strike before any frame shows them moving.
float BulletSpeed() {
    const RifleRow* b = FindRifle(PlayerPrefs::GetInt(keys::Gun));
    return AS_Bullet::LaunchSpeed((b ? *b : Rifle(1)).forceShoot, content::kBulletMass);
}

}  // namespace

Autoplay::Autoplay(Runtime&) {}

bool Autoplay::AwaitLanding(Runtime& rt, Vec3 eye) {
    GameObject* falling = nullptr;
    for (AnimalBehaviour* a : rt.FindObjectsOfType<AnimalBehaviour>()) {
        // A predator closing in is answered first, falling bird or not.
        if (a->threatening() && a->model() &&
            math::Distance(eye, a->model()->transform().position()) < kThreatDistance)
            return false;
        if (FallingUncounted(*a) && (!falling || &a->gameObject() == falling_.get()))
            falling = &a->gameObject();
    }
    if (!falling) {
        falling_ = nullptr;
        return false;
    }
    if (falling != falling_.get()) {
        falling_ = falling;
        fallingSince_ = clock_;
    }
    return clock_ - fallingSince_ < kLandingWait;
}

std::string Autoplay::MissionKind(std::string_view scene) {
    // The family levels first: a key shared with a career level names that level's animal on this map.
    for (Task task : {Task::Family, Task::Career})
        for (const LevelRecord* level : LevelsOn(scene, task))
            if (PlayerPrefs::GetInt(level->flag) == 1) return std::string(level->quarry);
    return {};
}

void Autoplay::Reset(Input& input) {
    ReleaseLook(input);
    if (tapDown_) input.FingerUp(kTapFinger);
    tapDown_ = false;
    clock_ = nextStartTap_ = nextZoomTap_ = nextFireTap_ = 0;
    target_ = nullptr;
    falling_ = nullptr;
    zone_ = nullptr;
    haveVelocity_ = haveWant_ = false;
    steadyFrames_ = 0;
    warnedNoRifle_ = false;
}

void Autoplay::Tap(Input& input, Vec2 windowPx) {
    input.FingerDown(kTapFinger, windowPx);
    tapDown_ = true;
}

void Autoplay::ReleaseLook(Input& input) {
    if (lookDown_) input.FingerUp(kLookFinger);
    lookDown_ = false;
}

// A point on the fire picture, the zoom button or HOLD, or on the HUD's pause button or a kill's
// Replay and Save (in the look pad's half in one layout or the other), where a look finger must not
// rest: it would press them.
bool Autoplay::OnButton(Input& input, Vec2 windowPx) const {
    const FPSInputController* controls = controls_.get();
    if (!controls) return false;
    const float h = static_cast<float>(input.screenHeight());
    if (const ScreenPicture* fire = controls->btn_GUITexture.get())
        if (fire->HitTest({windowPx.x, h - windowPx.y})) return true;
    const CanvasPlace scale =
        PlaceCanvas(input.safeArea(), controls->originalWidth, controls->originalHeight);
    const CanvasPlace hud = PlaceCanvas(input.safeArea(), HudPlaces::kHudW, HudPlaces::kHudH);
    for (const Rect r : {HudPlaces::kPauseButton, HudPlaces::kShotReplay, HudPlaces::kShotSave})
        if (CanvasToWindow(r, hud).Contains(windowPx)) return true;
    return CanvasToWindow(ButtonLayout::Shown(ButtonLayout::Control::Zoom), scale).Contains(windowPx) ||
           CanvasToWindow(ButtonLayout::BreathShown(), scale).Contains(windowPx);
}

bool Autoplay::PressStart(Runtime& rt, Input& input) {
    GUI_Controller* hud = rt.FindObjectOfType<GUI_Controller>();
    if (!hud || !hud->start || GUI_Controller::outcomeDeclared()) return false;
    ReleaseLook(input);
    if (!hud->hidestart && clock_ >= nextStartTap_) {
        const CanvasPlace scale = PlaceCanvas(input.safeArea(), hud->originalWidth, hud->originalHeight);
        Tap(input, CanvasCentre(hud->StartButtonRect(), scale));
        nextStartTap_ = clock_ + 1.0;  // again if the press went unseen
    }
    return true;
}

bool Autoplay::ChooseTarget(Runtime& rt, Vec3 eye) {
    // A predator closing on the hunter first, whatever the mission asks; then the mission's kind;
    // then any animal.
    GameObject* best[3] = {nullptr, nullptr, nullptr};
    Collider* bestZone[3] = {nullptr, nullptr, nullptr};
    float bestDistance[3] = {1e9f, 1e9f, 1e9f};
    for (Hit_Body* body : rt.FindObjectsOfType<Hit_Body>()) {
        Collider* zone = body->GetComponent<Collider>();
        if (!zone) continue;
        GameObject& animal = AnimalOf(body->gameObject());
        if (!Living(animal, *zone)) continue;
        const Vec3 centre = zone->bounds().center();
        float d = math::Distance(eye, centre);
        // The animal already in the sights stays there unless another is much nearer.
        if (&animal == target_.get()) d *= 0.8f;
        const AnimalBehaviour* c = animal.GetComponent<AnimalBehaviour>();
        const bool closing = c && c->threatening() && d < kThreatDistance;
        // One behind a rock or a tree waits until those in the open are taken.
        if (!InSight(eye, centre, animal)) d += kHiddenPenalty;
        const int slot = closing ? 0 : kind_.empty() || StartsWithNoCase(KindName(animal), kind_) ? 1 : 2;
        for (int s = slot; s < 3; ++s)
            if (d < bestDistance[s]) {
                bestDistance[s] = d;
                best[s] = &animal;
                bestZone[s] = zone;
            }
    }
    const int pick = best[0] ? 0 : best[1] ? 1 : 2;
    if (best[pick] != target_.get()) {
        haveVelocity_ = haveWant_ = false;
        steadyFrames_ = 0;
    }
    target_ = best[pick];
    zone_ = bestZone[pick];
    return target_.get() != nullptr;
}

// The animal's own travel is led; its zone's bob in a gait (up and down twice a stride) is not, so the
// aim holds the zone's mean height over the body rather than chasing each step.
void Autoplay::Track(Runtime& rt) {
    const AnimalBehaviour* c = target_->GetComponent<AnimalBehaviour>();
    const GameObject& mover = c && c->model() ? *c->model() : *target_;
    const Vec3 body = mover.transform().position();
    const Vec3 offset = zone_->bounds().center() - body;
    const float dt = rt.time().deltaTime;
    if (haveVelocity_ && dt > 1e-5f) {
        targetVelocity_ = targetVelocity_ * 0.5f + (body - bodyPoint_) / dt * 0.5f;
        zoneOffset_ += (offset - zoneOffset_) * 0.2f;
    } else if (!haveVelocity_) {
        targetVelocity_ = Vec3(0);
        zoneOffset_ = offset;
    }
    haveVelocity_ = true;
    bodyPoint_ = body;
    targetPoint_ = body + zoneOffset_;
}

void Autoplay::Drag(Input& input, const FPSController& look, Vec2 error, Vec2 rate, float dt) {
    const float w = static_cast<float>(input.screenWidth()), h = static_cast<float>(input.screenHeight());
    // The stretch of the look pad a thumb sweeps: clear of the edges and of the zoom button below,
    // on whichever half the player's layout leaves to the look.
    const Rect pad = FPSInputController::LookPad(input.screenWidth(), input.screenHeight());
    const Rect sweep{pad.x + w * 0.04f, h * 0.1f, w * 0.42f, h * 0.62f};
    // Degrees a pixel of look input turns the view in a frame, zoomed or not.
    const Vec2 perPixel{look.sensitivityX * look.sensitivityXMult * dt,
                        look.sensitivityY * look.sensitivityYMult * dt};
    if (perPixel.x <= 0 || perPixel.y <= 0) return;
    // The part of the error closed this frame, and twice the target's own drift per frame: the
    // pad's smoothing turns a finger moving steadily by m pixels a frame into 2m of look input.
    const Vec2 turn = error * kGain + rate * 2.f;
    // Pixels of look input wanted on each axis (x right, y down).
    const Vec2 wanted{turn.x / perPixel.x, -turn.y / perPixel.y};
    if (!lookDown_) {
        // Come down where there is room to sweep the way the view has to turn, else at the first
        // other corner or the middle of the sweep that no button covers.
        const float ax = wanted.x > 0 ? 0.15f : 0.85f, ay = wanted.y > 0 ? 0.15f : 0.85f;
        const Vec2 places[] = {{ax, ay}, {1 - ax, ay}, {ax, 1 - ay}, {1 - ax, 1 - ay}, {0.5f, 0.5f}};
        for (Vec2 p : places) {
            const Vec2 anchor{sweep.x + sweep.width * p.x, sweep.y + sweep.height * p.y};
            if (OnButton(input, anchor)) continue;
            input.FingerDown(kLookFinger, anchor);
            finger_ = pad_ = anchor;
            lookDown_ = true;
            return;
        }
        return;
    }
    // A resting finger still turns the view by twice its lead on the pad's smoothed point.
    Vec2 step = wanted / 2.f - (finger_ - pad_);
    step = glm::clamp(step, Vec2(-kMaxDragPx), Vec2(kMaxDragPx));
    const Vec2 next = finger_ + step;
    if (!sweep.Contains(next) || OnButton(input, next)) {
        ReleaseLook(input);  // lift, and come down again elsewhere next frame
        return;
    }
    finger_ = next;
    input.FingerMove(kLookFinger, finger_);
    pad_ += (finger_ - pad_) * 0.5f;
}

void Autoplay::BeforeFrame(Runtime& rt, Input& input) {
    if (rt.scenesLoaded() != sceneLoads_) {
        sceneLoads_ = rt.scenesLoaded();
        Reset(input);
        kind_ = MissionKind(rt.activeSceneName());
    }
    clock_ += rt.time().unscaledDeltaTime;
    if (tapDown_) {
        input.FingerUp(kTapFinger);
        tapDown_ = false;
        return;  // every tap is a clean down and up
    }
    if (!scenes::IsMapScene(rt.activeSceneIndex())) return;
    if (PressStart(rt, input)) return;
    controls_ = rt.FindObjectOfType<FPSInputController>();
    FPSInputController* controls = controls_.get();
    FPSController* look = controls ? controls->FPSmotor.get() : nullptr;
    Camera* camera = look ? look->FPSCamera.get() : nullptr;
    // Nothing to do while the hunt stands still, once the kill target is reached, or while the action
    // camera has the view.
    if (GUI_Controller::gameover || GUI_Controller::timerstop || GUI_Controller::outcomeDeclared() ||
        GUI_Controller::pause || !camera || !camera->enabled()) {
        ReleaseLook(input);
        return;
    }

    const Vec3 eye = camera->transform().position();
    // Its kill is not counted yet: another shot now might be one too many.
    if (AwaitLanding(rt, eye)) {
        ReleaseLook(input);
        return;
    }
    if (!ChooseTarget(rt, eye)) {
        ReleaseLook(input);
        return;
    }
    Track(rt);

    // Lead: where the animal will be when the bullet gets there.
    const float bulletSpeed = BulletSpeed();
    Vec3 aim = targetPoint_;
    for (int i = 0; i < 2; ++i)
        aim = targetPoint_ + targetVelocity_ * (math::Distance(eye, aim) / bulletSpeed);
    const Vec2 view = Angles(camera->transform().forward());
    const Vec2 want = Angles(aim - eye);
    const Vec2 error{math::DeltaAngle(view.x, want.x), want.y - view.y};
    // How far the aim point drifts across the view per frame, so the drag keeps up with it.
    if (haveWant_ && rt.time().deltaTime > 0)
        wantRate_ =
            wantRate_ * 0.5f + Vec2(math::DeltaAngle(lastWant_.x, want.x), want.y - lastWant_.y) * 0.5f;
    else if (!haveWant_)
        wantRate_ = Vec2(0);
    lastWant_ = want;
    haveWant_ = true;
    const float off = glm::length(error);
    const float distance = math::Distance(eye, aim);

    GunHanddle* holder = controls->gunHanddle.get();
    const Gun* gun = holder ? holder->CurrentGun.get() : nullptr;
    if (!gun && !warnedNoRifle_) {
        Log::Warn(
            "autoplay: the hunter holds no rifle (stored \"Gun\" is {}); equip one in the weapon shop or "
            "enter the hunt through the animal categories",
            PlayerPrefs::GetInt(keys::Gun));
        warnedNoRifle_ = true;
    }
    const bool reloading = gun && (gun->gunState == Gun::kReloadNeeded || gun->gunState == Gun::kReloading);
    const CanvasPlace controlsScale =
        PlaceCanvas(input.safeArea(), controls->originalWidth, controls->originalHeight);
    if (gun && !gun->Zooming && !reloading && distance > kZoomDistance && off < 6 && clock_ >= nextZoomTap_) {
        // The zoom button lies in the look pad: the look finger lifts first so the tap drags nothing.
        if (lookDown_) {
            ReleaseLook(input);
            return;
        }
        Tap(input, CanvasCentre(ButtonLayout::Shown(ButtonLayout::Control::Zoom), controlsScale));
        nextZoomTap_ = clock_ + 0.6;
        return;
    }

    const float dt =
        rt.time().deltaTime > 0 ? rt.time().deltaTime : rt.time().unscaledDeltaTime * rt.time().timeScale;
    Drag(input, *look, error, wantRate_, dt);

    // On target when the crosshair lies inside the zone, a little in from its edge.
    const Vec3 extents = zone_->bounds().extents();
    const float radius = std::max(std::min({extents.x, extents.y, extents.z}) * 0.6f, 0.05f);
    const float tolerance = std::min(std::atan2(radius, distance) * math::kRad2Deg, kSteadyDegrees);
    steadyFrames_ = off < tolerance ? steadyFrames_ + 1 : 0;
    const bool ready = !gun || gun->gunState == Gun::kReady;
    // No shot into a rock: the hunter holds while something stands between him and the aim point.
    if (steadyFrames_ >= 2 && ready && clock_ >= nextFireTap_ && InSight(eye, aim, *target_)) {
        Vec2 at = CanvasCentre(ButtonLayout::Shown(ButtonLayout::Control::Fire), controlsScale);
        if (const ScreenPicture* fire = controls->btn_GUITexture.get()) {
            const Rect r = fire->pixelInset;
            at = {r.x + r.width / 2, static_cast<float>(input.screenHeight()) - (r.y + r.height / 2)};
        }
        Tap(input, at);
        nextFireTap_ = clock_ + 0.5;
    }
}

}  // namespace rl
