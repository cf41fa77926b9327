/*
 * Runs the physics on Bullet: components are mirrored as ColliderRec and BodyRec records, which
 * own the Bullet shapes and objects. Add and Remove keep the records and flag work; Prepare then
 * settles owners and builds bodies, so it must run before a query or a step reads the world.
 * FixedStep carries transforms in, applies forces, simulates, writes poses back and last turns
 * contacts into script calls. Bullet objects lead back to records through their user pointer, with
 * the user index telling its type.
 */
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/physics.h"
#include "platform/physics/ragdoll.h"

namespace rl {
namespace {

using bullet::FromBt;
using bullet::ToBt;

struct Pose {
    Vec3 position{0};
    Quat rotation = math::Identity();
    bool operator==(const Pose&) const = default;
    btTransform ToBt() const { return btTransform(rl::ToBt(rotation), rl::ToBt(position)); }
};

Pose PoseOf(const Transform& t) {
    return {t.position(), t.rotation()};
}

using namespace bullet;
// A pair is tested only when each side's mask holds the other's group, so a rule changed here
// needs its counterpart changed too. Scenery accepts the trigger group, yet a trigger with no body
// still misses scenery, because kStaticTriggerMask lacks kStaticGroup.
constexpr int kStaticMask = kDynamicGroup | kTriggerGroup | kRagdollGroup;
constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup;
constexpr int kDynamicMask = kDynamicGroup | kStaticGroup | kKinematicGroup | kTriggerGroup;
constexpr int kRidingTriggerMask = kDynamicGroup | kStaticGroup | kKinematicGroup;
constexpr int kStaticTriggerMask = kDynamicGroup | kKinematicGroup;

// A contact counts as begun at this separation and as ended only when Bullet drops the point, so a
// resting body does not flicker between touching and not.
constexpr float kTouchDistance = 0.01f;
// Callers may ask for an infinite reach; the cap keeps the ray's end point a finite number.
constexpr float kMaxRayLength = 1e5f;

bool InMask(int layer, int mask) {
    return layer >= 0 && layer < 32 &&
           (static_cast<uint32_t>(mask) & (1u << static_cast<uint32_t>(layer))) != 0;
}

// Bullet's speculative contacts sweep every continuous body a second time each step; the sweep
// that clamps its motion at the first surface is enough to stop a bullet, at half the cost.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar) override {}
};

}  // namespace

struct BodyRec;
struct ColliderRec;
int LayerOfProxy(const btBroadphaseProxy* proxy);
const Transform* BodyRootOfProxy(const btBroadphaseProxy* proxy);
const Transform* ColliderRootOfProxy(const btBroadphaseProxy* proxy);
inline bool IsRagdoll(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex() == kOwnedByRagdoll;
}

namespace {
// Pairs of layers that pass through each other (bullets and their own casings, say). Bodies under
// one root object (the parts of a ragdoll) never push each other apart either.
struct LayerFilter final : btOverlapFilterCallback {
    // Row a holds bit b when layers a and b pass through each other. IgnoreLayerCollision writes
    // both rows, so the filter reads just one.
    std::array<uint32_t, 32> ignored{};
    // Runs the cheap mask test first, then the shared-root tests that climb the tree, and the
    // layer table last. False keeps the pair out of Bullet's overlapping pairs, so no contact
    // comes of it.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const Transform* ra = BodyRootOfProxy(a);
        const Transform* rb = BodyRootOfProxy(b);
        // Both roots are null for two colliders with objects of their own; that must not count as
        // sharing a root.
        if (ra && ra == rb) return false;
        // A ragdoll's solids lie through the hit zones on its own bones.
        if (IsRagdoll(a) && ra == ColliderRootOfProxy(b)) return false;
        if (IsRagdoll(b) && rb == ColliderRootOfProxy(a)) return false;
        // A ragdoll's solid has no layer here (-1), so the table cannot switch its pairs off.
        const int la = LayerOfProxy(a), lb = LayerOfProxy(b);
        return la < 0 || lb < 0 || !(ignored[static_cast<size_t>(la)] & (1u << static_cast<uint32_t>(lb)));
    }
};
}  // namespace

// An object on the way from a collider up to its root, as it stood when the collider was placed: the
// collider's pose and scale are made of these alone, so while every one stands, so does the pose.
struct Link {
    // Unmoved compares this address and does not follow it. The values below are the local ones.
    const Transform* transform;
    Vec3 position, scale;
    Quat rotation;
};

// Held by unique_ptr so its address stays put while the colliders list swaps entries: the
// component's record_, the body's parts and Bullet's user pointer all hold it. With object set it
// stands alone in Bullet's world; with child at 0 or above it is part of its body's shape.
struct ColliderRec {
    Collider* collider = nullptr;
    // Not reused, so a contact remembered from an earlier step cannot be mistaken for a newer
    // collider at the same address.
    uint64_t serial = 0;
    size_t index = 0;
    ColliderShape desc;  // as built
    // Kept with its sign: the shape is built from absolute values, but ColliderPose needs the sign
    // to mirror the centre.
    Vec3 scale{1};
    std::unique_ptr<btCollisionShape> shape;
    Vec3 terrainMid{0};  // the middle of the field's box, where Bullet centres a heightfield
    // Static scenery and triggers have an object of their own; other colliders are parts of a body.
    std::unique_ptr<btCollisionObject> object;
    Pose placed;
    std::vector<Link> chain;  // as placed: an object none of whose links moved needs no pose work
    BodyRec* body = nullptr;  // the rigid body it moves with (triggers too)
    int child = -1;           // index in the body's compound shape
    bool trigger = false;     // as placed
    bool dirty = true;        // its owner must be found again
};

struct BodyRec {
    Rigidbody* rb = nullptr;
    size_t index = 0;
    // Declared before body so that it is destroyed after it: the Bullet body holds a bare pointer
    // to its shape.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRec*> parts;
    bool direct = false;  // the one part's shape is the body's shape, with no compound around it
    bool rebuild = true;
    // As built.
    bool kinematic = false;
    float mass = 1;
    CollisionDetectionMode ccd = CollisionDetectionMode::Discrete;
    Pose written;  // the pose last written to the transform; anything else is a script's teleport
    // For a simulated body, the velocity going into the step. Contact calls report impact speed
    // from it, as the velocity after the step already contains the bounce.
    Vec3 preVelocity{0};
};

// The smaller serial is a, so a pair has one key whichever way round Bullet lists it.
struct PairKey {
    uint64_t a, b;
    bool operator==(const PairKey&) const = default;
};
struct PairHash {
    // A plain xor would collide for many close serials: 1 ^ 2 and 5 ^ 6 are both 3. Multiplying a
    // first spreads them.
    size_t operator()(const PairKey& k) const {
        return std::hash<uint64_t>()(k.a * 0x9E3779B97F4A7C15ull ^ k.b);
    }
};
struct Contact {
    Vec3 point{0};
    Vec3 normal{0};  // toward side a
    bool trigger = false;
    float distance = 0;
};
// Holds serials and copied velocities instead of records, because an earlier call in the same
// batch may destroy a collider or change a body.
struct ContactEvent {
    bool enter;
    bool trigger;
    uint64_t a, b;
    Vec3 point, normal, velocityA, velocityB;
};

// Members are built in the order written and destroyed in reverse: world takes the addresses of
// the four above it, so they must stay above. touching keeps the last scan's pairs, against which
// the next scan is compared.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    LayerFilter layerFilter;

    std::vector<std::unique_ptr<ColliderRec>> colliders;
    std::vector<std::unique_ptr<BodyRec>> bodies;
    std::unordered_map<uint64_t, ColliderRec*> live;
    uint64_t nextSerial = 1;
    bool structureDirty = false;
    std::unordered_map<PairKey, Contact, PairHash> touching;
    std::vector<Ragdoll*> ragdolls;  // falling, in the order they fell

    // The record lists are declared after world and so destroyed before it; their objects must
    // leave first, or world would be left holding freed ones.
    ~Impl() {
        for (auto& b : bodies)
            if (b->body) world.removeRigidBody(b->body.get());
        for (auto& c : colliders)
            if (c->object) world.removeCollisionObject(c->object.get());
    }

    ColliderRec* Find(uint64_t serial) const {
        auto it = live.find(serial);
        return it == live.end() ? nullptr : it->second;
    }

    // ---- shapes ----

    static Pose ColliderPose(const ColliderRec& rec) {
        const Transform& t = rec.collider->transform();
        if (rec.desc.kind == ColliderShape::Kind::Terrain)
            return {t.position() + rec.terrainMid, math::Identity()};
        Pose p = PoseOf(t);
        // The centre is scaled, then turned: (0, 1, 0) under scale 2 lies 2 units along the
        // object's own up axis.
        p.position += p.rotation * (rec.desc.center * rec.scale);
        return p;
    }

    static bool ShapeStale(const ColliderRec& rec) {
        return !rec.shape || rec.scale != rec.collider->transform().lossyScale() ||
               !(rec.desc == rec.collider->shape());
    }

    // Builds the Bullet shape for the collider's current description and scale.
    static void BuildShape(ColliderRec& rec) {
        // Replacing rec.shape frees the old one, so a caller must then hand its Bullet object the
        // new pointer, as SyncColliders does, or make a new object, as Place and Build do.
        rec.desc = rec.collider->shape();
        rec.scale = rec.collider->transform().lossyScale();
        const Vec3 s = glm::abs(rec.scale);
        const ColliderShape& d = rec.desc;
        switch (d.kind) {
            case ColliderShape::Kind::Box: {
                // Bullet boxes are given from centre to face: size 1 at scale 2 gives 1. With
                // halves of 0.01 the margin set next is 0.002; from 0.2 upward it stays at 0.04.
                const Vec3 half = glm::max(glm::abs(d.size) * s * 0.5f, Vec3(1e-4f));
                auto box = std::make_unique<btBoxShape>(ToBt(half));
                // The default margin would eat small boxes (shell casings) from the inside.
                box->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
                rec.shape = std::move(box);
                break;
            }
            case ColliderShape::Kind::Sphere:
                // A Bullet sphere cannot be stretched, so the largest axis decides: radius 0.5 at
                // scale (1, 2, 1) becomes 1.
                rec.shape = std::make_unique<btSphereShape>(
                    std::max(1e-4f, std::abs(d.radius) * std::max({s.x, s.y, s.z})));
                break;
            case ColliderShape::Kind::Capsule: {
                const int axis = std::clamp(d.direction, 0, 2);
                const int o1 = (axis + 1) % 3, o2 = (axis + 2) % 3;
                const float r = std::max(1e-4f, std::abs(d.radius) * std::max(s[o1], s[o2]));
                // Bullet's capsule height leaves the caps out: height 1.8 and radius 0.4 give a
                // cylinder of 1. A height below the diameter gives 0, which is a sphere.
                const float cyl = std::max(0.f, std::abs(d.height) * s[axis] - 2 * r);
                if (axis == 0)
                    rec.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
                else if (axis == 1)
                    rec.shape = std::make_unique<btCapsuleShape>(r, cyl);
                else
                    rec.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
                break;
            }
            case ColliderShape::Kind::Terrain: {
                const HeightField* f = d.field.get();
                const size_t n =
                    f ? static_cast<size_t>(f->resolution) * static_cast<size_t>(std::max(0, f->resolution))
                      : 0;
                if (!f || f->resolution < 2 || f->heights.size() != n) {
                    Log::Error(
                        "the terrain collider of '{}' has no usable height field (it needs resolution >= 2 "
                        "and "
                        "resolution * resolution heights); it collides with nothing until one is given",
                        rec.collider->gameObject().name);
                    // An empty shape instead of null: ShapeStale then finds the description
                    // unchanged, so the error is not logged again at each sync.
                    rec.shape = std::make_unique<btEmptyShape>();
                    rec.terrainMid = Vec3(0);
                    break;
                }
                const auto [lo, hi] = std::minmax_element(f->heights.begin(), f->heights.end());
                // Bullet keeps the pointer to the heights and does not copy them; the shared_ptr
                // in rec.desc keeps the field alive while the shape uses it. The 1 makes Y the up
                // axis.
                auto hf = std::make_unique<btHeightfieldTerrainShape>(f->resolution, f->resolution,
                                                                      f->heights.data(), *lo, *hi, 1, false);
                hf->setLocalScaling(btVector3(f->spacing(), 1, f->spacing()));
                // Height bounds per 4 x 4 cells let rays skip the ground they pass above or below;
                // on a 513-sample field this doubles map-wide all-hits rays over the default 16.
                hf->buildAccelerator(4);
                // With origin 0, size 1000 and heights from 0 to 50 this is (500, 25, 500), which
                // ColliderPose adds to the object's position.
                rec.terrainMid = f->origin + Vec3(f->size * 0.5f, (*lo + *hi) * 0.5f, f->size * 0.5f);
                rec.shape = std::move(hf);
                break;
            }
        }
    }

    // ---- owners ----

    static BodyRec* OwnerOf(const Collider& c) {
        // Starts at the collider's own object, so the nearest body upward wins. One with no
        // record_ is not in the world and is passed over for the next one up.
        for (const Transform* t = &c.transform(); t; t = t->parent())
            if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->record_)
                return static_cast<BodyRec*>(rb->record_);
        return nullptr;
    }

    // Takes the body out so it can be made anew. Sleepers nearby are woken because what rested on
    // it may now fall. The flags make the next Prepare build it again; until then it is out of the
    // simulation.
    void PullFromWorld(BodyRec& b) {
        if (b.body && b.body->isInWorld()) {
            world.removeRigidBody(b.body.get());
            WakeAround(*b.body);
        }
        b.rebuild = true;
        structureDirty = true;
    }

    // Erasing shifts the parts behind this one, so their child numbers are wrong until Build deals
    // them out again; pulling the body brings that about.
    void DetachPart(ColliderRec& rec) {
        if (rec.body && rec.child >= 0) {
            std::erase(rec.body->parts, &rec);
            PullFromWorld(*rec.body);
        }
        rec.child = -1;
    }

    // Settles where a collider lives. A solid under a body joins that body's parts and gives up
    // any object of its own; a trigger, or a collider with no body, gets a Bullet object to
    // itself.
    void Place(ColliderRec& rec) {
        rec.dirty = false;
        BodyRec* owner = OwnerOf(*rec.collider);
        const bool trigger = rec.collider->isTrigger;
        const bool part = owner && !trigger;
        // rec still holds the old placement here, and the collider has to leave the old body
        // before those fields are overwritten.
        if (rec.body != owner || rec.trigger != trigger || (rec.child >= 0) != part) DetachPart(rec);
        rec.body = owner;
        rec.trigger = trigger;
        if (part) {
            if (rec.object) {
                world.removeCollisionObject(rec.object.get());
                rec.object.reset();
            }
            if (std::find(owner->parts.begin(), owner->parts.end(), &rec) == owner->parts.end()) {
                owner->parts.push_back(&rec);
                rec.child =
                    static_cast<int>(owner->parts.size()) - 1;  // final index set when the body is built
                PullFromWorld(*owner);
            }
            return;
        }
        // Out of the world before the shape or the object is replaced, as Bullet holds bare
        // pointers to both.
        if (rec.object) world.removeCollisionObject(rec.object.get());
        if (ShapeStale(rec)) BuildShape(rec);
        rec.object = std::make_unique<btCollisionObject>();
        rec.object->setCollisionShape(rec.shape.get());
        rec.object->setUserPointer(&rec);
        rec.object->setUserIndex(kOwnedByCollider);
        int flags = btCollisionObject::CF_STATIC_OBJECT;
        if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        rec.object->setCollisionFlags(flags);
        Remember(rec);
        rec.object->setWorldTransform(rec.placed.ToBt());
        if (trigger)
            world.addCollisionObject(rec.object.get(), kTriggerGroup,
                                     owner ? kRidingTriggerMask : kStaticTriggerMask);
        else
            world.addCollisionObject(rec.object.get(), kStaticGroup, kStaticMask);
        // Asleep, Bullet leaves the object's box alone each step; it is refreshed here when it moves.
        rec.object->setActivationState(ISLAND_SLEEPING);
    }

    // q and -q are the same turn, hence the absolute value of w.
    static bool IsIdentity(const btTransform& t) {
        return t.getOrigin().length2() < 1e-12f && std::abs(std::abs(t.getRotation().w()) - 1) < 1e-7f;
    }

    // Makes the Bullet body from scratch out of the current parts, mass and mode. The velocities
    // kept in rb are carried over, so a rebuild does not stop a moving body.
    void Build(BodyRec& b) {
        PullFromWorld(b);
        b.rebuild = false;
        Rigidbody& rb = *b.rb;
        const Pose pose = PoseOf(rb.transform());
        // Brings a part's world pose into the body's space: body at x = 10 and collider at x = 12,
        // neither turned, put the child at x = 2.
        const btTransform inv = pose.ToBt().inverse();
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
        for (size_t i = 0; i < b.parts.size(); ++i) {
            ColliderRec& part = *b.parts[i];
            if (ShapeStale(part)) BuildShape(part);
            part.child = static_cast<int>(i);
            b.compound->addChildShape(inv * ColliderPose(part).ToBt(), part.shape.get());
        }
        if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
        // A lone shape at the body's origin goes in as itself: Bullet sweeps only convex shapes for
        // continuous detection, and a compound is not one.
        b.direct = b.parts.size() == 1 && IsIdentity(b.compound->getChildTransform(0)) &&
                   b.parts[0]->shape->isConvex();
        btCollisionShape* shape = b.parts.empty() ? static_cast<btCollisionShape*>(b.empty.get())
                                  : b.direct      ? b.parts[0]->shape.get()
                                                  : b.compound.get();

        b.kinematic = rb.isKinematic;
        // Bullet takes mass 0 for immovable, so a simulated body gets a floor. SyncBodies applies
        // the same floor before comparing; without it a mass of 0 would look changed at each sync.
        b.mass = std::max(rb.mass, 1e-4f);
        b.ccd = rb.collisionDetectionMode;
        const float mass = b.kinematic ? 0.f : b.mass;
        // A body without parts has no shape to work inertia out from; the mass on each axis stands
        // in, so torque can still turn it.
        btVector3 inertia(mass, mass, mass);
        if (!b.kinematic && !b.parts.empty()) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose.ToBt();
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        b.body->setUserIndex(kOwnedByBody);
        int flags = b.body->getCollisionFlags();
        if (b.parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (b.kinematic) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            b.body->setActivationState(DISABLE_DEACTIVATION);
        }
        b.body->setCollisionFlags(flags);
        // ApplyForces sets gravity per body because of useGravity; without this flag Bullet would
        // write the world's gravity over it.
        b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (!b.kinematic) {
            b.body->setLinearVelocity(ToBt(rb.velocity_));
            b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
        }
        ApplyCcd(b);
        if (b.kinematic)
            world.addRigidBody(b.body.get(), kKinematicGroup, kKinematicMask);
        else
            world.addRigidBody(b.body.get(), kDynamicGroup, kDynamicMask);
        b.written = pose;
    }

    // Sets how far a body may go in one step before Bullet sweeps its motion: the shape's smallest
    // half extent. With halves 0.05, 0.05 and 0.2 that is 0.05, so a body covering 6 in a step
    // (300 m/s at dt 0.02) is past it. A threshold of 0 turns the sweep off.
    static void ApplyCcd(BodyRec& b) {
        if (b.ccd == CollisionDetectionMode::Continuous && !b.parts.empty()) {
            btVector3 lo, hi;
            b.body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 ext = (hi - lo) * 0.5f;
            const float r = std::max(1e-3f, std::min({ext.x(), ext.y(), ext.z()}));
            b.body->setCcdMotionThreshold(r);
            b.body->setCcdSweptSphereRadius(r);
        } else {
            b.body->setCcdMotionThreshold(0);
            b.body->setCcdSweptSphereRadius(0);
        }
    }

    // Settles who owns which collider and rebuilds the bodies that changed.
    void Prepare() {
        if (!structureDirty) return;
        structureDirty = false;
        // Colliders first: Place fills the parts lists and flags the bodies that Build then reads.
        for (size_t i = 0; i < colliders.size(); ++i)
            if (colliders[i]->dirty) Place(*colliders[i]);
        for (auto& b : bodies)
            if (b->rebuild) Build(*b);
        // Raised again by the PullFromWorld calls above, whose work is already done.
        structureDirty = false;
    }

    // ---- transforms in ----

    // Bodies asleep on something that moves or goes away must notice: wake those near it.
    void WakeAround(const btCollisionObject& o) {
        // Looks around the object's pose at the time of the call. The box is widened by 0.1 so
        // that sleepers resting just clear of it are found too.
        btVector3 lo, hi;
        o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
        const btVector3 pad(0.1f, 0.1f, 0.1f);
        lo -= pad;
        hi += pad;
        for (auto& b : bodies) {
            if (b->kinematic || !b->body || b->body->isActive() || b->body.get() == &o) continue;
            btVector3 blo, bhi;
            b->body->getAabb(blo, bhi);
            if (TestAabbAgainstAabb2(lo, hi, blo, bhi)) b->body->activate(true);
        }
    }

    // Pose and chain are stored together: Unmoved answers for the pose by comparing the chain, so
    // updating one alone would hide a move.
    static void Remember(ColliderRec& rec) {
        rec.placed = ColliderPose(rec);
        rec.chain.clear();
        for (const Transform* t = &rec.collider->transform(); t; t = t->parent())
            rec.chain.push_back({t, t->localPosition, t->localScale, t->localRotation});
    }

    // A pose that is no number is worked out again each time, as any change would be.
    static bool Unmoved(const ColliderRec& rec) {
        if (!(rec.placed == rec.placed)) return false;
        // Walks the current ancestors beside the saved ones. A new parent shows up as another
        // address, or as a chain longer or shorter than before.
        size_t i = 0;
        for (const Transform* t = &rec.collider->transform(); t; t = t->parent(), ++i) {
            if (i == rec.chain.size()) return false;
            const Link& l = rec.chain[i];
            if (l.transform != t || l.position != t->localPosition || l.scale != t->localScale ||
                l.rotation != t->localRotation)
                return false;
        }
        return i == rec.chain.size();
    }

    // Brings colliders with objects of their own up to date; parts of bodies have none and are
    // left to SyncBodies. A flipped trigger flag changes the kind of placement, so it goes to
    // Place through the Prepare at the end.
    void SyncColliders() {
        for (auto& up : colliders) {
            ColliderRec& rec = *up;
            if (rec.collider->isTrigger != rec.trigger) {
                rec.dirty = true;
                structureDirty = true;
                continue;
            }
            if (!rec.object) continue;
            // Unmoved, the scale is as placed too: only the shape's description can have changed.
            const bool still = Unmoved(rec);
            bool moved = false;
            if (still ? !rec.shape || !(rec.desc == rec.collider->shape()) : ShapeStale(rec)) {
                BuildShape(rec);
                rec.object->setCollisionShape(rec.shape.get());
                moved = true;
            }
            if (!moved && still) continue;
            const Pose before = rec.placed;
            Remember(rec);
            // The links may change while the pose does not, as when a parent moves by 1 and its
            // child by -1. The new chain is kept, but Bullet is left alone.
            if (moved || !(rec.placed == before)) {
                // Called at both ends of the move: sleepers at the old place may lose their
                // support, those at the new one may be hit.
                WakeAround(*rec.object);
                rec.object->setWorldTransform(rec.placed.ToBt());
                // Nothing else refreshes this box: the object counts as asleep and the world is
                // told not to update all boxes.
                world.updateSingleAabb(rec.object.get());
                WakeAround(*rec.object);
            }
        }
        Prepare();
    }

    // Runs after Prepare, which makes sure b.body exists. Pushes changed settings, moved parts and
    // script moves into the bodies, rebuilding where Bullet's body cannot simply be adjusted.
    void SyncBodies() {
        for (auto& up : bodies) {
            BodyRec& b = *up;
            Rigidbody& rb = *b.rb;
            bool stale = rb.isKinematic != b.kinematic || std::max(rb.mass, 1e-4f) != b.mass;
            for (ColliderRec* part : b.parts) stale = stale || ShapeStale(*part);
            if (stale) Build(b);
            stale = false;
            if (rb.collisionDetectionMode != b.ccd) {
                b.ccd = rb.collisionDetectionMode;
                ApplyCcd(b);
            }
            const Pose pose = PoseOf(rb.transform());
            // Parts on child objects (an animal's head on its neck) move with their own transforms.
            bool partsMoved = false;
            if (b.parts.size() > 1 ||
                (b.parts.size() == 1 && &b.parts[0]->collider->gameObject() != &rb.gameObject())) {
                const btTransform inv = pose.ToBt().inverse();
                for (ColliderRec* part : b.parts) {
                    const btTransform local = inv * ColliderPose(*part).ToBt();
                    // The body uses the part's shape as its own, which leaves no room for an
                    // offset; a part that moved off the body's origin forces a rebuild with the
                    // compound.
                    if (b.direct) {
                        if (!IsIdentity(local)) stale = true;
                        continue;
                    }
                    const btTransform& old = b.compound->getChildTransform(part->child);
                    if (local.getOrigin() != old.getOrigin() || local.getRotation() != old.getRotation()) {
                        b.compound->updateChildTransform(part->child, local, false);
                        partsMoved = true;
                    }
                }
                if (partsMoved) b.compound->recalculateLocalAabb();
                if (stale) Build(b);
            }
            if (b.kinematic) {
                b.body->setWorldTransform(pose.ToBt());
            } else if (!(pose == b.written)) {
                // A script moved the object since the last write. Bullet's second pose, for
                // interpolation, must jump along, and a sleeper is woken at its new place; the
                // velocity is kept.
                b.body->setWorldTransform(pose.ToBt());
                b.body->setInterpolationWorldTransform(pose.ToBt());
                b.body->activate(true);
                b.written = pose;
                partsMoved = true;
            }
            if (partsMoved || b.kinematic) world.updateSingleAabb(b.body.get());
        }
    }

    // ---- simulation ----

    void ApplyForces(BodyRec& b, float dt, Vec3 gravity) {
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        // Taken and cleared before the kinematic exit, so pushes given to a kinematic body are
        // dropped and do not burst out when it becomes simulated.
        Rigidbody::Pending p = rb.pending_;
        rb.pending_ = {};
        if (b.kinematic) {
            rb.velocitySet_ = rb.wake_ = false;
            return;
        }
        body.setGravity(rb.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
        Vec3 v = rb.velocity_, w = rb.angularVelocity_;
        if (p.any) {
            const btMatrix3x3& invI = body.getInvInertiaTensorWorld();
            // deltaV counts whole, accel is spread over time: deltaV 3 and accel 10 at dt 0.02 add
            // 3.2.
            v += p.deltaV + p.accel * dt;
            w += FromBt(invI * ToBt(p.torque * dt + p.torqueImpulse)) + p.deltaW + p.angularAccel * dt;
        }
        // Dividing keeps the factor above 0 however large the drag, so it slows a body but cannot
        // turn it round: drag 50 at dt 0.02 halves the speed.
        v *= 1.f / (1.f + std::max(0.f, rb.drag) * dt);
        w *= 1.f / (1.f + std::max(0.f, rb.angularDrag) * dt);
        // Only a push, a set velocity or a wake request rouses a sleeper; otherwise its velocities
        // are left alone.
        if (p.any || rb.velocitySet_ || rb.wake_) body.activate(true);
        if (body.isActive()) {
            body.setLinearVelocity(ToBt(v));
            body.setAngularVelocity(ToBt(w));
        }
        rb.velocitySet_ = rb.wake_ = false;
        b.preVelocity = FromBt(body.getLinearVelocity());
    }

    // Hands the step's result to the component. A kinematic body's transform belongs to its
    // scripts and is not written; its velocity is the one Bullet worked out from the poses it was
    // given.
    void WriteBack(BodyRec& b) {
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        rb.velocity_ = FromBt(body.getLinearVelocity());
        rb.angularVelocity_ = FromBt(body.getAngularVelocity());
        rb.sleeping_ = !b.kinematic && !body.isActive();
        if (b.kinematic) {
            b.preVelocity = rb.velocity_;
            return;
        }
        Transform& t = rb.transform();
        const btTransform& wt = body.getWorldTransform();
        t.SetPosition(FromBt(wt.getOrigin()));
        t.SetRotation(FromBt(wt.getRotation()));
        // Read back from the transform instead of taken from Bullet: passing through a parent's
        // space can change the last digits, and SyncBodies would take the difference for a
        // teleport and wake the body.
        b.written = PoseOf(t);
    }

    // ---- contacts ----

    ColliderRec* RecOf(const btCollisionObject* o, int index) const {
        if (o->getUserIndex() == kOwnedByCollider) return static_cast<ColliderRec*>(o->getUserPointer());
        // Ragdoll solids end at null here, which keeps them out of contact calls and ray hits.
        if (o->getUserIndex() != kOwnedByBody) return nullptr;
        const auto* b = static_cast<const BodyRec*>(o->getUserPointer());
        if (b->parts.empty()) return nullptr;
        if (b->parts.size() == 1) return b->parts[0];
        return index >= 0 && static_cast<size_t>(index) < b->parts.size()
                   ? b->parts[static_cast<size_t>(index)]
                   : nullptr;
    }

    static bool Reports(const ColliderRec& a, const ColliderRec& b, bool trigger) {
        // Triggers need a body on one side; solid contacts need a body that is simulated.
        if (trigger) return a.body || b.body;
        return (a.body && !a.body->kinematic) || (b.body && !b.body->kinematic);
    }

    // Finds the pairs touching after this step and compares them with the last scan's: new keys
    // become enter events, lost keys exit events, the rest stay silent. If pair P touched before
    // and P and Q touch now, only Q enters; if then only Q is left, P exits.
    std::vector<ContactEvent> ScanContacts() {
        std::unordered_map<PairKey, Contact, PairHash> now;
        const int manifolds = dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            btPersistentManifold* man = dispatcher.getManifoldByIndexInternal(m);
            for (int j = 0; j < man->getNumContacts(); ++j) {
                const btManifoldPoint& pt = man->getContactPoint(j);
                ColliderRec* ra = RecOf(man->getBody0(), pt.m_index0);
                ColliderRec* rb = RecOf(man->getBody1(), pt.m_index1);
                // Also skips a body's own trigger meeting that same body's parts.
                if (!ra || !rb || ra == rb || (ra->body && ra->body == rb->body)) continue;
                const bool swap = ra->serial > rb->serial;
                const PairKey key = swap ? PairKey{rb->serial, ra->serial} : PairKey{ra->serial, rb->serial};
                const bool was = touching.count(key) > 0;
                if (!was && pt.getDistance() > kTouchDistance) continue;
                const bool trigger = ra->trigger || rb->trigger;
                if (!Reports(*ra, *rb, trigger)) continue;
                auto [it, fresh] = now.try_emplace(key);
                if (!fresh && pt.getDistance() >= it->second.distance) continue;  // the deepest point speaks
                // Bullet's normal points from body 1 toward body 0.
                const Vec3 n = FromBt(pt.m_normalWorldOnB);
                // The normal must point toward the key's a. Body 0 is a unless the serials were
                // swapped, in which case it is turned round.
                it->second = {FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                              swap ? -n : n, trigger, pt.getDistance()};
            }
        }
        std::vector<ContactEvent> events;
        auto velocityOf = [](const ColliderRec* r) { return r && r->body ? r->body->preVelocity : Vec3(0); };
        for (auto& [key, c] : now)
            if (!touching.count(key)) {
                const ColliderRec* a = Find(key.a);
                const ColliderRec* b = Find(key.b);
                events.push_back(
                    {true, c.trigger, key.a, key.b, c.point, c.normal, velocityOf(a), velocityOf(b)});
            }
        // A pair with a removed collider drops out without an exit event. Point and normal are
        // those of the last scan in which the pair touched.
        for (auto& [key, c] : touching)
            if (!now.count(key) && Find(key.a) && Find(key.b)) {
                const ColliderRec* a = Find(key.a);
                const ColliderRec* b = Find(key.b);
                events.push_back(
                    {false, c.trigger, key.a, key.b, c.point, c.normal, velocityOf(a), velocityOf(b)});
            }
        touching = std::move(now);
        return events;
    }

    // Calls `fn` on each live component of the collider's object (and of its body's object), for as
    // long as both colliders of the event still exist.
    template <class Fn>
    void Deliver(uint64_t self, uint64_t other, Fn fn) {
        ColliderRec* rec = Find(self);
        if (!rec) return;
        // The body's object is added only when it is another one, so a script on a shared object
        // is not called twice for one event.
        GameObject* targets[2] = {&rec->collider->gameObject(), nullptr};
        if (rec->body && &rec->body->rb->gameObject() != targets[0])
            targets[1] = &rec->body->rb->gameObject();
        for (GameObject* obj : targets) {
            if (!obj) continue;
            const std::weak_ptr<void> alive = obj->lifetime();
            for (size_t i = 0; i < obj->components().size(); ++i) {
                if (alive.expired() || obj->destroyed()) break;
                // Looked up before each call: the script called before may have destroyed or
                // disabled either collider, and Find then gives null.
                ColliderRec* me = Find(self);
                ColliderRec* them = Find(other);
                if (!me || !them) return;
                Component* c = obj->components()[i].get();
                if (c->isActiveAndEnabled()) fn(*c, *them);
            }
        }
    }

    void Dispatch(const std::vector<ContactEvent>& events) {
        for (const ContactEvent& e : events) {
            for (int side = 0; side < 2; ++side) {
                const uint64_t self = side ? e.b : e.a, other = side ? e.a : e.b;
                const Vec3 normal = side ? -e.normal : e.normal;
                // Other side minus this one: a ball falling at -5 onto still ground gets 5 on its
                // side, and the ground gets -5.
                const Vec3 relative = side ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
                Deliver(self, other, [&](Component& c, ColliderRec& them) {
                    if (e.trigger) {
                        if (e.enter)
                            c.OnTriggerEnter(*them.collider);
                        else
                            c.OnTriggerExit(*them.collider);
                        return;
                    }
                    Collision col;
                    col.gameObject = &them.collider->gameObject();
                    col.collider = them.collider;
                    col.rigidbody = them.body ? them.body->rb : nullptr;
                    col.point = e.point;
                    col.normal = normal;
                    col.relativeVelocity = relative;
                    if (e.enter)
                        c.OnCollisionEnter(col);
                    else
                        c.OnCollisionExit(col);
                });
            }
        }
    }
};

// Climbs the present hierarchy, so an object reparented since is judged by where it hangs now. A
// collider with its own Bullet object gives null here and is left to ColliderRootOfProxy.
const Transform* BodyRootOfProxy(const btBroadphaseProxy* proxy) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == kOwnedByRagdoll) return static_cast<const Transform*>(o->getUserPointer());
    if (o->getUserIndex() != kOwnedByBody) return nullptr;
    const Transform* t = &static_cast<const BodyRec*>(o->getUserPointer())->rb->transform();
    while (t->parent()) t = t->parent();
    return t;
}

const Transform* ColliderRootOfProxy(const btBroadphaseProxy* proxy) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() != kOwnedByCollider) return nullptr;
    const Transform* t = &static_cast<const ColliderRec*>(o->getUserPointer())->collider->transform();
    while (t->parent()) t = t->parent();
    return t;
}

int LayerOfProxy(const btBroadphaseProxy* proxy) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    int layer = -1;
    if (o->getUserIndex() == kOwnedByCollider)
        layer = static_cast<const ColliderRec*>(o->getUserPointer())->collider->gameObject().layer;
    else if (o->getUserIndex() == kOwnedByBody)
        layer = static_cast<const BodyRec*>(o->getUserPointer())->rb->gameObject().layer;
    return layer >= 0 && layer < 32 ? layer : -1;
}

// ---- rays ----

namespace {

// Bullet calls needsCollision per object, then addSingleResult per hit, and the fraction returned
// there shortens the ray for what follows. With all false just nearest is kept; with all true,
// hits collects one entry per collider.
struct RayQuery final : btCollisionWorld::RayResultCallback {
    RayQuery(const PhysicsWorld::Impl& impl, int mask, bool triggers, bool all, Vec3 from, Vec3 dir,
             float length)
        : impl(impl), mask(mask), triggers(triggers), all(all), from(from), dir(dir), length(length) {
        // Triangles struck from behind do not count, so a ray coming from under the terrain passes
        // through it.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    // Reads the layer of the collider's own object, which may differ from its body's; so a body
    // passes needsCollision whole and its parts are judged one by one at the hit.
    bool Accepts(const ColliderRec& rec) const {
        const Collider& c = *rec.collider;
        const GameObject& o = c.gameObject();
        return !o.destroyed() && InMask(o.layer, mask) && (triggers || !rec.trigger);
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == kOwnedByCollider)
            return Accepts(*static_cast<const ColliderRec*>(o->getUserPointer()));
        return o->getUserIndex() == kOwnedByBody;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* rec = impl.RecOf(r.m_collisionObject, index);
        // Returning the present fraction leaves the ray its length, so a refused part does not
        // hide what lies behind it.
        if (!rec || !Accepts(*rec)) return m_closestHitFraction;
        Vec3 n = FromBt(normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        n = math::Normalized(n);
        RaycastHit hit;
        hit.distance = r.m_hitFraction * length;
        hit.point = from + dir * hit.distance;
        hit.normal = n;
        hit.collider = rec->collider;
        hit.rigidbody = rec->body ? rec->body->rb : nullptr;
        hit.gameObject = &rec->collider->gameObject();
        m_collisionObject = r.m_collisionObject;
        if (!all) {
            m_closestHitFraction = r.m_hitFraction;
            nearest = hit;
            return r.m_hitFraction;
        }
        // The terrain's accelerator may report a triangle twice; each collider keeps its nearest hit.
        // The fraction returned shortens the ray only within this object's own triangles, so the
        // terrain skips the ground beyond its first hit while other colliders still see the whole ray.
        for (RaycastHit& h : hits)
            if (h.collider == hit.collider) {
                if (hit.distance < h.distance) h = hit;
                return std::min(h.distance, hit.distance) / length;
            }
        hits.push_back(hit);
        return r.m_hitFraction;
    }

    const PhysicsWorld::Impl& impl;
    int mask;
    bool triggers, all;
    Vec3 from, dir;
    float length;
    RaycastHit nearest;
    std::vector<RaycastHit> hits;
};

// Turns away rays that cannot be cast and makes direction a unit vector, so maxDistance is in
// world units whatever length came in: (0, 0, 2) becomes (0, 0, 1). Tests written as !(x > ...)
// fail NaN too.
bool RayReady(Vec3 origin, Vec3& direction, float& maxDistance) {
    const float len = glm::length(direction);
    if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance > 0) ||
        !std::isfinite(origin.x + origin.y + origin.z))
        return false;
    direction /= len;
    maxDistance = std::min(maxDistance, kMaxRayLength);
    return true;
}

}  // namespace

// ---- PhysicsWorld ----

PhysicsWorld& PhysicsWorld::Of(Runtime& rt) {
    if (PhysicsWorld* w = rt.TryGet<PhysicsWorld>()) return *w;
    return rt.Install(std::make_unique<PhysicsWorld>(rt));
}

PhysicsWorld::PhysicsWorld() : PhysicsWorld(Runtime::Current()) {}

PhysicsWorld::PhysicsWorld(Runtime& rt) : runtime_(rt), impl_(std::make_unique<Impl>()) {
    impl_->world.setGravity(ToBt(gravity_));
    impl_->world.getPairCache()->setOverlapFilterCallback(&impl_->layerFilter);
    // Scenery boxes are refreshed when they move; only bodies need their boxes rebuilt each step.
    impl_->world.setForceUpdateAllAabbs(false);
}

// Ragdolls go first, while the world still stands; the loop counts on Release taking each out of
// the list. Then the components' pointers are cleared, so a collider destroyed later does not call
// into a world that is gone.
PhysicsWorld::~PhysicsWorld() {
    while (!impl_->ragdolls.empty()) impl_->ragdolls.back()->Release();
    for (auto& c : impl_->colliders) c->collider->world_ = nullptr, c->collider->record_ = nullptr;
    for (auto& b : impl_->bodies) b->rb->world_ = nullptr, b->rb->record_ = nullptr;
}

size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size();
}
size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}

// Only registers: the Bullet object comes with the next Prepare, which settles several additions
// in one go. Adding twice does nothing.
void PhysicsWorld::Add(Collider& c) {
    if (c.record_) return;
    auto rec = std::make_unique<ColliderRec>();
    rec->collider = &c;
    rec->serial = impl_->nextSerial++;
    rec->index = impl_->colliders.size();
    c.world_ = this;
    c.record_ = rec.get();
    impl_->live[rec->serial] = rec.get();
    impl_->colliders.push_back(std::move(rec));
    impl_->structureDirty = true;
}

void PhysicsWorld::Remove(Collider& c) {
    auto* rec = static_cast<ColliderRec*>(c.record_);
    if (!rec) return;
    impl_->DetachPart(*rec);
    if (rec->object) {
        impl_->world.removeCollisionObject(rec->object.get());
        impl_->WakeAround(*rec->object);
    }
    // From here Find gives null for it, so events already waiting in Dispatch pass it by.
    impl_->live.erase(rec->serial);
    auto& list = impl_->colliders;
    const size_t i = rec->index;
    c.world_ = nullptr;
    c.record_ = nullptr;
    // Filling the gap with the last entry avoids shifting the list, but that entry's index must
    // follow.
    if (i + 1 != list.size()) {
        std::swap(list[i], list.back());
        list[i]->index = i;
    }
    list.pop_back();  // frees rec; its shape was taken out of every Bullet object above
}

void PhysicsWorld::Add(Rigidbody& rb) {
    if (rb.record_) return;
    auto b = std::make_unique<BodyRec>();
    b->rb = &rb;
    b->index = impl_->bodies.size();
    rb.world_ = this;
    rb.record_ = b.get();
    impl_->bodies.push_back(std::move(b));
    // Colliders below may have had no body, or one higher up; marked dirty, they ask OwnerOf
    // again.
    for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>(true))
        if (c->record_) static_cast<ColliderRec*>(c->record_)->dirty = true;
    impl_->structureDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& rb) {
    auto* b = static_cast<BodyRec*>(rb.record_);
    if (!b) return;
    impl_->PullFromWorld(*b);
    // Searches the full list and not just the body's parts, because riding triggers point to it
    // too. The links are cut here since the record is about to be freed; Place then finds a body
    // higher up or makes a solid scenery.
    for (auto& c : impl_->colliders)
        if (c->body == b) {
            c->body = nullptr;
            c->child = -1;
            c->dirty = true;
        }
    impl_->structureDirty = true;
    auto& list = impl_->bodies;
    const size_t i = b->index;
    rb.world_ = nullptr;
    rb.record_ = nullptr;
    if (i + 1 != list.size()) {
        std::swap(list[i], list.back());
        list[i]->index = i;
    }
    list.pop_back();
}

void PhysicsWorld::Add(Ragdoll& r) {
    if (std::find(impl_->ragdolls.begin(), impl_->ragdolls.end(), &r) == impl_->ragdolls.end())
        impl_->ragdolls.push_back(&r);
}

void PhysicsWorld::Remove(Ragdoll& r) {
    std::erase(impl_->ragdolls, &r);
}

size_t PhysicsWorld::ragdollCount() const {
    return impl_->ragdolls.size();
}

namespace bullet {
btDiscreteDynamicsWorld& WorldOf(PhysicsWorld& w) {
    return w.impl().world;
}

const Transform* RootOf(const btCollisionObject& o) {
    const btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    if (!proxy) return nullptr;
    const Transform* t = BodyRootOfProxy(proxy);
    return t ? t : ColliderRootOfProxy(proxy);
}
}  // namespace bullet

Rigidbody* PhysicsWorld::BodyOf(const Collider& c) const {
    impl_->Prepare();
    const auto* rec = static_cast<const ColliderRec*>(c.record_);
    return rec && rec->body ? rec->body->rb : nullptr;
}

// Gives the box at the pose last synced; a transform moved since is not seen. A part has no
// object, so its pose is the body's times its place in the compound, or the body's alone when its
// shape is used directly.
Bounds PhysicsWorld::BoundsOf(const Collider& c) const {
    impl_->Prepare();
    const auto* rec = static_cast<const ColliderRec*>(c.record_);
    if (!rec || !rec->shape) return {};
    btTransform t;
    if (rec->object)
        t = rec->object->getWorldTransform();
    else if (rec->body && rec->body->body && rec->child >= 0)
        t = rec->body->direct
                ? rec->body->body->getWorldTransform()
                : rec->body->body->getWorldTransform() * rec->body->compound->getChildTransform(rec->child);
    else
        return {};
    btVector3 lo, hi;
    rec->shape->getAabb(t, lo, hi);
    return {FromBt(lo), FromBt(hi)};
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Error("IgnoreLayerCollision({}, {}): layers run from 0 to 31", a, b);
        return;
    }
    auto& m = impl_->layerFilter.ignored;
    const auto ua = static_cast<size_t>(a), ub = static_cast<size_t>(b);
    // Both directions are written: for layers 3 and 5, row 3 gets bit 5 and row 5 gets bit 3.
    if (ignore) {
        m[ua] |= 1u << ub;
        m[ub] |= 1u << ua;
    } else {
        m[ua] &= ~(1u << ub);
        m[ub] &= ~(1u << ua);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (impl_->layerFilter.ignored[static_cast<size_t>(a)] >> b) & 1u;
}

// Prepare comes first so that registered bodies have their Bullet bodies before SyncBodies uses
// them, and last to settle flags raised on the way.
void PhysicsWorld::SyncTransforms() {
    impl_->Prepare();
    impl_->SyncColliders();
    impl_->SyncBodies();
    impl_->Prepare();
}

void PhysicsWorld::BeginFrame() {
    SyncTransforms();
}

// Scripts' moves go in before the forces, and poses come out before the contact calls so scripts
// see the finished step. The calls come last because they may add or destroy colliders and bodies,
// which would upset the loops over them.
void PhysicsWorld::FixedStep(float dt) {
    if (!(dt > 0) || runtime_.time().timeScale <= 0) return;
    SyncTransforms();
    impl_->world.setGravity(ToBt(gravity_));
    for (auto& b : impl_->bodies) impl_->ApplyForces(*b, dt, gravity_);
    for (Ragdoll* r : impl_->ragdolls) r->BeforeStep(dt, gravity_);
    // With 0 substeps Bullet makes one step of exactly dt and does not cut time into steps of its
    // own.
    impl_->world.stepSimulation(dt, 0);
    for (auto& b : impl_->bodies) impl_->WriteBack(*b);
    std::vector<Ragdoll*> settled;
    for (Ragdoll* r : impl_->ragdolls)
        if (r->AfterStep(dt)) settled.push_back(r);
    // Released after the loop, as this can take them out of the list it walks.
    for (Ragdoll* r : settled) r->Release();
    impl_->Dispatch(impl_->ScanContacts());
}

// Settles new and removed colliders but does not sync: those moved since the last sync are met at
// their old place unless SyncTransforms is called first.
bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    if (!RayReady(origin, direction, maxDistance)) return false;
    impl_->Prepare();
    RayQuery q(*impl_, layerMask, queriesHitTriggers, false, origin, direction, maxDistance);
    impl_->world.rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), q);
    if (!q.nearest.collider) return false;
    hit = q.nearest;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 int layerMask) {
    if (!RayReady(origin, direction, maxDistance)) return {};
    impl_->Prepare();
    RayQuery q(*impl_, layerMask, queriesHitTriggers, true, origin, direction, maxDistance);
    impl_->world.rayTest(ToBt(origin), ToBt(origin + direction * maxDistance), q);
    // Bullet does not report hits in order of distance, while callers such as CharacterMotor take
    // the first usable one as the nearest.
    std::sort(q.hits.begin(), q.hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // hits is a member, so without the move it would be copied.
    return std::move(q.hits);
}

// ---- script shorthands ----

namespace Physics {
static PhysicsWorld& Here() {
    return Runtime::Current().Get<PhysicsWorld>();
}
bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Here().Raycast(origin, direction, hit, maxDistance, layerMask);
}
bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Here().Raycast(origin, direction, hit, maxDistance, layerMask);
}
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
    return Here().RaycastAll(origin, direction, maxDistance, layerMask);
}
void SyncTransforms() {
    Here().SyncTransforms();
}
Vec3 gravity() {
    return Here().gravity();
}
}  // namespace Physics

}  // namespace rl
