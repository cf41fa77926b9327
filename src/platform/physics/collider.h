#pragma once
// Collision volumes. A collider without a rigid body is static scenery; under a rigid body (on its
// object or a child) it moves with that body. Shapes follow their transform's pose and lossy scale.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/physics/heightfield.h"
#include "platform/render/mesh.h"

namespace rl {

class Rigidbody;
class PhysicsWorld;

// What a collider asks the physics world to build, in its object's local space (before scale).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Terrain };
    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{1};
    float radius = 0.5f;
    float height = 2;
    int direction = 1;  // capsule axis: 0 = X, 1 = Y, 2 = Z
    std::shared_ptr<const HeightField> field;
    friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

class Collider : public Component {
public:
    Collider(const Collider& other)
        : Component(other), isTrigger(other.isTrigger), sharedMaterialName(other.sharedMaterialName) {}
    ~Collider() override;

    bool isTrigger = false;
    // The surface the game reads on a hit (e.g. "Player").
    std::string sharedMaterialName;

    // The rigid body this collider moves with, or null for static scenery.
    Rigidbody* attachedRigidbody() const;
    int layer() const { return gameObject().layer; }
    // World-space box around the collider as the physics world has it (empty when not in the world).
    Bounds bounds() const;

    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    void* record_ = nullptr;  // the world's bookkeeping for this collider while it is in the world
};

class BoxCollider final : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};
    ColliderShape shape() const override;
};

class SphereCollider final : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;
    ColliderShape shape() const override;
};

class CapsuleCollider final : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;   // end to end, caps included
    int direction = 1;  // 0 = X, 1 = Y, 2 = Z
    ColliderShape shape() const override;
};

// Heights of a terrain as a collision surface. The field's origin is taken in the object's space;
// terrains do not rotate or scale. Without a field of its own it uses its object's Terrain data.
// Assign a new field to change the heights; edits in place are not seen.
class TerrainCollider final : public Collider {
public:
    std::shared_ptr<const HeightField> terrainData;
    ColliderShape shape() const override;
};

}  // namespace rl
