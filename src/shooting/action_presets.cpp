/*
 * Steers the action camera through a bullet's launch, the hit zones it finds and strikes, and its
 * end. The base hooks only record on the camera what was detected or hit. The programmed hooks
 * first choose a view and a cut from their ActionProgram row, then call the base hook. `locked`
 * carries that choice from one hook to the next until the next launch clears it. Without a camera
 * the hooks leave everything as it is.
 */
#include "shooting/action_presets.h"

#include "platform/core/runtime.h"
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
    // Named with its class so the call is not virtual: a plain FirstDetected would run the
    // programmed override in mid-flight and drop the ride's lock.
    AS_ActionPreset::FirstDetected(target, bullet, receiver);
}

void AS_ActionPreset::TargetHited(GameObject&, GameObject&, HitReceiver& receiver) {
    if (!ActionCam) return;
    ActionCam->HitTarget = true;
    ActionCam->ObjectTargetRoot = receiver.RootObject;
}

void AS_ActionPreset::OnBulletDestroy() {
    if (!ActionCam) return;
    // After a hit TimeSet is skipped, which leaves the cut started by TargetHited to run on.
    if (!ActionCam->HitTarget) ActionCam->TimeSet(1);
    // A target that was seen and then missed ends the action at once.
    if (ActionCam->Detected && !ActionCam->HitTarget) ActionCam->ClearTarget();
}

Vec3 AS_ActionPreset::FrontView(GameObject& target, HitReceiver& receiver) const {
    const Transform& t = target.transform();
    // A target at (0, 0, 0) facing (0, 0, 1) with a focus offset of (0, 1, 0) gives (0, 1, 5),
    // which TerrainFloor then adjusts.
    return AS_ActionCamera::TerrainFloor(t.position() + receiver.PositionFocusOffset + t.forward() * 5.f);
}

Vec3 AS_ActionPreset::SideView(GameObject& target, GameObject& bullet) const {
    return AS_ActionCamera::TerrainFloor(bullet.transform().position() + target.transform().forward() * 5.f);
}

// ActionCam must be set: it is used here unchecked, and the hooks test it before they call.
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

// ---- a program's row, played ----

void ProgrammedPreset::Play(const ActionCut& cut) {
    // A cut with slowFor 0, such as kFastHit's hit, only holds the action and leaves the game's
    // speed alone.
    if (cut.slowFor > 0) ActionCam->Slowmotion(cut.timeScale, cut.slowFor);
    ActionCam->ActionBullet(cut.holds);
}

void ProgrammedPreset::Shoot(GameObject& bullet) {
    if (ActionCam) locked = false;
    AS_ActionPreset::Shoot(bullet);
}

void ProgrammedPreset::FirstDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam) {
        AS_ActionCamera& cam = *ActionCam;
        const ActionProgram& p = *program_;
        if (p.ridesBullet) locked = false;
        if (!cam.InAction && p.ridesBullet) {
            cam.ObjectTarget = &bullet;
            cam.ObjectFollowing = &bullet;
            const Transform& b = bullet.transform();
            cam.PositionOffset = (b.right() + b.up()) * 2.f;
            // The camera is put exactly where the bullet is, so PlaceCamera finds a distance of 0
            // and copies the bullet's rotation.
            PlaceCamera(b.position(), bullet);
            Play(p.ride);
            cam.FollowingReduceMult = p.rideReduce;
            cam.FollowingMult = p.rideFollow;
            locked = true;
        } else if (!cam.InAction) {
            cam.ObjectTarget = &target;
        }
    }
    AS_ActionPreset::FirstDetected(target, bullet, receiver);
}

void ProgrammedPreset::TargetDetected(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam) {
        AS_ActionCamera& cam = *ActionCam;
        const ActionProgram& p = *program_;
        // `locked` alone does not prove a ride: it outlasts the first strike, while
        // ObjectFollowing is cleared there.
        if (p.ridesBullet && locked && cam.ObjectFollowing) {
            cam.ObjectTarget = &target;
            cam.FollowingReduceMult = p.nearReduce;
            cam.FollowingMult = p.nearFollow;
            Play(p.seenRiding);
        } else if (p.cutsWhenSeen && (p.cutsInAction || !cam.InAction)) {
            cam.ObjectTarget = &target;
            PlaceCamera(FrontView(target, receiver), bullet);
            Play(p.seen);
            if (p.locksWhenSeen) locked = true;
        }
    }
    AS_ActionPreset::TargetDetected(target, bullet, receiver);
}

void ProgrammedPreset::TargetHited(GameObject& target, GameObject& bullet, HitReceiver& receiver) {
    if (ActionCam) {
        AS_ActionCamera& cam = *ActionCam;
        const ActionProgram& p = *program_;
        cam.ObjectTarget = &target;
        // Detected was set by an earlier hook's base call, so a zone found at launch is enough for
        // kSlowHit to keep its view.
        const bool keeps = (p.keeps == KeepAtHit::InAction && cam.InAction) ||
                           (p.keeps == KeepAtHit::Detected && cam.Detected);
        if (p.ridesBullet && locked && cam.ObjectFollowing) {
            Play(p.hitRiding);
        } else if (keeps) {
            Play(p.kept);
            // With kHitSlow, a zone seen while the camera was idle has locked the view, so it
            // stays put; one seen during a running action made no cut, so the camera moves in
            // front now.
            if (!locked) PlaceCamera(FrontView(target, receiver), bullet);
        } else {
            PlaceCamera(p.hitFromFront ? FrontView(target, receiver) : SideView(target, bullet), target);
            Play(p.hit);
        }
        // Ends the ride at the first strike: a second hit by the same bullet takes the side view
        // with kBulletFollow.
        if (p.ridesBullet) cam.ObjectFollowing = nullptr;
    }
    AS_ActionPreset::TargetHited(target, bullet, receiver);
}

}  // namespace rl
