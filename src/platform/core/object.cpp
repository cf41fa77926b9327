/*
 * Keeps the scene tree and tells components when they come alive or go quiet. Poses are stored
 * relative to the parent, so world getters walk up the parent links and world setters convert back
 * through them. A change of parent or active flag compares activity before and after, then reaches
 * OnDisable here, or Awake and OnEnable through the runtime's WakeTree and WakeComponent. Changes
 * to the tree, the flags or the component lists also call ObjectsChanged on the runtime.
 */
#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace rl {

// ---- Transform ----

Transform* Transform::Find(std::string_view path) const {
    // For "a/b" the head is "a" and "b" goes to that child's own Find; without a slash the whole
    // path is the head. The first child of that name decides, even if a later namesake holds the
    // rest of the path.
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_)
        if (c->owner_.name == head)
            return slash == std::string_view::npos ? c : c->Find(path.substr(slash + 1));
    return nullptr;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a loop
    // Pose and activity depend on the parent chain, so they are read before the links change.
    const Vec3 wp = position();
    const Quat wr = rotation();
    const Vec3 ws = lossyScale();
    const bool wasActive = owner_.activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    owner_.runtime_.ObjectsChanged();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // World scale 3 under a parent of scale 2 gives local 1.5. The floor keeps a zero parent
        // scale out of the division.
        const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        localScale = ws / glm::max(ps, Vec3(1e-6f));
    }
    // An object that has not been through creation gets no calls here; its first waking makes
    // them.
    if (wasActive != owner_.activeInHierarchy() && owner_.awoken_) owner_.SetLive(owner_.activeInHierarchy());
}

Mat4 Transform::localToWorldMatrix() const {
    // A point is scaled first, then rotated, then moved. Nothing is cached, so the cost grows with
    // the depth in the tree.
    Mat4 local = glm::translate(Mat4(1), localPosition) * glm::mat4_cast(localRotation) *
                 glm::scale(Mat4(1), localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vec3 Transform::position() const {
    return parent_ ? Vec3(parent_->localToWorldMatrix() * Vec4(localPosition, 1)) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? Vec3(parent_->worldToLocalMatrix() * Vec4(world, 1)) : world;
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quat& world) {
    localRotation =
        parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1));
}
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1));
}

void Transform::Translate(Vec3 delta, Space space) {
    // A Self delta is turned by the rotation but not scaled, so its length is in world units.
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vec3 eulerDeg, Space space) {
    const Quat q = math::Euler(eulerDeg);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        localRotation = glm::normalize(localRotation * q);
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(Vec3 axis, float deg, Space space) {
    if (space == Space::Self)
        localRotation = glm::normalize(localRotation * math::AngleAxis(deg, axis));
    else
        SetRotation(math::AngleAxis(deg, axis) * rotation());
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float deg) {
    const Quat q = math::AngleAxis(deg, axis);
    // Half a turn about the y axis through (1,0,0) takes (3,0,0) to (-1,0,0): the offset (2,0,0)
    // becomes (-2,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
    const Vec3 d = target - position();
    // A target at the object's own position gives no direction, so the rotation stays as it was.
    if (glm::length(d) > 1e-6f) SetRotation(math::LookRotation(d, worldUp));
}

// ---- Component ----

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name;
}
const std::string& Component::tag() const {
    return owner_->tag;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) owner_->runtime_.ObjectsChanged();
    if (!owner_ || destroyed_) return;
    Runtime& rt = owner_->runtime();
    if (on) {
        if (owner_->awoken_ && owner_->activeInHierarchy() && !rt.buildDepth_) rt.WakeComponent(*this);
    } else if (live_) {
        // Cleared before the call, so isActiveAndEnabled already reads false inside OnDisable and
        // a nested disable cannot call it twice.
        live_ = false;
        OnDisable();
    }
}

void Component::Invoke(std::string_view method, float seconds) {
    owner_->runtime().Invoke(*this, method, seconds);
}
void Component::InvokeRepeating(std::string_view method, float seconds, float rate) {
    owner_->runtime().Invoke(*this, method, seconds, rate);
}
void Component::CancelInvoke() {
    owner_->runtime().CancelInvokes(*this);
}

// ---- GameObject ----

static uint64_t g_nextObjectId = 1;

GameObject::GameObject(Runtime& runtime, std::string n)
    : name(std::move(n)), runtime_(runtime), id_(g_nextObjectId++), transform_(*this) {}

GameObject::~GameObject() {
    // Children are owned by the runtime's list; only the links are cut here.
    for (Transform* c : transform_.children_) c->parent_ = nullptr;
    // Whichever of parent and child is freed first cuts the link on the other side, so neither
    // keeps a dangling pointer.
    if (transform_.parent_) std::erase(transform_.parent_->children_, &transform_);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent_)
        if (!t->owner_.activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasLive = activeInHierarchy();
    activeSelf_ = active;
    runtime_.ObjectsChanged();
    if (destroyed_) return;
    // Under an inactive parent the flag changes but the activity does not, so no calls follow. An
    // object still being built is left for the end of the build.
    if (wasLive != activeInHierarchy() && (awoken_ || runtime_.buildDepth_ == 0)) SetLive(!wasLive);
}

void GameObject::SetLive(bool live) {
    if (live) {
        if (activeInHierarchy()) runtime_.WakeTree(*this);
        return;
    }
    // Walked by index, because OnDisable may add a component and move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.live_) {
            c.live_ = false;
            c.OnDisable();
        }
    }
    // A copy of the list, since an OnDisable may change the children during the walk.
    for (Transform* child : std::vector<Transform*>(transform_.children_)) child->owner_.SetLive(false);
}

Component& GameObject::Attach(std::unique_ptr<Component> c, uint32_t hooks, Component::Copier copier) {
    Component& ref = *c;
    ref.owner_ = this;
    ref.hooks_ = hooks;
    ref.copier_ = copier;
    components_.push_back(std::move(c));
    runtime_.ObjectsChanged();
    runtime_.Hook(ref);
    // On an object not yet awoken the component just waits for WakeTree. The object may join the
    // list more than once; WakeComponent skips what is already awake.
    if (awoken_ && activeInHierarchy() && !destroyed_) {
        if (runtime_.buildDepth_)
            runtime_.awakenLater_.push_back(this);
        else
            runtime_.WakeComponent(ref);
    }
    return ref;
}

bool GameObject::SendMessage(std::string_view message) {
    bool answered = false;
    // Disabled components are asked too, and the walk goes on after the first answer.
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed_ && components_[i]->OnMessage(message)) answered = true;
    if (!answered) Log::Warn("no component of '{}' answers the message '{}'", name, message);
    return answered;
}

}  // namespace rl
