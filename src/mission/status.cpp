/*
 * Takes damage off the hit points and, once they are gone, puts a prepared body in the object's
 * place, in the same pose. The hit's velocity is stored before death is checked, because the pose
 * copy later pushes the body with it.
 */
#include "mission/status.h"

#include "mission/gui_score.h"
#include "platform/core/random.h"
#include "platform/physics/rigidbody.h"
#include "shooting/as_action_camera.h"
#include "state/scene_catalogue.h"

namespace rl {

namespace {
constexpr float kDeadBodyLife = 5;
}

void Status::ApplyDamage(int damage, Vec3 velocity) {
    ApplyDamage(damage, velocity, Random::Range(0, static_cast<int>(deadbody.size())));
}

void Status::ApplyDamage(int damage, Vec3 velocity, int deadIndex) {
    velositydamage = velocity;
    hp -= damage;
    if (hp <= 0) Dead(deadIndex);
}

void Status::Dead(int index) {
    // The hit points stay at 0 or below here, so a further hit comes back to this check.
    if (index < 0 || index >= static_cast<int>(deadbody.size())) return;  // nothing to swap in: it stays
    Runtime& rt = World();
    Transform& self = transform();
    GameObject& copy = rt.Instantiate(deadbody[static_cast<size_t>(index)], self.position(), self.rotation());
    actioncam = rt.FindObjectOfType<AS_ActionCamera>();
    // Set before the pose copy, which may narrow the target to the body's root part.
    if (actioncam) actioncam->ObjectTarget = &copy;
    CopyPose(self, copy.transform());
    math::CountUp(GUI_Score::score);
    rt.Destroy(copy, kDeadBodyLife);
    rt.Destroy(gameObject());
}

// The ragdoll takes over the living pose part by part, matched by name down the hierarchy.
void Status::CopyPose(Transform& living, Transform& dead) {
    dead.SetPosition(living.position());
    dead.SetRotation(living.rotation());
    Rigidbody* deadBody = dead.gameObject().GetComponent<Rigidbody>();
    if (Rigidbody* livingBody = living.gameObject().GetComponent<Rigidbody>(); livingBody && deadBody)
        deadBody->SetVelocity(livingBody->velocity());
    const bool isRoot = dead.gameObject().name == deadbodyRootName;
    if (isRoot && actioncam && actioncam->ObjectTargetRoot.get() == &gameObject())
        actioncam->ObjectTarget = &dead.gameObject();
    // The shot's push goes into the ragdoll's root part.
    if (isRoot && deadBody) deadBody->AddForce(velositydamage, ForceMode::Impulse);
    // A part with no living namesake keeps its prefab pose, and so does everything under it, since
    // the walk stops there.
    for (Transform* deadChild : dead.children())
        if (Transform* livingChild = living.Find(deadChild->gameObject().name))
            CopyPose(*livingChild, *deadChild);
}

void Status::PlayGame() {
    World().LoadScene(scenes::Game);
}

}  // namespace rl
