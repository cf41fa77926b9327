/*
 * Ties colliders to the physics world and describes their volumes to it. Enabling registers a
 * collider, disabling or destroying takes it out, and the world sets and clears world_ itself; it
 * asks shape() again at syncs to spot edits.
 */
#include "platform/physics/collider.h"

#include "platform/core/runtime.h"
#include "platform/physics/physics.h"
#include "platform/render/terrain.h"

namespace rl {

// After OnDisable world_ is already null, so the removal does not run twice.
Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Of(gameObject().runtime()).Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return world_ ? world_->BodyOf(*this) : nullptr;
}

Bounds Collider::bounds() const {
    return world_ ? world_->BoundsOf(*this) : Bounds{};
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = center;
    s.size = size;
    return s;
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
}

ColliderShape TerrainCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Terrain;
    s.field = terrainData;
    // An assigned field wins; without either, the field stays null and the world builds an empty
    // shape.
    if (!s.field)
        if (const Terrain* t = GetComponent<Terrain>()) s.field = t->data;
    return s;
}

}  // namespace rl
