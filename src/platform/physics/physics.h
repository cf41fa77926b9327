#pragma once
// The physics world: rigid bodies and colliders simulated in fixed steps, ray queries, and the
// contact and trigger calls scripts receive after each step.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/service.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace rl {

inline constexpr int kAllLayers = -1;  // every one of the 32 layers (bit n = GameObject::layer n)

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;    // null when the collider is static
    GameObject* gameObject = nullptr;  // the collider's object
};

// What a script learns about a contact, seen from its own object: `gameObject`, `collider` and
// `rigidbody` are the other side; `normal` points from the other side toward this one;
// `relativeVelocity` is the other side's velocity minus this one's just before they met.
struct Collision {
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0}, normal{0};
    Vec3 relativeVelocity{0};
};

class Ragdoll;

class PhysicsWorld final : public Service {
public:
    PhysicsWorld();  // for the current runtime
    explicit PhysicsWorld(Runtime& rt);
    ~PhysicsWorld() override;
    // The runtime's world, made on first use.
    static PhysicsWorld& Of(Runtime& rt);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity() const { return gravity_; }
    void SetGravity(Vec3 g) { gravity_ = g; }
    // Whether rays stop at trigger volumes.
    bool queriesHitTriggers = true;

    // Nearest hit along the ray; false (and `hit` untouched) when nothing is in reach.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = kAllLayers);
    // Every collider on the ray, one hit each (its nearest), nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       int layerMask = kAllLayers);

    // Objects on these two layers pass through each other. Takes effect for pairs that meet after
    // the call (set it up when the scene loads).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Brings colliders to their transforms now. Happens by itself at the start of each frame and
    // each step; call it to query colliders moved earlier in the same frame.
    void SyncTransforms();

    // One step of `dt` seconds: scripts' transforms in, simulate, poses out, then contact calls.
    void FixedStep(float dt) override;
    void BeginFrame() override;

    size_t colliderCount() const;
    size_t bodyCount() const;

    // ---- for Collider and Rigidbody ----
    void Add(Collider& c);
    void Remove(Collider& c);
    void Add(Rigidbody& rb);
    void Remove(Rigidbody& rb);
    // ---- for Ragdoll: a falling one is stepped with the world ----
    void Add(Ragdoll& r);
    void Remove(Ragdoll& r);
    size_t ragdollCount() const;  // falling now
    Bounds BoundsOf(const Collider& c) const;
    Rigidbody* BodyOf(const Collider& c) const;

    struct Impl;
    Impl& impl() { return *impl_; }  // the backend's own (bullet_world.h)

private:
    Runtime& runtime_;
    Vec3 gravity_{0, -9.81f, 0};
    std::unique_ptr<Impl> impl_;
};

// Script-side shorthands for the current runtime's physics world.
namespace Physics {
bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
             float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = kAllLayers);
bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = std::numeric_limits<float>::infinity(),
             int layerMask = kAllLayers);
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                   float maxDistance = std::numeric_limits<float>::infinity(),
                                   int layerMask = kAllLayers);
void SyncTransforms();
Vec3 gravity();
}  // namespace Physics

}  // namespace rl
