/*
 * Walks, jumps and drops a character without a rigid body: each fixed step turns input into
 * velocity, moves the position, then casts a ray straight down for ground. grounded_ carries over
 * from one step to the next.
 */
#include "platform/physics/character_motor.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"

namespace rl {

void CharacterMotor::Awake() {
    if (!GetComponent<CapsuleCollider>()) {
        auto& capsule = gameObject().AddComponent<CapsuleCollider>();
        capsule.radius = 0.4f;
        capsule.height = 1.8f;
    }
}

void CharacterMotor::FixedUpdate() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    const CapsuleCollider* capsule = GetComponent<CapsuleCollider>();
    Transform& t = transform();
    const float scaleY = std::abs(t.lossyScale().y);
    const Vec3 center = capsule ? capsule->center * scaleY : Vec3(0);
    const float half = capsule ? std::max(capsule->height * 0.5f, capsule->radius) * scaleY : 0.f;

    Vec3 move = canControl ? inputMoveDirection : Vec3(0);
    move.y = 0;
    if (glm::length(move) > 1) move = glm::normalize(move);
    velocity_.x = move.x * maxSpeed * speedMultiplier;
    velocity_.z = move.z * maxSpeed * speedMultiplier;
    // Leaving the ground here lets gravity act in this same step and drops reach to 0, so the snap
    // below does not pull the jump back.
    if (grounded_ && canControl && inputJump) {
        velocity_.y = jumpSpeed;
        grounded_ = false;
    }
    if (!grounded_) velocity_.y += Physics::gravity().y * dt;

    Vec3 pos = t.position() + velocity_ * dt;
    // Ground under the capsule's middle, ignoring the character's own colliders and triggers.
    const Vec3 middle = pos + center;
    // Stays at minus infinity when nothing lies below, so the character keeps falling.
    float groundY = -std::numeric_limits<float>::infinity();
    for (const RaycastHit& hit : Physics::RaycastAll(middle, -math::kUp, half + stepOffset + 1000.f)) {
        if (hit.gameObject == &gameObject() || hit.collider->isTrigger) continue;
        groundY = hit.point.y;
        break;
    }
    const float feet = middle.y - half;
    // Walking off a 0.3 step with stepOffset 0.4 snaps down and stays grounded; in the air the
    // feet must reach the ground itself.
    const float reach = grounded_ ? stepOffset : 0.f;
    if (velocity_.y <= 0 && feet <= groundY + reach) {
        pos.y = groundY + half - center.y;
        velocity_.y = 0;
        grounded_ = true;
    } else {
        grounded_ = false;
    }
    t.SetPosition(pos);
}

}  // namespace rl
