/*
 * Gathers what callers ask of a simulated body between physics steps; no motion is computed here.
 * Velocity setters overwrite the stored values and raise flags, while forces and torques add up in
 * pending_ until the next step. Enabling registers the body with the runtime's PhysicsWorld, and
 * disabling or destroying it removes it if world_ is set.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/runtime.h"
#include "platform/physics/physics.h"

namespace rl {

// Queued forces, the wake and sleep flags, world_ and record_ keep their defaults, so a copy
// starts unregistered and its destructor leaves the source's registration alone.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      mass(o.mass),
      drag(o.drag),
      angularDrag(o.angularDrag),
      useGravity(o.useGravity),
      isKinematic(o.isKinematic),
      collisionDetectionMode(o.collisionDetectionMode),
      velocity_(o.velocity_),
      angularVelocity_(o.angularVelocity_),
      velocitySet_(o.velocitySet_) {}

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(gameObject().runtime()).Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

// velocity() returns the new value at once; velocitySet_ is shared with the angular setter.
void Rigidbody::SetVelocity(Vec3 v) {
    velocity_ = v;
    velocitySet_ = true;
    wake_ = true;
}

void Rigidbody::SetAngularVelocity(Vec3 w) {
    angularVelocity_ = w;
    velocitySet_ = true;
    wake_ = true;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    // Mass is read at the call, so later changes don't rescale queued forces: 10 N on mass 2
    // queues 5 m/s^2. Zero or negative mass makes Force and Impulse add nothing.
    const float invMass = mass > 0 ? 1.f / mass : 0.f;
    switch (mode) {
        case ForceMode::Force:
            pending_.accel += force * invMass;
            break;
        case ForceMode::Acceleration:
            pending_.accel += force;
            break;
        case ForceMode::Impulse:
            pending_.deltaV += force * invMass;
            break;
        case ForceMode::VelocityChange:
            pending_.deltaV += force;
            break;
    }
    pending_.any = true;
}

void Rigidbody::AddRelativeForce(Vec3 localForce, ForceMode mode) {
    AddForce(transform().TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    // Unlike AddForce, torques are stored undivided, each mode in its own sum.
    switch (mode) {
        case ForceMode::Force:
            pending_.torque += torque;
            break;
        case ForceMode::Acceleration:
            pending_.angularAccel += torque;
            break;
        case ForceMode::Impulse:
            pending_.torqueImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            pending_.deltaW += torque;
            break;
    }
    pending_.any = true;
}

void Rigidbody::AddRelativeTorque(Vec3 localTorque, ForceMode mode) {
    AddTorque(transform().TransformDirection(localTorque), mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode) {
    AddForce(force, mode);
    // The body turns about its own origin, where the world keeps its centre of mass.
    AddTorque(glm::cross(worldPosition - transform().position(), force), mode);
}

void Rigidbody::WakeUp() {
    wake_ = true;
}

}  // namespace rl
