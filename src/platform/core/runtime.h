#pragma once
// The runtime: owns the scene's objects, drives the frame (fixed steps, frame steps, routines, GUI
// passes, removals, scene loads) and keeps the engine services.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/service.h"

namespace rl {

// A template that scenes place and scripts copy: either a named recipe (a function that builds the
// objects) or a detached object whose components are copied with their field values.
class Prefab {
public:
    using Recipe = std::function<GameObject&(Runtime&)>;
    Prefab() = default;
    explicit Prefab(Recipe r) : recipe_(std::move(r)) {}
    explicit operator bool() const { return static_cast<bool>(recipe_); }
    GameObject& Build(Runtime& rt) const { return recipe_(rt); }

private:
    Recipe recipe_;
};

// What runs while the runtime is held: a replay plays over a hunt that stands still.
class HeldFrames {
public:
    virtual ~HeldFrames() = default;
    // One frame of `realDt` unscaled seconds; input is current, nothing else moved.
    virtual void HeldStep(float realDt) = 0;
    // The GUI pass of a held frame: the only OnGUI that runs.
    virtual void HeldGui() = 0;
};

struct GameTime {
    double time = 0;  // game seconds since the runtime started (scaled)
    double unscaledTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;  // this frame, scaled; in a fixed step it is the fixed step length
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;  // 0 means no fixed steps
    float maximumDeltaTime = 1.f / 3.f;
    long frameCount = 0;
    bool inFixedStep = false;
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime the scripts of this thread talk to (the newest one alive).
    static Runtime& Current();
    static bool HasCurrent();

    // ---- objects ----
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab);
    GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation);
    GameObject& Instantiate(const GameObject& original);  // copies the object, its children and components
    GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation);
    void Destroy(GameObject& obj, float delaySeconds = 0);
    void Destroy(Component& c);
    // The object (with its whole tree) outlives scene loads, its routines and delayed calls too; it
    // stays until it is removed. For the root of `obj`'s tree.
    void DontDestroyOnLoad(GameObject& obj);
    GameObject* Find(std::string_view name) const;  // active objects only
    GameObject* FindIncludingInactive(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;  // active objects only
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // The first enabled T on an active object, in object order. The answer is kept per class until
    // the objects change (made, removed, switched on or off, moved under another parent), since the
    // scripts ask for the same few every frame.
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    // Moves on whenever an object or component is created, removed, (de)activated, enabled or
    // re-parented, and is never the same in two runtimes: what was gathered from the scene's objects
    // under one value is still right while it stands.
    uint64_t objectsVersion() const { return objectsVersion_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Objects made inside a build scope get their creation calls when the scope closes, after the
    // builder has filled in their fields (as a scene or a template is loaded whole).
    class BuildScope {
    public:
        explicit BuildScope(Runtime& rt);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& rt_;
    };

    // ---- named templates ----
    void RegisterPrefab(std::string name, Prefab prefab);
    const Prefab* FindPrefab(std::string_view name) const;

    // ---- scenes ----
    using SceneBuilder = std::function<void(Runtime&)>;
    void AddScene(std::string name, SceneBuilder builder);  // build index = order of adding
    int SceneIndex(std::string_view name) const;            // -1 when unknown
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    const std::string& SceneName(int index) const;
    // Requests a load; it happens at the end of the current frame (or at once outside a frame).
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const { return activeIndex_; }
    int scenesLoaded() const { return scenesLoaded_; }
    bool loadPending() const { return pendingLoad_ >= 0; }

    // ---- frame ----
    // One frame of `realDt` unscaled seconds.
    void Step(float realDt);
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }
    using GuiDriver = std::function<void(const std::function<void()>& pass)>;
    // The GUI service runs the GUI pass once per input event and once to paint; by default, once.
    void SetGuiDriver(GuiDriver d) { guiDriver_ = std::move(d); }
    void RunGuiPass();  // one OnGUI call to every live GUI component, in object order

    // ---- holding ----
    // While held, a frame runs only the holder's step and GUI (and the services that serve it, such
    // as the input): no clock moves, no fixed step, script, routine, delayed call, animation or
    // removal of the scene runs, so the scene resumes exactly where it stood. The holder belongs
    // to `owner` and the hold ends by itself if that object goes.
    void Hold(HeldFrames& holder, const GameObject& owner);
    void Release() { held_ = nullptr; }
    bool held() const { return held_ != nullptr && !heldAlive_.expired(); }

    // ---- routines and delayed calls ----
    void StartCoroutine(Component& owner, Routine routine);
    void Invoke(Component& c, std::string_view method, float seconds, float repeat = -1);
    void CancelInvokes(Component& c);
    void ScheduleResume(std::coroutine_handle<> h, float seconds, bool realtime);
    size_t pendingRoutines() const { return routines_.size(); }

    // ---- services ----
    template <class T>
    T& Get();  // made on first use
    template <class T>
    T* TryGet() const;
    template <class T>
    T& Install(std::unique_ptr<T> s);

    // Process-wide clean-up hooks (tests reset class-level state through these).
    void OnSceneLoaded(std::function<void(Runtime&)> fn) { sceneLoadedHooks_.push_back(std::move(fn)); }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    struct RoutineEntry {
        std::coroutine_handle<> handle;
        std::weak_ptr<void> owner;
        const Component* component = nullptr;  // the routine also dies when this component is removed
        uint64_t seq = 0;                      // scheduling order, to wake equal waits in that order
        double wakeAt = 0;
        long frame = 0;
        bool realtime = false;
        bool scheduled = false;
    };
    struct InvokeEntry {
        Component* target;
        std::weak_ptr<void> owner;
        std::string method;
        double wakeAt;
        float repeat;
        long frame;
    };
    struct DelayedDestroy {
        GameObject* obj;
        std::weak_ptr<void> alive;
        double at;
    };

    class WakingScope {
    public:
        explicit WakingScope(Runtime& rt);
        ~WakingScope();
        WakingScope(const WakingScope&) = delete;
        WakingScope& operator=(const WakingScope&) = delete;

    private:
        Runtime& rt_;
    };
    void Hook(Component& c);
    void WakeComponent(Component& c);
    void WakeTree(GameObject& obj);
    void AwakenPending();
    void RunStarts();
    void Dispatch(uint32_t hook);
    template <void (Component::*Call)()>
    void DispatchList(std::vector<Component*>& list);
    void ResumeRoutines();
    void RunInvokes();
    void FlushDestroyed();
    void DestroyNow(GameObject& obj);
    void DoLoad(int index);
    void RemoveAll();
    void RemoveSceneObjects();  // all but the objects kept across loads
    GameObject& Adopt(std::unique_ptr<GameObject> obj);
    GameObject& CloneTree(const GameObject& src, Transform* parent);
    // Anything FindObjectOfType's answer depends on changed: the answers kept are stale.
    void ObjectsChanged() { ++objectsVersion_; }
    static size_t NextTypeSlot();
    static uint64_t FirstObjectsVersion();  // each runtime counts in a range of its own
    template <class T>
    static size_t TypeSlot() {
        static const size_t slot = NextTypeSlot();
        return slot;
    }

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> awakenLater_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> hooked_[4];
    bool hooksDirty_ = false;
    std::vector<RoutineEntry> routines_;
    std::vector<RoutineEntry>* suspending_ = nullptr;
    RoutineEntry* current_ = nullptr;
    std::vector<InvokeEntry> invokes_;
    std::vector<InvokeEntry> dueInvokes_;  // being called this frame; a cancel also reaches these
    uint64_t nextRoutineSeq_ = 0;
    std::vector<DelayedDestroy> delayedDestroy_;
    bool anyDestroyed_ = false;
    int buildDepth_ = 0;
    int waking_ = 0;  // creation calls under way
    bool inFrame_ = false;
    struct FoundOfType {
        uint64_t version = 0;
        void* found = nullptr;
    };
    uint64_t objectsVersion_ = FirstObjectsVersion();
    mutable std::vector<FoundOfType> foundOfType_;  // by TypeSlot

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<SceneEntry> scenes_;
    std::string activeScene_;
    int activeIndex_ = -1;
    int pendingLoad_ = -1;
    int scenesLoaded_ = 0;
    std::map<std::string, Prefab, std::less<>> prefabs_;
    std::vector<std::function<void(Runtime&)>> sceneLoadedHooks_;

    void StepHeld(float realDt);
    HeldFrames* held_ = nullptr;
    std::weak_ptr<void> heldAlive_;

    GameTime time_;
    double fixedAccumulator_ = 0;
    GuiDriver guiDriver_;
    // Services are removed last, after every object, in reverse order of installation.
    std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> services_;
    Runtime* previous_ = nullptr;
};

template <class T>
T* Runtime::TryGet() const {
    for (auto& [type, s] : services_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(s.get());
    return nullptr;
}

template <class T>
T& Runtime::Get() {
    if (T* s = TryGet<T>()) return *s;
    return Install(std::make_unique<T>());
}

template <class T>
T& Runtime::Install(std::unique_ptr<T> s) {
    T& ref = *s;
    for (auto& [type, old] : services_)
        if (type == std::type_index(typeid(T))) {
            old = std::move(s);
            return ref;
        }
    services_.emplace_back(std::type_index(typeid(T)), std::move(s));
    return ref;
}

template <class T>
T* Runtime::FindObjectOfType() const {
    using Plain = std::remove_const_t<T>;
    const size_t slot = TypeSlot<Plain>();
    if (slot >= foundOfType_.size()) foundOfType_.resize(slot + 1);
    if (const FoundOfType& kept = foundOfType_[slot]; kept.version == objectsVersion_)
        return static_cast<Plain*>(kept.found);
    Plain* found = nullptr;
    for (auto& o : objects_)
        if (!o->destroyed() && o->activeInHierarchy())
            if (Plain* c = o->GetComponent<Plain>(); c && c->enabled()) {
                found = c;
                break;
            }
    foundOfType_[slot] = {objectsVersion_, found};
    return found;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType() const {
    std::vector<T*> out;
    for (auto& o : objects_)
        if (!o->destroyed() && o->activeInHierarchy())
            for (T* c : o->GetComponents<T>()) out.push_back(c);
    return out;
}

// Script-side shorthands for the current runtime.
inline Runtime& World() {
    return Runtime::Current();
}
inline void StartCoroutine(Component& owner, Routine r) {
    Runtime::Current().StartCoroutine(owner, std::move(r));
}

}  // namespace rl
