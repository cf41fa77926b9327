#include "platform/physics/ragdoll.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/physics/bullet_world.h"
#include "platform/physics/physics.h"

namespace rl {

namespace {

// Still means every solid below both speeds for this long; a body that never comes to rest (rocking
// in water, sliding down a long slope) is let go after the longest fall.
constexpr float kStillSpeed = 0.15f;  // m/s
constexpr float kStillTurn = 1.f;     // rad/s
constexpr float kStillSeconds = 0.3f;
constexpr float kLongestFall = 10;      // seconds
constexpr float kLongestRest = 2.5f;    // seconds from coming down to lying still
constexpr float kMaxKick = 6;           // m/s the blow gives the struck solid; the rest moves the trunk
constexpr float kMaxCarriedSpeed = 20;  // m/s the body keeps from its last moves
constexpr double kBlowKept = 1;         // seconds a blow waits for the fall
constexpr float kFloat = 1.3f;          // a body's weight in water it can displace: it floats low
// Water slows a body by this much per second fully under, and by the second figure more per m/s it
// moves: a bird falling from the sky stops within a little of the surface.
constexpr float kWaterDrag = 2, kWaterDragPerSpeed = 4;
constexpr float kSettle = 1.5f;  // damping gained each second once the trunk is down

using bullet::FromBt;
using bullet::ToBt;

std::unique_ptr<btCollisionShape> ShapeOf(const RagdollBone& b) {
    const Vec3 h = glm::max(glm::abs(b.halfSize), Vec3(1e-3f));
    if (b.shape == RagdollShape::Hull && b.hull.size() >= 4) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vec3& p : b.hull) hull->addPoint(ToBt(p - b.center), false);
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        hull->setMargin(0.01f);  // round the points, unlike a box's, which is inside it
        return hull;
    }
    if (b.shape != RagdollShape::Capsule) {
        auto box = std::make_unique<btBoxShape>(ToBt(h));
        box->setMargin(std::min(0.02f, 0.2f * std::min({h.x, h.y, h.z})));
        return box;
    }
    const int axis = std::clamp(b.axis, 0, 2);
    const float r = std::max(h[(axis + 1) % 3], h[(axis + 2) % 3]);
    const float cyl = std::max(0.f, 2 * (h[axis] - r));
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
    if (axis == 1) return std::make_unique<btCapsuleShape>(r, cyl);
    return std::make_unique<btCapsuleShapeZ>(r, cyl);
}

float SmallestHalf(const RagdollBone& b) {
    const Vec3 h = glm::abs(b.halfSize);
    if (b.shape == RagdollShape::Capsule) {
        const int axis = std::clamp(b.axis, 0, 2);
        return std::max(h[(axis + 1) % 3], h[(axis + 2) % 3]);
    }
    return std::min({h.x, h.y, h.z});
}

float DistanceToBox(const btVector3& p, const btVector3& lo, const btVector3& hi) {
    const btVector3 d(std::max({lo.x() - p.x(), 0.f, p.x() - hi.x()}),
                      std::max({lo.y() - p.y(), 0.f, p.y() - hi.y()}),
                      std::max({lo.z() - p.z(), 0.f, p.z() - hi.z()}));
    return d.length();
}

// What a solid's sweep may meet: the scenery, but not the hit zones on its own bones.
struct SweepOthers final : btCollisionWorld::ClosestConvexResultCallback {
    SweepOthers(const btVector3& from, const btVector3& to, const Transform* root)
        : ClosestConvexResultCallback(from, to), root(root) {
        m_collisionFilterGroup = bullet::kRagdollGroup;
        m_collisionFilterMask = bullet::kStaticGroup;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ClosestConvexResultCallback::needsCollision(proxy) &&
               bullet::RootOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject)) != root;
    }
    const Transform* root;
};

}  // namespace

// The Bullet side of a falling body: a solid per bone (in the bones' order) and a joint per bone
// but the first, removed from the world before they are freed.
struct Ragdoll::Solids {
    btDiscreteDynamicsWorld* world = nullptr;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<btTransform> offsets;  // each solid in its bone's space
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    std::vector<Ref<GameObject>> bones;
    std::vector<float> radius;   // the solid's smallest half size, for the water
    std::vector<bool> standing;  // touching something as the fall began

    ~Solids() {
        for (auto it = joints.rbegin(); it != joints.rend(); ++it) world->removeConstraint(it->get());
        for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) world->removeRigidBody(it->get());
    }
};

Ragdoll::Ragdoll() = default;

Ragdoll::Ragdoll(const Ragdoll& o)
    : Component(o),
      friction(o.friction),
      roll(o.roll),
      water(o.water),
      bones_(o.bones_),
      restPosition_(o.restPosition_),
      restRotation_(o.restRotation_) {}

Ragdoll::~Ragdoll() {
    Release();
}

void Ragdoll::SetBones(std::vector<RagdollBone> bones) {
    bones_ = std::move(bones);
    restPosition_.clear();
    restRotation_.clear();
    const Transform& self = transform();
    const Quat toSelf = glm::inverse(self.rotation());
    trunk_ = nullptr;
    if (!bones_.empty())
        if (Transform* t = self.Find(bones_[0].path)) trunk_ = &t->gameObject();
    for (const RagdollBone& b : bones_) {
        const Transform* t = self.Find(b.path);
        restPosition_.push_back(t ? toSelf * (t->position() - self.position()) : Vec3(0));
        restRotation_.push_back(t ? toSelf * t->rotation() : math::Identity());
    }
}

float Ragdoll::mass() const {
    float total = 0;
    for (const RagdollBone& b : bones_) total += std::max(b.mass, 0.f);
    return total;
}

void Ragdoll::Strike(Vec3 at, Vec3 impulse) {
    struckAt_ = gameObject().runtime().time().time;
    strikeAt_ = at;
    strikeImpulse_ = impulse;
}

void Ragdoll::FixedUpdate() {
    if (fallen_ || bones_.empty()) return;
    if (!trunk_)
        if (Transform* t = transform().Find(bones_[0].path)) trunk_ = &t->gameObject();
    if (const GameObject* trunk = trunk_.get()) {
        trunkWas_ = trunk->transform().position();
        trunkWasAt_ = gameObject().runtime().time().time;
    }
}

void Ragdoll::Fall() {
    if (fallen_ || bones_.empty()) return;
    for (size_t i = 0; i < bones_.size(); ++i) {
        const int p = bones_[i].parent;
        if (!transform().Find(bones_[i].path) || (i > 0 && (p < 0 || static_cast<size_t>(p) >= i))) {
            Log::Error(
                "the ragdoll of '{}' cannot fall: bone {} ('{}') is missing or comes before its parent",
                gameObject().name, i, bones_[i].path);
            return;
        }
    }
    fallen_ = true;
    PhysicsWorld& world = PhysicsWorld::Of(gameObject().runtime());
    Build(world);
    world_ = &world;
    world.Add(*this);
}

void Ragdoll::Build(PhysicsWorld& world) {
    solids_ = std::make_unique<Solids>();
    Solids& s = *solids_;
    s.world = &bullet::WorldOf(world);
    Transform& self = transform();
    const Transform* root = &self;
    while (root->parent()) root = root->parent();

    const Transform& trunk = *self.Find(bones_[0].path);
    rootOffset_ = trunk.position() - self.position();
    const double now = gameObject().runtime().time().time;
    Vec3 carried(0);
    if (trunkWasAt_ >= 0 && now - trunkWasAt_ > 1e-4)
        carried = (trunk.position() - trunkWas_) / static_cast<float>(now - trunkWasAt_);
    if (glm::length(carried) > kMaxCarriedSpeed) carried = glm::normalize(carried) * kMaxCarriedSpeed;

    for (const RagdollBone& b : bones_) {
        GameObject& bone = self.Find(b.path)->gameObject();
        const Transform& t = bone.transform();
        s.bones.emplace_back(&bone);
        s.shapes.push_back(ShapeOf(b));
        s.offsets.emplace_back(btQuaternion::getIdentity(), ToBt(b.center));
        s.radius.push_back(SmallestHalf(b));
        const float m = std::max(b.mass, 1e-3f);
        btVector3 inertia(0, 0, 0);
        s.shapes.back()->calculateLocalInertia(m, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(m, nullptr, s.shapes.back().get(), inertia);
        info.m_startWorldTransform = btTransform(ToBt(t.rotation()), ToBt(t.position())) * s.offsets.back();
        info.m_friction = friction;
        info.m_rollingFriction = 0.05f;
        info.m_restitution = 0;
        info.m_linearDamping = 0.05f;
        info.m_angularDamping = 0.3f;
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserIndex(bullet::kOwnedByRagdoll);
        body->setUserPointer(const_cast<Transform*>(root));
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setLinearVelocity(ToBt(carried));
        // Thin limbs falling from the sky would pass through the ground in one step: swept.
        const float r = SmallestHalf(b);
        body->setCcdMotionThreshold(r);
        body->setCcdSweptSphereRadius(r * 0.8f);
        s.world->addRigidBody(body.get(), bullet::kRagdollGroup, bullet::kRagdollMask);
        s.bodies.push_back(std::move(body));
    }

    for (size_t i = 1; i < bones_.size(); ++i) {
        const RagdollBone& b = bones_[i];
        const auto p = static_cast<size_t>(b.parent);
        const btTransform axes(ToBt(b.jointAxes), btVector3(0, 0, 0));
        // The bone at rest in its parent's space: the joint's limits are measured from the rest pose.
        const Quat toParent = glm::inverse(restRotation_[p]);
        const btTransform rest(ToBt(toParent * restRotation_[i]),
                               ToBt(toParent * (restPosition_[i] - restPosition_[p])));
        const btTransform inParent = s.offsets[p].inverse() * rest * axes;
        const btTransform inChild = s.offsets[i].inverse() * axes;
        std::unique_ptr<btTypedConstraint> joint;
        if (b.joint == RagdollJoint::Hinge) {
            auto hinge = std::make_unique<btHingeConstraint>(*s.bodies[p], *s.bodies[i], inParent, inChild);
            hinge->setLimit(b.low, b.high);
            joint = std::move(hinge);
        } else {
            auto cone =
                std::make_unique<btConeTwistConstraint>(*s.bodies[p], *s.bodies[i], inParent, inChild);
            cone->setLimit(b.swingZ, b.swingY, b.twist);
            joint = std::move(cone);
        }
        s.world->addConstraint(joint.get(), true);
        s.joints.push_back(std::move(joint));
    }

    const bool struck = struckAt_ >= 0 && now - struckAt_ <= kBlowKept;
    if (roll != 0) {
        btRigidBody& t = *s.bodies[0];
        const Vec3 h = glm::abs(bones_[0].halfSize);
        const int longest = h.x >= h.y && h.x >= h.z ? 0 : h.y >= h.z ? 1 : 2;
        const btVector3 along = t.getWorldTransform().getBasis().getColumn(longest);
        const btVector3 top = along.cross(btVector3(0, 1, 0));  // how the top moves under a positive turn
        const btVector3 blow = struck ? ToBt(strikeImpulse_) : btVector3(0, 0, 0);
        const float side = top.dot(blow) < 0 ? -1.f : 1.f;
        t.setAngularVelocity(t.getAngularVelocity() + along * (side * roll));
    }
    if (struck) {
        size_t hit = 0;
        float best = 1e30f;
        const btVector3 at = ToBt(strikeAt_);
        for (size_t i = 0; i < s.bodies.size(); ++i) {
            btVector3 lo, hi;
            s.bodies[i]->getAabb(lo, hi);
            const float d = DistanceToBox(at, lo, hi);
            if (d < best) best = d, hit = i;
        }
        btRigidBody& struck = *s.bodies[hit];
        const float m = 1 / struck.getInvMass();
        Vec3 kick = strikeImpulse_;
        Vec3 rest(0);
        if (glm::length(kick) > m * kMaxKick) {
            rest = kick - glm::normalize(kick) * (m * kMaxKick);
            kick -= rest;
        }
        struck.applyImpulse(ToBt(kick), at - struck.getCenterOfMassPosition());
        if (hit != 0)
            s.bodies[0]->applyCentralImpulse(ToBt(rest));
        else
            struck.applyCentralImpulse(ToBt(rest));
    }
}

void Ragdoll::BeforeStep(float dt, Vec3 gravity) {
    if (!solids_) return;
    Solids& s = *solids_;
    for (size_t i = 0; i < s.bodies.size(); ++i) {
        btRigidBody& b = *s.bodies[i];
        b.setGravity(ToBt(gravity));
        if (b.isActive()) Sweep(i, dt, gravity);
        if (!water || !b.isActive()) continue;
        const float r = s.radius[i];
        const float depth = *water - b.getCenterOfMassPosition().y();
        const float under = std::clamp((depth + r) / (2 * r), 0.f, 1.f);
        if (under <= 0) continue;
        b.applyCentralForce(ToBt(-gravity * (kFloat * under / b.getInvMass())));
        const float speed = b.getLinearVelocity().length();
        const float slow = 1 / (1 + (kWaterDrag + kWaterDragPerSpeed * speed) * under * dt);
        b.setLinearVelocity(b.getLinearVelocity() * slow);
        b.setAngularVelocity(b.getAngularVelocity() * slow);
    }
}

// A solid falling fast enough to sink into the ground in one step (a bird from the sky) meets it
// where its own shape first touches: what would carry it further in is taken off its speed. (Bullet's
// own sweep is a sphere inside the solid, which lets a tumbling box's corners in.)
void Ragdoll::Sweep(size_t i, float dt, Vec3 gravity) {
    Solids& s = *solids_;
    btRigidBody& b = *s.bodies[i];
    const btVector3 v = b.getLinearVelocity() + ToBt(gravity) * dt;
    const btVector3 move = v * dt;
    if (move.length() < s.radius[i] * 0.5f) return;
    const btTransform from = b.getWorldTransform();
    btTransform to = from;
    to.setOrigin(from.getOrigin() + move);
    SweepOthers hit(from.getOrigin(), to.getOrigin(), static_cast<const Transform*>(b.getUserPointer()));
    s.world->convexSweepTest(static_cast<const btConvexShape*>(b.getCollisionShape()), from, to, hit);
    if (!hit.hasHit()) return;
    const btVector3 n = hit.m_hitNormalWorld;
    const float in = -v.dot(n);
    if (in <= 0) return;
    b.setLinearVelocity(b.getLinearVelocity() + n * (in * (1 - hit.m_closestHitFraction)));
}

// Whether the body has come down: a solid touches something it did not touch as the fall began (a
// standing animal's legs stand on the ground; its trunk, neck or head meeting it is the fall's end),
// or the trunk is in the water.
bool Ragdoll::Down() {
    Solids& s = *solids_;
    if (water && s.bodies[0]->getCenterOfMassPosition().y() < *water) return true;
    const bool first = s.standing.empty();
    if (first) s.standing.assign(s.bodies.size(), false);
    bool down = false;
    btDispatcher& d = *s.world->getDispatcher();
    for (int m = 0; m < d.getNumManifolds(); ++m) {
        const btPersistentManifold* man = d.getManifoldByIndexInternal(m);
        if (man->getNumContacts() == 0) continue;
        for (size_t i = 0; i < s.bodies.size(); ++i) {
            if (man->getBody0() != s.bodies[i].get() && man->getBody1() != s.bodies[i].get()) continue;
            if (first)
                s.standing[i] = true;
            else if (!s.standing[i])
                down = true;
        }
    }
    return down;
}

bool Ragdoll::AfterStep(float dt) {
    if (!solids_) return false;
    Solids& s = *solids_;
    if (downSteps_ < 0 && Down()) downSteps_ = 0;
    if (downSteps_ >= 0) {
        // Down: what is left of the fall dies away within about a second, as a limp body's does.
        const float t = static_cast<float>(++downSteps_) * dt;
        for (auto& b : s.bodies)
            b->setDamping(std::clamp(t * kSettle, 0.05f, 0.95f), std::clamp(0.3f + t * kSettle, 0.3f, 0.97f));
    }
    bool still = true;
    for (size_t i = 0; i < s.bodies.size(); ++i) {
        const btRigidBody& b = *s.bodies[i];
        if (b.isActive() &&
            (b.getLinearVelocity().length() > kStillSpeed || b.getAngularVelocity().length() > kStillTurn))
            still = false;
        GameObject* bone = s.bones[i].get();
        if (!bone) continue;
        const btTransform pose = b.getWorldTransform() * s.offsets[i].inverse();
        if (i == 0) transform().SetPosition(FromBt(pose.getOrigin()) - rootOffset_);
        bone->transform().SetPosition(FromBt(pose.getOrigin()));
        bone->transform().SetRotation(glm::normalize(FromBt(pose.getRotation())));
    }
    ++steps_;
    stillSteps_ = still ? stillSteps_ + 1 : 0;
    return static_cast<float>(stillSteps_) * dt >= kStillSeconds ||
           static_cast<float>(downSteps_) * dt >= kLongestRest ||
           static_cast<float>(steps_) * dt >= kLongestFall;
}

void Ragdoll::Release() {
    if (solids_) settled_ = true;
    solids_.reset();
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

void Ragdoll::OnDisable() {
    Release();
}

}  // namespace rl
