#pragma once
// Inside the physics backend only: the Bullet world under a PhysicsWorld, and how its objects are
// told apart (the broadphase groups, and what a Bullet object's user pointer names).
#include <btBulletDynamicsCommon.h>

#include "platform/core/math.h"

namespace rl {

class PhysicsWorld;
class Transform;

namespace bullet {

// Statics never test against statics or kinematics, triggers against anything solid; a ragdoll's
// solids meet the scenery and other ragdolls, never a bullet or the hunter.
enum Group : int {
    kDynamicGroup = 1,
    kStaticGroup = 2,
    kKinematicGroup = 4,
    kRagdollGroup = 8,
    kTriggerGroup = 16,
};
inline constexpr int kRagdollMask = kStaticGroup | kRagdollGroup;

// The user index of a Bullet object; its user pointer is then the collider's record, the body's
// record, or (a ragdoll's solid) the root transform of the ragdoll's tree.
enum Owner : int { kOwnedByCollider = 1, kOwnedByBody = 2, kOwnedByRagdoll = 3 };

btDiscreteDynamicsWorld& WorldOf(PhysicsWorld& world);  // the one under it
// The root transform of the tree the object's collider, body or ragdoll belongs to.
const Transform* RootOf(const btCollisionObject& o);

// Our vectors and rotations to Bullet's and back.
inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace bullet
}  // namespace rl
