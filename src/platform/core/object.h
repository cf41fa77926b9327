/*
 * Defines a tree of scene objects in which each object holds its transform by value and owns its
 * components, while transforms link to one another by plain pointers. AddComponent builds a
 * component, works out at compile time which frame calls its class overrides, and passes it to
 * Attach, which sets its owner and registers it with the runtime. Destroying only marks an object
 * or component at first, so lookups skip marked components until the runtime frees them. Ref gives
 * other code a pointer that checks the object's lifetime token before use.
 */
#pragma once
// Scene objects, their transforms and the components that carry the game's behaviour.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"

namespace rl {

class GameObject;
class Component;
class Runtime;
// Collider and Collision appear below only as references, so a declaration is enough.
class Collider;
struct Collision;

// Whether a move or turn is given along the object's own axes or the world's.
enum class Space { Self, World };

// Stores only the local pose and derives world values on each call, so the local fields can be
// written directly with nothing to refresh.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    // Parent and children hold this transform's address, so a copy would stand outside the tree's
    // links.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    // An index out of range throws std::out_of_range; a negative one turns into a huge size_t and
    // throws too.
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    Transform* Find(std::string_view childName) const;  // direct child by name; "a/b" walks down
    Transform& root();
    // Keeps the world pose unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vec3 localPosition{0};
    Quat localRotation = math::Identity();
    Vec3 localScale{1};

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(const Quat& world);
    Vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(Vec3 deg) { SetRotation(math::Euler(deg)); }
    Vec3 localEulerAngles() const { return math::EulerAngles(localRotation); }
    void SetLocalEulerAngles(Vec3 deg) { localRotation = math::Euler(deg); }
    Vec3 lossyScale() const;

    // The axes come from rotation alone, so scale, even a negative one, does not change them.
    Vec3 forward() const { return rotation() * math::kForward; }
    Vec3 right() const { return rotation() * math::kRight; }
    Vec3 up() const { return rotation() * math::kUp; }

    Mat4 localToWorldMatrix() const;
    // Inverts the whole matrix on each call; keep the result when converting many points.
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Directions are only rotated: neither position nor scale applies, unlike TransformPoint.
    Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

    void Translate(Vec3 delta, Space space = Space::Self);
    void Rotate(Vec3 eulerDeg, Space space = Space::Self);
    void Rotate(Vec3 axis, float deg, Space space = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float deg);
    void LookAt(Vec3 worldTarget, Vec3 worldUp = math::kUp);

private:
    friend class GameObject;
    GameObject& owner_;
    // parent_ and the parent's children_ must agree; SetParent and the GameObject destructor
    // update both sides. Neither link owns anything.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

// Which lifecycle calls a component class overrides; found at compile time so the runtime only
// walks the components that answer a call.
enum HookBits : uint32_t {
    // Bit h stands for list h of the runtime's hooked_ lists. A new bit also needs Hook's loop
    // bound and a case in Dispatch, whose default goes to OnGUI.
    kHookUpdate = 1u << 0,
    kHookFixedUpdate = 1u << 1,
    kHookLateUpdate = 1u << 2,
    kHookGui = 1u << 3,
};

// Base of the behaviours attached to an object. The runtime and the owning object drive its state
// flags; subclasses override the calls they need.
class Component {
public:
    Component() = default;
    // Only the enabled flag is copied. Owner and lifecycle flags start fresh, so a clone gets its
    // own Awake and Start, and Attach fills in the rest.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The owner is null until Attach, so a component's constructor must not use this or anything
    // built on it, such as transform() or Invoke.
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Lifecycle calls, in the order the runtime makes them.
    virtual void Awake() {}
    // Follows Awake, and comes again each time the component goes live after an OnDisable.
    virtual void OnEnable() {}
    // Runs once, at the first start pass that finds the component live, and before its first
    // Update.
    virtual void Start() {}
    // May run several times in a frame or not at all, depending on the time gathered.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    // Reaches only components whose Awake has run.
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDown() {}
    // A named message (SendMessage, or a delayed call by name). Returns whether this component answers it.
    virtual bool OnMessage(std::string_view) { return false; }

    // Calls OnMessage(method) on this component after `seconds` of game time.
    void Invoke(std::string_view method, float seconds);
    // The first call comes after `seconds`, later ones `repeatRate` apart. A rate of zero or less
    // gives a single call.
    void InvokeRepeating(std::string_view method, float seconds, float repeatRate);
    // Also drops calls already picked to run in the current frame.
    void CancelInvoke();

private:
    friend class GameObject;
    friend class Runtime;
    using Copier = std::unique_ptr<Component> (*)(const Component&);

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    // Awake has been called; set just before the call.
    bool awoken_ = false;
    bool started_ = false;
    // True from just before OnEnable until just before OnDisable; frame calls go only to live
    // components.
    bool live_ = false;
    // Marked for removal; the memory stays until the runtime's next flush.
    bool destroyed_ = false;
    uint32_t hooks_ = 0;
    // Makes a copy of the concrete class; null when that class has no copy constructor, and clones
    // then go without it.
    Copier copier_ = nullptr;
};

// A named node of the scene. The runtime's object list owns it, not its parent in the tree.
class GameObject {
public:
    GameObject(Runtime& runtime, std::string name);
    // The transform and the components hold this object's address, so it can't be copied.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Runtime& runtime() const { return runtime_; }
    uint64_t id() const { return id_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // True as soon as removal is asked for, though the object may stay in memory until the flush.
    bool destroyed() const { return destroyed_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    // Includes components marked destroyed but not yet flushed.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls OnMessage(name) on every component of this object; true when one answered.
    bool SendMessage(std::string_view message);

    // A weak reference token: expires when the object is removed.
    std::weak_ptr<void> lifetime() const { return alive_; }

private:
    friend class Runtime;
    friend class Component;
    friend class Transform;
    Component& Attach(std::unique_ptr<Component> c, uint32_t hooks, Component::Copier copier);
    void SetLive(bool live);  // walks the subtree, calling OnEnable / OnDisable as activity changes

    Runtime& runtime_;
    uint64_t id_;
    Transform transform_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool awoken_ = false;      // the object has been through creation (Awake) at least once
    bool keptOnLoad_ = false;  // a root that scene loads leave in place
    // The object holds the only strong pointer, so the weak tokens expire when it is freed. The
    // number inside is not used.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    // Declared last and so freed first: component destructors still find the name, the transform
    // and the token in place.
    std::vector<std::unique_ptr<Component>> components_;
};

// A non-owning reference to an object or a component that reads as null once its object is removed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // For a component this goes through its owner, so a Ref to it can be made only after Attach.
    Ref(T* p) { Reset(p); }
    Ref(T& p) { Reset(&p); }
    void Reset(T* p) {
        ptr_ = p;
        alive_ = p ? ObjectOf(*p).lifetime() : std::weak_ptr<void>();
    }
    // The token is tested before ptr_ is followed, since a freed object must not be read. An
    // object marked destroyed also reads as null, ahead of the flush.
    T* get() const { return ptr_ && !alive_.expired() && !ObjectOf(*ptr_).destroyed() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    // Dereferences null once the object is gone, so test the Ref first.
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Two references whose objects are gone compare equal, and equal to an empty one.
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    static const GameObject& ObjectOf(const T& p) {
        // Chosen at compile time, because GameObject has no gameObject() of its own;
        // Ref<Transform> takes the second branch.
        if constexpr (std::is_base_of_v<GameObject, T>)
            return p;
        else
            return p.gameObject();
    }
    T* ptr_ = nullptr;
    std::weak_ptr<void> alive_;
};

// ---- templates ----

namespace detail {
template <class T>
constexpr uint32_t HooksOf() {
    // If neither T nor a class between overrides Update, &T::Update has the type of a Component
    // member; an override changes that type. A class with Update and OnGUI gives 1 | 8 = 9.
    // Overrides must be public and not overloaded, or the expression does not compile.
    uint32_t h = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= kHookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= kHookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= kHookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) h |= kHookGui;
    return h;
}
}  // namespace detail

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    // On an awake, active object outside a build, Awake and OnEnable run before this returns, so
    // values set on the result come too late for them. Inside a build they run when the outermost
    // scope closes.
    static_assert(std::is_base_of_v<Component, T>);
    Component::Copier copier = nullptr;
    if constexpr (std::is_copy_constructible_v<T>) {
        // The cast holds because this copier is stored with a component created as exactly T.
        copier = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    return static_cast<T&>(
        Attach(std::make_unique<T>(std::forward<Args>(args)...), detail::HooksOf<T>(), copier));
}

template <class T>
T* GameObject::GetComponent() const {
    // dynamic_cast lets a base class or interface find its derived component. The earliest added
    // match wins, enabled or not.
    for (auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Activity counts the ancestors too, so an inactive parent hides the whole search.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    // Depth first: a child's whole subtree is searched before the next child.
    for (Transform* child : transform_.children())
        if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children())
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object itself and does not look at activity.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    // The search covers the whole owner, so a component asking for its own type may get itself.
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}

}  // namespace rl
