#pragma once
// A simulated body. It takes the colliders of its object and of children that have no body of
// their own; after each physics step it writes its pose back to the transform. A kinematic body is
// moved by its transform and pushes dynamic bodies aside without being pushed itself.
#include "platform/core/object.h"

namespace rl {

class PhysicsWorld;

enum class ForceMode {
    Force,           // newtons, over the step (scaled by 1 / mass)
    Acceleration,    // m/s^2, over the step (mass ignored)
    Impulse,         // N s, at once (scaled by 1 / mass)
    VelocityChange,  // m/s, at once (mass ignored)
};

enum class CollisionDetectionMode {
    Discrete,
    // Sweeps the body along its motion each step, so small fast bodies (bullets) cannot tunnel
    // through thin walls.
    Continuous,
};

class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass = 1;
    float drag = 0;  // linear slow-down per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    Vec3 velocity() const { return velocity_; }
    void SetVelocity(Vec3 v);
    Vec3 angularVelocity() const { return angularVelocity_; }  // radians per second, world axes
    void SetAngularVelocity(Vec3 w);

    // Forces are gathered and applied in the next physics step; velocity() changes then.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode = ForceMode::Force);

    // Kinematic motion: the body is placed there in the next step (with the velocity that implies).
    void MovePosition(Vec3 worldPosition) { transform().SetPosition(worldPosition); }
    void MoveRotation(const Quat& worldRotation) { transform().SetRotation(worldRotation); }

    bool IsSleeping() const { return sleeping_; }
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    struct Pending {
        Vec3 deltaV{0};  // m/s, added as is
        Vec3 accel{0};   // m/s^2, times the step
        Vec3 torque{0};  // N m, over the step
        Vec3 torqueImpulse{0};
        Vec3 deltaW{0};  // rad/s
        Vec3 angularAccel{0};
        bool any = false;
    };

    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    bool velocitySet_ = false;
    bool sleeping_ = false;
    bool wake_ = false;
    Pending pending_;
    PhysicsWorld* world_ = nullptr;
    void* record_ = nullptr;
};

}  // namespace rl
