#include "app/autoplay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "mission/gui_controller.h"
#include "mission/hit_receivers.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/render.h"
#include "platform/rigidbody.h"
#include "platform/runtime.h"
#include "shooting/fps_controller.h"
#include "shooting/fps_input_controller.h"
#include "shooting/gun.h"
#include "shooting/gun_handdle.h"
#include "state/scene_catalogue.h"
#include "state/selection_flags.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {

constexpr int kLookFinger = 2001;
constexpr int kTapFinger = 2002;
constexpr float kMaxDragPx = 60;  // per frame: a quick thumb, not a teleport

Vec2 Angles(Vec3 dir) {
    dir = math::Normalized(dir);
    return {std::atan2(dir.x, dir.z) * math::kRad2Deg, std::asin(math::Clamp(dir.y, -1, 1)) * math::kRad2Deg};
}

// A canvas rectangle's centre in window pixels (from the top-left).
Vec2 CanvasCentre(const Input& in, Rect r, float canvasW, float canvasH) {
    return {(r.x + r.width / 2) * static_cast<float>(in.screenWidth()) / canvasW,
            (r.y + r.height / 2) * static_cast<float>(in.screenHeight()) / canvasH};
}

GameObject& RootOf(GameObject& o) {
    return o.transform().root().gameObject();
}

// The family the chosen level hunts ("Stag", "Wolf"...), from the map scene's selection flags; empty
// when no flag of the scene is set (a career level or a direct load).
std::string_view MissionFamily(const Runtime& rt) {
    for (std::string_view flag : FamilyFlagGroup(rt.activeSceneName()))
        if (PlayerPrefs::GetInt(flag) == 1)
            if (const auto owner = FindFamilyFlag(flag)) return owner->family->title;
    return {};
}

// Map scenes name their animals after the family, "Stag1" or "wolfnight3".
bool OfFamily(std::string_view name, std::string_view family) {
    if (family.empty() || name.size() < family.size()) return true;
    for (size_t i = 0; i < family.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) !=
            std::tolower(static_cast<unsigned char>(family[i])))
            return false;
    return true;
}

}  // namespace

Autoplay::Autoplay(Runtime&) {}

void Autoplay::Reset(Input& input) {
    ReleaseLook(input);
    if (fingerToLift_ >= 0) input.FingerUp(fingerToLift_);
    fingerToLift_ = -1;
    clock_ = nextStartTap_ = nextZoomTap_ = nextFireTap_ = 0;
    lastTarget_ = nullptr;
    targetVelocity_ = Vec3(0);
}

void Autoplay::Tap(Input& input, int finger, Vec2 windowPx) {
    input.FingerDown(finger, windowPx);
    fingerToLift_ = finger;
}

void Autoplay::ReleaseLook(Input& input) {
    if (lookDown_) input.FingerUp(kLookFinger);
    lookDown_ = false;
}

bool Autoplay::PressStart(Runtime& rt, Input& input) {
    GUI_Controller* hud = rt.FindObjectOfType<GUI_Controller>();
    if (!hud || !hud->start || hud->hidestart || GUI_Controller::outcomeDeclared()) return false;
    if (clock_ >= nextStartTap_) {
        // The start button of the HUD's start panel, on its 1024 x 728 canvas.
        Tap(input, kTapFinger,
            CanvasCentre(input, {100, kHudCanvasHeight - 180, 242, 64}, kCanvasWidth, kHudCanvasHeight));
        nextStartTap_ = clock_ + 1.0;
    }
    return true;
}

Autoplay::Target Autoplay::ChooseTarget(Runtime& rt, Vec3 eye) const {
    Target best;
    float bestDistance = 1e9f;
    const std::string_view family = MissionFamily(rt);
    for (Hit_Body* zone : rt.FindObjectsOfType<Hit_Body>()) {
        GameObject& root = RootOf(zone->gameObject());
        if (root.CompareTag("deadbody") || !OfFamily(root.name, family)) continue;
        Collider* c = zone->GetComponent<Collider>();
        if (!c || !c->isActiveAndEnabled()) continue;
        const Bounds b = c->bounds();
        const Vec3 centre = b.center();
        const float d = math::Distance(eye, centre);
        // Keep the animal already in the sights unless another is much nearer: no dithering.
        const float bias = &root == lastTarget_ ? 0.8f : 1.f;
        if (d * bias < bestDistance) {
            bestDistance = d * bias;
            best.zone = c;
            best.point = centre;
        }
    }
    return best;
}

void Autoplay::Aim(Input& input, Vec2 degreesPerPixel, float yawError, float pitchError) {
    const float w = static_cast<float>(input.screenWidth()), h = static_cast<float>(input.screenHeight());
    const Vec2 anchor{w * 0.25f, h * 0.5f};
    if (!lookDown_) {
        input.FingerDown(kLookFinger, anchor);
        finger_ = origin_ = anchor;
        lookDown_ = true;
        return;
    }
    // A fraction of the error each frame: the view answers up to a frame late, so a full step
    // would overshoot and ring. Dragging down lowers the view.
    constexpr float kShare = 0.4f;
    Vec2 command{kShare * yawError / std::max(degreesPerPixel.x, 1e-4f),
                 -kShare * pitchError / std::max(degreesPerPixel.y, 1e-4f)};
    command = glm::clamp(command, Vec2(-kMaxDragPx), Vec2(kMaxDragPx));
    const Vec2 next = origin_ + command;
    // A finger that would leave the look pad lifts and comes down again at the anchor.
    if (next.x < 20 || next.x > w * 0.5f - 20 || next.y < 20 || next.y > h - 20) {
        ReleaseLook(input);
        return;
    }
    finger_ = next;
    input.FingerMove(kLookFinger, finger_);
    origin_ += (finger_ - origin_) * 0.5f;
}

void Autoplay::BeforeFrame(Runtime& rt, Input& input) {
    const float dt = std::max(rt.time().unscaledDeltaTime, 1.f / 240.f);
    if (rt.scenesLoaded() != sceneLoads_) {
        sceneLoads_ = rt.scenesLoaded();
        Reset(input);
    }
    clock_ += dt;
    if (fingerToLift_ >= 0) {
        input.FingerUp(fingerToLift_);
        fingerToLift_ = -1;
        return;  // one finger change a frame keeps every tap a clean down and up
    }
    if (!scenes::IsMapScene(rt.activeSceneIndex())) return;
    if (PressStart(rt, input)) return;
    if (GUI_Controller::gameover || GUI_Controller::outcomeDeclared()) {
        ReleaseLook(input);
        return;
    }
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vec3 eye = cam->transform().position();
    const Vec2 view = Angles(cam->transform().forward());

    // How far a pixel of drag turns the view this frame: the rig's sensitivity, as a player
    // knows it by feel.
    const FPSController* look = rt.FindObjectOfType<FPSController>();
    if (!look) return;
    const float sdt = rt.time().deltaTime;
    if (sdt <= 0) return;
    const Vec2 degreesPerPixel{look->sensitivityX * look->sensitivityXMult * sdt,
                               look->sensitivityY * look->sensitivityYMult * sdt};

    for (GameObject* b : rt.FindGameObjectsWithTag("Bullet"))
        if (auto* rb = b->GetComponent<Rigidbody>()) {
            const float s = glm::length(rb->velocity());
            if (s > 50) bulletSpeed_ = s;
        }

    const Target target = ChooseTarget(rt, eye);
    if (!target.zone) {
        ReleaseLook(input);
        return;
    }
    GameObject& animal = RootOf(target.zone->gameObject());
    if (&animal == lastTarget_) {
        targetVelocity_ = targetVelocity_ * 0.7f + (target.point - lastTargetPoint_) / sdt * 0.3f;
    } else {
        targetVelocity_ = Vec3(0);
    }
    lastTarget_ = &animal;
    lastTargetPoint_ = target.point;

    // Lead: where the animal will be when the bullet gets there.
    const float distance = math::Distance(eye, target.point);
    const Vec3 lead = target.point + targetVelocity_ * (distance / bulletSpeed_);
    const Vec2 want = Angles(lead - eye);
    const float yawError = math::DeltaAngle(view.x, want.x);
    const float pitchError = want.y - view.y;
    Aim(input, degreesPerPixel, yawError, pitchError);

    const float error = std::hypot(yawError, pitchError);
    const Bounds b = target.zone->bounds();
    const float radius = std::min({b.extents().x, b.extents().y, b.extents().z}) * 0.8f;
    const float tolerance = std::atan2(std::max(radius, 0.1f), distance) * math::kRad2Deg;

    GunHanddle* holder = rt.FindObjectOfType<GunHanddle>();
    Gun* gun = holder && holder->CurrentGun ? holder->CurrentGun.get() : nullptr;
    FPSInputController* controls = rt.FindObjectOfType<FPSInputController>();
    if (gun && !gun->Zooming && error < 4 && clock_ >= nextZoomTap_) {
        ReleaseLook(input);
        Tap(input, kTapFinger,
            CanvasCentre(input, FPSInputController::kZoomButton, kCanvasWidth, kCanvasHeight));
        nextZoomTap_ = clock_ + 0.6;
        return;
    }
    const bool ready = !gun || gun->gunState == Gun::kReady;
    if (controls && error < tolerance && ready && clock_ >= nextFireTap_) {
        Vec2 at = CanvasCentre(input, FPSInputController::kShootButton, kCanvasWidth, kCanvasHeight);
        if (controls->btn_GUITexture) {
            const Rect r = controls->btn_GUITexture->pixelInset;
            at = {r.x + r.width / 2, static_cast<float>(input.screenHeight()) - (r.y + r.height / 2)};
        }
        Tap(input, kTapFinger, at);
        nextFireTap_ = clock_ + 0.25;
    }
}

}  // namespace rl
