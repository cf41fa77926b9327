#include "shooting/action_presets.h"

#include "platform/runtime.h"
#include "shooting/as_action_camera.h"
#include "state/hit_receiver.h"

namespace rl {

void AS_ActionPreset::FindCamera() {
    if (!ActionCam) ActionCam = World().FindObjectOfType<AS_ActionCamera>();
}

// ---- base hooks ----

void AS_ActionPreset::Shoot(GameObject&) {}

void AS_ActionPreset::FirstDetected(GameObject&, GameObject&, HitReceiver& receiver) {
    if (!ActionCam) return;
    ActionCam->Detected = true;
    ActionCam->ObjectTargetRoot = receiver.RootObject;
}

void AS_ActionPreset::TargetDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    AS_ActionPreset::FirstDetected(target, bullet, receiver);
}

void AS_ActionPreset::TargetHited(GameObject&, GameObject&, HitReceiver& receiver) {
    if (!ActionCam) return;
    ActionCam->HitTarget = true;
    ActionCam->ObjectTargetRoot = receiver.RootObject;
}

void AS_ActionPreset::OnBulletDestroy() {
    if (!ActionCam) return;
    if (!ActionCam->HitTarget) ActionCam->TimeSet(1);
    // A target that was seen and then missed ends the action at once.
    if (ActionCam->Detected && !ActionCam->HitTarget) ActionCam->ClearTarget();
}

Vec3 AS_ActionPreset::FrontView(GameObject& target, HitReceiver& receiver) const {
    const Transform& t = target.transform();
    return AS_ActionCamera::TerrainFloor(t.position() + receiver.PositionFocusOffset + t.forward() * 5.f);
}

Vec3 AS_ActionPreset::SideView(GameObject& target, GameObject& bullet) const {
    return AS_ActionCamera::TerrainFloor(bullet.transform().position() + target.transform().forward() * 5.f);
}

void AS_ActionPreset::PlaceCamera(Vec3 position, GameObject& lookAt) {
    Transform& cam = ActionCam->transform();
    cam.SetPosition(position);
    // Moved first, then aimed: aimed from its old place, its first frame would show whatever lies that
    // way from the new one, often the ground at its feet. Placed on what it follows, it looks along it.
    const Transform& what = lookAt.transform();
    if (glm::length(what.position() - position) > 1e-3f)
        cam.LookAt(what.position());
    else
        cam.SetRotation(what.rotation());
}

// ---- bullet follow ----

void AP_BulletFollowPreset::Shoot(GameObject& bullet) {
    if (ActionCam) locked = false;
    AS_ActionPreset::Shoot(bullet);
}

void AP_BulletFollowPreset::FirstDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam) {
        AS_ActionCamera& cam = *ActionCam;
        locked = false;
        if (!cam.InAction) {
            cam.ObjectTarget = &bullet;
            cam.ObjectFollowing = &bullet;
            const Transform& b = bullet.transform();
            cam.PositionOffset = (b.right() + b.up()) * 2.f;
            PlaceCamera(b.position(), bullet);
            cam.ActionBullet(1);
            cam.Slowmotion(0.3f, 0.5f);
            cam.FollowingReduceMult = 30;
            cam.FollowingMult = 20;
            locked = true;
        }
    }
    AS_ActionPreset::FirstDetected(target, bullet, receiver);
}

void AP_BulletFollowPreset::TargetDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam) {
        AS_ActionCamera& cam = *ActionCam;
        if (locked && cam.ObjectFollowing) {
            cam.ObjectTarget = &target;
            cam.FollowingReduceMult = 80;
            cam.FollowingMult = 100;
            cam.Slowmotion(0.3f, 0.2f);
            cam.ActionBullet(2);
        } else {
            cam.ObjectTarget = &target;
            PlaceCamera(FrontView(target, receiver), bullet);
            cam.Slowmotion(0.1f, 0.05f);
            cam.ActionBullet(2);
        }
    }
    AS_ActionPreset::TargetDetected(target, bullet, receiver);
}

void AP_BulletFollowPreset::TargetHited(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam) {
        AS_ActionCamera& cam = *ActionCam;
        cam.ObjectTarget = &target;
        if (locked && cam.ObjectFollowing) {
            cam.ActionBullet(0.2f);
            cam.Slowmotion(0.1f, 0.2f);
        } else {
            PlaceCamera(SideView(target, bullet), target);
            cam.ActionBullet(1.2f);
            cam.Slowmotion(0.01f, 0.034f);
        }
        cam.ObjectFollowing = nullptr;
    }
    AS_ActionPreset::TargetHited(target, bullet, receiver);
}

// ---- fast hit ----

void AP_FastHit::FirstDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam && !ActionCam->InAction) ActionCam->ObjectTarget = &target;
    AS_ActionPreset::FirstDetected(target, bullet, receiver);
}

void AP_FastHit::TargetHited(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam) {
        ActionCam->ObjectTarget = &target;
        PlaceCamera(FrontView(target, receiver), target);
        ActionCam->ActionBullet(1);
    }
    AS_ActionPreset::TargetHited(target, bullet, receiver);
}

// ---- hit, slow ----

void AP_HitSlowPreset::Shoot(GameObject& bullet) {
    if (ActionCam) locked = false;
    AS_ActionPreset::Shoot(bullet);
}

void AP_HitSlowPreset::FirstDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam && !ActionCam->InAction) ActionCam->ObjectTarget = &target;
    AS_ActionPreset::FirstDetected(target, bullet, receiver);
}

void AP_HitSlowPreset::TargetDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam && !ActionCam->InAction) {
        AS_ActionCamera& cam = *ActionCam;
        cam.ObjectTarget = &target;
        PlaceCamera(FrontView(target, receiver), bullet);
        cam.Slowmotion(0.1f, 0.05f);
        cam.ActionBullet(1);
        locked = true;
    }
    AS_ActionPreset::TargetDetected(target, bullet, receiver);
}

void AP_HitSlowPreset::TargetHited(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam) {
        AS_ActionCamera& cam = *ActionCam;
        cam.ObjectTarget = &target;
        if (cam.InAction) {
            cam.ActionBullet(1.2f);
            cam.Slowmotion(0.01f, 0.034f);
            if (!locked) {
                PlaceCamera(FrontView(target, receiver), bullet);
            }
        } else {
            PlaceCamera(SideView(target, bullet), target);
            cam.ActionBullet(1.2f);
            cam.Slowmotion(0.01f, 0.034f);
        }
    }
    AS_ActionPreset::TargetHited(target, bullet, receiver);
}

// ---- slow, hit ----

void AP_SlowHitPreset::Shoot(GameObject& bullet) {
    if (ActionCam) locked = false;
    AS_ActionPreset::Shoot(bullet);
}

void AP_SlowHitPreset::FirstDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam && !ActionCam->InAction) ActionCam->ObjectTarget = &target;
    AS_ActionPreset::FirstDetected(target, bullet, receiver);
}

void AP_SlowHitPreset::TargetDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam && !ActionCam->InAction) {
        AS_ActionCamera& cam = *ActionCam;
        cam.ObjectTarget = &target;
        PlaceCamera(FrontView(target, receiver), bullet);
        locked = true;
        cam.Slowmotion(0.1f, 1);
        cam.ActionBullet(1);
    }
    AS_ActionPreset::TargetDetected(target, bullet, receiver);
}

void AP_SlowHitPreset::TargetHited(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam) {
        AS_ActionCamera& cam = *ActionCam;
        cam.ObjectTarget = &target;
        if (cam.Detected) {
            cam.Slowmotion(0.1f, 0.05f);
            cam.ActionBullet(1);
            if (!locked) {
                PlaceCamera(FrontView(target, receiver), bullet);
            }
        } else {
            PlaceCamera(SideView(target, bullet), target);
            cam.ActionBullet(1.5f);
            cam.Slowmotion(0.01f, 0.05f);
        }
    }
    AS_ActionPreset::TargetHited(target, bullet, receiver);
}

}  // namespace rl
