/*
 * Runs the game's objects through their lives, from creation and waking through frame calls to
 * removal. Step advances the clocks, then runs starts, fixed steps, updates, routines, delayed
 * calls, late updates and the GUI pass, and ends with removals and any scene load. Creation inside
 * a BuildScope puts off Awake until the outermost scope closes. Destroy marks things, and
 * FlushDestroyed later makes the removal calls, clears the lists that point at them and frees
 * them. The flags inFrame_, waking_ and buildDepth_ decide what happens at once and what waits.
 */
#include "platform/core/runtime.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <unordered_set>

#include "platform/core/log.h"

namespace rl {

// The newest runtime. Each one remembers the one before it and restores it on destruction, so
// nested runtimes must end in reverse order.
static Runtime* g_current = nullptr;

// Frame lengths are floats, so a sum of frames can fall a hair short of the wait it should meet
// (fifty 0.02 s frames make 0.99999998 s); timers allow this much slack rather than wake a frame late.
static constexpr double kTimeSlack = 1e-6;

Runtime::Runtime() : previous_(g_current) {
    g_current = this;
}

Runtime::~Runtime() {
    // Objects go first, while the services their removal calls may use still exist. Services then
    // go from last to first, and g_current is restored at the very end so that Current() works
    // throughout.
    RemoveAll();
    for (auto& r : routines_) r.handle.destroy();
    routines_.clear();
    while (!services_.empty()) services_.pop_back();
    g_current = previous_;
}

Runtime& Runtime::Current() {
    // The assert is gone in builds with NDEBUG, so ask HasCurrent first where there may be no
    // runtime.
    assert(g_current && "no runtime");
    return *g_current;
}
bool Runtime::HasCurrent() {
    return g_current != nullptr;
}

// ---- objects ----

size_t Runtime::NextTypeSlot() {
    // One counter for all runtimes, so a slot number is not handed out twice.
    static std::atomic<size_t> next{0};
    return next++;
}

uint64_t Runtime::FirstObjectsVersion() {
    static std::atomic<uint64_t> runtimes{0};
    // Start values lie 2^32 apart: 4294967296 for the first runtime, 8589934592 for the second.
    // Two runtimes so do not begin at the same version.
    return (++runtimes) << 32;
}

GameObject& Runtime::Adopt(std::unique_ptr<GameObject> obj) {
    // The object lives on the heap, so this reference survives growth of the list.
    GameObject& ref = *obj;
    objects_.push_back(std::move(obj));
    ObjectsChanged();
    return ref;
}

GameObject& Runtime::CreateObject(std::string name, Transform* parent) {
    GameObject& obj = Adopt(std::make_unique<GameObject>(*this, std::move(name)));
    // The local pose is kept, so the new object starts at its parent's origin.
    if (parent) obj.transform().SetParent(parent, false);
    // Outside a build an active object counts as awoken at once, so components added later wake as
    // they are attached. Under an inactive parent it waits for its first activation.
    if (buildDepth_)
        awakenLater_.push_back(&obj);
    else if (obj.activeInHierarchy())
        obj.awoken_ = true;
    return obj;
}

Runtime::BuildScope::BuildScope(Runtime& rt) : rt_(rt) {
    ++rt_.buildDepth_;
}
Runtime::BuildScope::~BuildScope() {
    // Scopes nest, and only the outermost wakes what was built.
    if (--rt_.buildDepth_ == 0) rt_.AwakenPending();
}

void Runtime::AwakenPending() {
    // Lives until after the list is cleared, so no flush of its own frees an object the list still
    // points to.
    WakingScope waking(*this);
    // Creation calls may build more objects; those join the list and wake in the same pass.
    for (size_t i = 0; i < awakenLater_.size(); ++i) {
        // Taken by value, because creation calls may grow or clear the list. An inactive object is
        // dropped here and wakes when it is activated.
        GameObject* obj = awakenLater_[i];
        if (!obj->destroyed() && obj->activeInHierarchy()) WakeTree(*obj);
    }
    awakenLater_.clear();
}

// A removal asked for in a creation call (a component that removes itself in Awake) waits until the
// creation calls are over: the objects and components being woken must stay whole until then.
Runtime::WakingScope::WakingScope(Runtime& rt) : rt_(rt) {
    ++rt_.waking_;
}
Runtime::WakingScope::~WakingScope() {
    // Inside a frame the flush at the end of Step or StepHeld does this instead.
    if (--rt_.waking_ == 0 && !rt_.inFrame_) rt_.FlushDestroyed();
}

void Runtime::Hook(Component& c) {
    // Bit h goes to list h, and the order of attaching becomes the order of calls. Entries stay
    // while a component is disabled; DispatchList skips them.
    for (int h = 0; h < 4; ++h)
        if (c.hooks_ & (1u << h)) hooked_[h].push_back(&c);
}

void Runtime::WakeComponent(Component& c) {
    // Can be called again on the same component: the flags below keep Awake to one call and
    // OnEnable to one per time it goes live.
    if (c.destroyed_ || c.owner_->destroyed()) return;
    WakingScope waking(*this);
    if (!c.awoken_) {
        // Set before the call, so a nested wake does not run Awake again. Awake and the start
        // queue take disabled components too.
        c.awoken_ = true;
        c.Awake();
        startQueue_.push_back(&c);
    }
    // Asked after Awake, which may have disabled or removed the component or switched its object
    // off.
    if (c.enabled_ && !c.live_ && !c.destroyed_ && c.owner_->activeInHierarchy()) {
        // Set before the call, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        c.live_ = true;
        c.OnEnable();
    }
}

void Runtime::WakeTree(GameObject& obj) {
    WakingScope waking(*this);
    // The caller has checked that obj is active in the hierarchy.
    obj.awoken_ = true;
    // By index, since Awake may attach more components. An object's own components wake before its
    // children's.
    for (size_t i = 0; i < obj.components_.size(); ++i) WakeComponent(*obj.components_[i]);
    // A copy, as creation calls may change the children. A child switched off is skipped with its
    // whole subtree until it is activated.
    for (Transform* child : std::vector<Transform*>(obj.transform().children()))
        if (child->gameObject().activeSelf()) WakeTree(child->gameObject());
}

GameObject& Runtime::Instantiate(const Prefab& prefab) {
    // Closes after Build has returned, so Awake finds the whole tree in place. Within an outer
    // scope the waking waits for that one.
    BuildScope scope(*this);
    return prefab.Build(*this);
}

GameObject& Runtime::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation) {
    BuildScope scope(*this);
    GameObject& obj = prefab.Build(*this);
    // The pose is set while the scope is open, so Awake already sees it.
    obj.transform().SetPosition(position);
    obj.transform().SetRotation(rotation);
    return obj;
}

GameObject& Runtime::CloneTree(const GameObject& src, Transform* parent) {
    // Needs an open BuildScope, which both callers hold; otherwise components would wake before
    // their fields and children are in place.
    GameObject& copy = CreateObject(src.name, parent);
    copy.tag = src.tag;
    copy.layer = src.layer;
    // Written directly rather than through SetActive, as a copy still being built has no calls to
    // make.
    copy.activeSelf_ = src.activeSelf_;
    ObjectsChanged();
    copy.transform().localPosition = src.transform().localPosition;
    copy.transform().localRotation = src.transform().localRotation;
    copy.transform().localScale = src.transform().localScale;
    for (auto& c : src.components()) {
        if (c->destroyed_) continue;
        if (!c->copier_) {
            Log::Warn("a component of '{}' cannot be copied; the copy goes without it", src.name);
            continue;
        }
        // The copy takes over the hooks and the copier, so it can itself be cloned.
        copy.Attach(c->copier_(*c), c->hooks_, c->copier_);
    }
    for (Transform* child : src.transform().children()) CloneTree(child->gameObject(), &copy.transform());
    return copy;
}

GameObject& Runtime::Instantiate(const GameObject& original) {
    BuildScope scope(*this);
    GameObject& copy = CloneTree(original, nullptr);
    // The copy is a root, so the original's world pose becomes its local one. Under a parent of
    // scale 2, an original of local scale 1 gives a copy of scale 2.
    copy.transform().SetPosition(original.transform().position());
    copy.transform().SetRotation(original.transform().rotation());
    copy.transform().localScale = original.transform().lossyScale();
    return copy;
}

GameObject& Runtime::Instantiate(const GameObject& original, Vec3 position, Quat rotation) {
    BuildScope scope(*this);
    GameObject& copy = CloneTree(original, nullptr);
    // Only position and rotation are given here; the scale stays the original's local one.
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(rotation);
    return copy;
}

void Runtime::Destroy(GameObject& obj, float delaySeconds) {
    if (obj.destroyed()) return;
    if (delaySeconds > 0) {
        // The token tells Step whether the object was removed in the meantime. The delay runs in
        // game time, so it follows the time scale.
        delayedDestroy_.push_back({&obj, obj.lifetime(), time_.time + delaySeconds});
        return;
    }
    // Marks the whole subtree with a stack of its own rather than by recursion. Only flags change
    // here; the calls and the freeing are left to FlushDestroyed.
    std::vector<GameObject*> stack{&obj};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (Transform* c : o->transform().children()) stack.push_back(&c->gameObject());
    }
    ObjectsChanged();
    anyDestroyed_ = true;
    // Outside a frame and outside creation calls the object is freed before this returns, so the
    // caller's reference is dead.
    if (!inFrame_ && !waking_) FlushDestroyed();
}

void Runtime::Destroy(Component& c) {
    if (c.destroyed_) return;
    // Only this component is removed; its object and the others on it stay.
    c.destroyed_ = true;
    ObjectsChanged();
    anyDestroyed_ = true;
    if (!inFrame_ && !waking_) FlushDestroyed();
}

void Runtime::FlushDestroyed() {
    if (!anyDestroyed_) return;
    // Components whose removal calls have been made, so that repeated passes do not call them
    // twice. After the loop it also tells which pointers to drop.
    std::unordered_set<const Component*> gone;
    // Removal calls first, while every object is still whole; they may remove more.
    do {
        anyDestroyed_ = false;
        for (size_t i = 0; i < objects_.size(); ++i) {
            GameObject& obj = *objects_[i];
            for (size_t k = 0; k < obj.components_.size(); ++k) {
                Component& c = *obj.components_[k];
                if (!obj.destroyed_ && !c.destroyed_) continue;
                // Components of a destroyed object count as destroyed too, so later calls skip
                // them.
                c.destroyed_ = true;
                if (!gone.insert(&c).second) continue;
                // OnDisable comes before OnDestroy and only for a live component. One whose Awake
                // never ran gets neither.
                if (c.live_) {
                    c.live_ = false;
                    c.OnDisable();
                }
                if (c.awoken_) c.OnDestroy();
            }
        }
    } while (anyDestroyed_);
    auto isGone = [&](Component* c) { return gone.count(c) > 0; };
    // The lists holding plain component pointers are cleared before anything is freed.
    for (auto& list : hooked_) std::erase_if(list, isGone);
    std::erase_if(startQueue_, isGone);
    std::erase_if(invokes_, [&](const InvokeEntry& e) { return gone.count(e.target) > 0; });
    // Destroyed objects keep their components here, as these are freed together with the object
    // below.
    for (auto& o : objects_)
        if (!o->destroyed_)
            std::erase_if(o->components_,
                          [&](const std::unique_ptr<Component>& c) { return gone.count(c.get()); });
    // Moved out first, so the object list has no dying entries left when the destructors run.
    std::vector<std::unique_ptr<GameObject>> dead;
    for (auto& o : objects_)
        if (o->destroyed_) dead.push_back(std::move(o));
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
    dead.clear();  // frees them; weak references expire here
    ObjectsChanged();
    // Routines die with their object, and with their component.
    std::erase_if(routines_, [&](RoutineEntry& r) {
        // The object's token expires only once it is freed, so this must follow dead.clear(). The
        // component is checked separately, because it can go while its object stays.
        if (!r.owner.expired() && !gone.count(r.component)) return false;
        r.handle.destroy();
        return true;
    });
}

void Runtime::DontDestroyOnLoad(GameObject& obj) {
    // The mark goes on the root, so the whole tree stays; RemoveSceneObjects looks at each
    // object's root.
    obj.transform().root().gameObject().keptOnLoad_ = true;
}

void Runtime::RemoveSceneObjects() {
    for (auto& o : objects_)
        if (!o->transform().root().gameObject().keptOnLoad_) o->destroyed_ = true;
    ObjectsChanged();
    // Dropped before the flush, while the pointers can still be read.
    std::erase_if(awakenLater_, [](const GameObject* o) { return o->destroyed_; });
    anyDestroyed_ = true;
    FlushDestroyed();
    std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return d.alive.expired(); });
}

void Runtime::RemoveAll() {
    // Takes kept objects too, unlike RemoveSceneObjects.
    for (auto& o : objects_) o->destroyed_ = true;
    ObjectsChanged();
    anyDestroyed_ = true;
    FlushDestroyed();
    awakenLater_.clear();
    delayedDestroy_.clear();
    invokes_.clear();
}

GameObject* Runtime::Find(std::string_view name) const {
    // Goes through the objects in order of creation, so the oldest active match wins. The name is
    // compared whole; a slash has no meaning here.
    for (auto& o : objects_)
        if (!o->destroyed() && o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Runtime::FindIncludingInactive(std::string_view name) const {
    // Objects marked destroyed are still passed over.
    for (auto& o : objects_)
        if (!o->destroyed() && o->name == name) return o.get();
    return nullptr;
}

GameObject* Runtime::FindWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

// ---- templates and scenes ----

void Runtime::RegisterPrefab(std::string name, Prefab prefab) {
    // A second prefab of the same name replaces the first.
    prefabs_[std::move(name)] = std::move(prefab);
}

const Prefab* Runtime::FindPrefab(std::string_view name) const {
    auto it = prefabs_.find(name);
    return it == prefabs_.end() ? nullptr : &it->second;
}

void Runtime::AddScene(std::string name, SceneBuilder builder) {
    // A scene's place in this list is its build index, so the order of adding matters.
    scenes_.push_back({std::move(name), std::move(builder)});
}

int Runtime::SceneIndex(std::string_view name) const {
    // With a repeated name the first scene added wins.
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Runtime::SceneName(int index) const {
    // Static, so the reference returned for a bad index stays valid.
    static const std::string none;
    return index >= 0 && index < sceneCount() ? scenes_[static_cast<size_t>(index)].name : none;
}

bool Runtime::LoadScene(std::string_view name) {
    const int index = SceneIndex(name);
    if (index < 0) {
        Log::Error("there is no scene named '{}'", name);
        return false;
    }
    return LoadScene(index);
}

bool Runtime::LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("there is no scene with build index {}", index);
        return false;
    }
    // During a frame the load waits for the end of Step, so true means accepted, not loaded. A
    // second request in the same frame replaces the first.
    if (inFrame_)
        pendingLoad_ = index;
    else
        DoLoad(index);
    return true;
}

void Runtime::DoLoad(int index) {
    // Cleared first, so a later Step does not load the scene again.
    pendingLoad_ = -1;
    // Services hear of the unload while the old objects still exist.
    for (size_t i = 0; i < services_.size(); ++i) services_[i].second->SceneUnloading();
    // Routines, delayed calls and starts of the removed objects go with them.
    RemoveSceneObjects();
    activeIndex_ = index;
    activeScene_ = scenes_[static_cast<size_t>(index)].name;
    ++scenesLoaded_;
    {
        // Closing this scope wakes the new objects, so the hooks below meet them after Awake.
        BuildScope scope(*this);
        scenes_[static_cast<size_t>(index)].builder(*this);
    }
    for (auto& hook : sceneLoadedHooks_) hook(*this);
    // Pose the new scene's models before its first frame is drawn (no time passes).
    for (size_t i = 0; i < services_.size(); ++i) services_[i].second->Animate(0);
}

// ---- routines ----

void Wait::await_suspend(std::coroutine_handle<> h) const {
    // Hands the handle to the runtime, which from then on resumes or destroys the routine.
    Runtime::Current().ScheduleResume(h, seconds, false);
}
void WaitRealtime::await_suspend(std::coroutine_handle<> h) const {
    Runtime::Current().ScheduleResume(h, seconds, true);
}

void Runtime::StartCoroutine(Component& owner, Routine routine) {
    RoutineEntry entry;
    // The Routine lets go of the handle, so its destructor does not destroy a routine that is
    // still waiting.
    entry.handle = routine.Release();
    if (!entry.handle) return;
    entry.owner = owner.gameObject().lifetime();
    entry.component = &owner;
    // Saved because a routine may start another one. While it runs, current_ tells ScheduleResume
    // whose routine is waiting.
    RoutineEntry* saved = current_;
    current_ = &entry;
    // Runs at once, up to the first wait. That wait queues a new entry with the same handle, so
    // this local one can simply go.
    entry.handle.resume();
    current_ = saved;
    // A finished routine stops at its final suspend and keeps its memory until destroyed here.
    if (entry.handle.done()) entry.handle.destroy();
}

void Runtime::ScheduleResume(std::coroutine_handle<> h, float seconds, bool realtime) {
    RoutineEntry e;
    e.handle = h;
    if (current_) {
        e.owner = current_->owner;
        e.component = current_->component;
    }
    // Settles the order of routines that share a wake time.
    e.seq = nextRoutineSeq_++;
    e.realtime = realtime;
    // A negative wait counts as zero.
    e.wakeAt = (realtime ? time_.unscaledTime : time_.time) + std::max(0.f, seconds);
    // The frame is noted so that even a zero wait lasts until a later frame.
    e.frame = time_.frameCount;
    e.scheduled = true;
    routines_.push_back(std::move(e));
}

void Runtime::ResumeRoutines() {
    // Due routines are taken out first, since a resumed one may append its next wait to routines_.
    std::vector<RoutineEntry> due;
    for (size_t i = 0; i < routines_.size();) {
        RoutineEntry& r = routines_[i];
        const double now = r.realtime ? time_.unscaledTime : time_.time;
        if (r.owner.expired()) {
            r.handle.destroy();
        } else if (r.frame < time_.frameCount && now + kTimeSlack >= r.wakeAt) {
            due.push_back(std::move(r));
        } else {
            ++i;
            continue;
        }
        // The last entry fills the gap and i stays, so the moved entry is examined next. This
        // mixes up the order, which the sort below restores.
        routines_[i] = std::move(routines_.back());
        routines_.pop_back();
    }
    // Keep the order in which they were scheduled.
    std::sort(due.begin(), due.end(), [](const RoutineEntry& a, const RoutineEntry& b) {
        return a.wakeAt != b.wakeAt ? a.wakeAt < b.wakeAt : a.seq < b.seq;
    });
    for (RoutineEntry& r : due) {
        if (r.owner.expired()) {
            r.handle.destroy();
            continue;
        }
        RoutineEntry* saved = current_;
        current_ = &r;
        r.handle.resume();
        current_ = saved;
        if (r.handle.done()) r.handle.destroy();
    }
}

void Runtime::Invoke(Component& c, std::string_view method, float seconds, float repeat) {
    // Noting the frame keeps even a zero delay from being called in the frame that asked for it.
    invokes_.push_back({&c, c.gameObject().lifetime(), std::string(method),
                        time_.time + std::max(0.f, seconds), repeat, time_.frameCount});
}

void Runtime::CancelInvokes(Component& c) {
    std::erase_if(invokes_, [&](const InvokeEntry& e) { return e.target == &c; });
    // Blanked rather than erased, because RunInvokes may be walking this list right now.
    for (InvokeEntry& e : dueInvokes_)
        if (e.target == &c) e.target = nullptr;
}

void Runtime::RunInvokes() {
    dueInvokes_.clear();
    for (size_t i = 0; i < invokes_.size();) {
        InvokeEntry& e = invokes_[i];
        // The token is tested first, as target may be followed only while its object exists.
        // Erasing in place keeps the calls in queue order.
        if (e.owner.expired() || e.target->destroyed_) {
            invokes_.erase(invokes_.begin() + static_cast<long>(i));
        } else if (time_.time + kTimeSlack >= e.wakeAt && e.frame < time_.frameCount) {
            dueInvokes_.push_back(e);
            invokes_.erase(invokes_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    for (size_t i = 0; i < dueInvokes_.size(); ++i) {
        // A copy, because the call may cancel itself and blank the entry's target, which the
        // warning below still reads.
        InvokeEntry e = dueInvokes_[i];
        if (!e.target || e.owner.expired() || e.target->destroyed_)
            continue;  // cancelled or removed meanwhile
        if (e.repeat > 0) {
            // Queued before the call, so the call itself can cancel it.
            InvokeEntry next = e;
            // Counted from the time it was due, not from now, so late frames add no drift: due at
            // 1.0 with a rate of 0.5 and run at 1.01, the next is due at 1.5.
            next.wakeAt += e.repeat;
            // Holds a repeat to one call a frame, even when its rate is shorter than the frame.
            next.frame = time_.frameCount;
            invokes_.push_back(std::move(next));
        }
        if (!e.target->OnMessage(e.method))
            Log::Warn("'{}' has no operation '{}' to call", e.target->name(), e.method);
    }
    dueInvokes_.clear();
}

// ---- frame ----

void Runtime::RunStarts() {
    for (size_t i = 0; i < startQueue_.size();) {
        Component* c = startQueue_[i];
        if (c->live_ && !c->started_) {
            // Marked and taken off the queue before the call, because Start may add to the queue.
            // As i stays, those newcomers start in this same pass.
            c->started_ = true;
            startQueue_.erase(startQueue_.begin() + static_cast<long>(i));
            c->Start();
        } else if (c->started_ || c->destroyed_) {
            startQueue_.erase(startQueue_.begin() + static_cast<long>(i));
        } else {
            ++i;  // disabled: starts when first enabled
        }
    }
}

template <void (Component::*Call)()>
void Runtime::DispatchList(std::vector<Component*>& list) {
    // Components live apart on the heap; asking for the ones a few places ahead hides most of the
    // wait for memory, which is most of what a frame of small scripts costs.
    constexpr size_t kAhead = 8;
    // The count is fixed at the start, so components hooked during the pass wait for the next one.
    // The second test covers a list that shrinks meanwhile.
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        if (i + kAhead < list.size()) __builtin_prefetch(list[i + kAhead]);
        Component* c = list[i];
        // Being registered is not enough: a disabled or unstarted component, or one removed
        // earlier in this pass, is skipped.
        if (!c->live_ || !c->started_ || c->destroyed_) continue;
        (c->*Call)();
    }
}

void Runtime::Dispatch(uint32_t hook) {
    // The list numbers must match the bit positions in HookBits, by which Hook fills the lists.
    switch (hook) {
        case kHookUpdate:
            return DispatchList<&Component::Update>(hooked_[0]);
        case kHookFixedUpdate:
            return DispatchList<&Component::FixedUpdate>(hooked_[1]);
        case kHookLateUpdate:
            return DispatchList<&Component::LateUpdate>(hooked_[2]);
        default:
            return DispatchList<&Component::OnGUI>(hooked_[3]);
    }
}

void Runtime::RunGuiPass() {
    Dispatch(kHookGui);
}

void Runtime::Hold(HeldFrames& holder, const GameObject& owner) {
    // A later holder replaces the earlier one. The hold ends by itself once the owner object is
    // freed.
    held_ = &holder;
    heldAlive_ = owner.lifetime();
}

void Runtime::StepHeld(float realDt) {
    // A held frame leaves the clocks and the frame count alone and runs no updates, routines or
    // delayed calls. A scene load asked for here stays pending until a normal Step ends.
    inFrame_ = true;
    for (size_t i = 0; i < services_.size(); ++i)
        if (services_[i].second->servesHeldFrames()) services_[i].second->BeginFrame();
    held_->HeldStep(realDt);
    // Asked again because HeldStep may have ended the hold.
    if (held()) {
        auto pass = [this] {
            if (held()) held_->HeldGui();
        };
        if (guiDriver_)
            guiDriver_(pass);
        else
            pass();
    }
    // Only what the holder made and removed (its stand-ins) can be waiting here.
    FlushDestroyed();
    for (size_t i = 0; i < services_.size(); ++i)
        if (services_[i].second->servesHeldFrames()) services_[i].second->EndFrame();
    inFrame_ = false;
}

void Runtime::Step(float realDt) {
    // A negative frame length counts as zero, so the clocks do not run backwards.
    realDt = std::max(0.f, realDt);
    // Checked before use, as the holder may have gone with its object.
    if (held_ && heldAlive_.expired()) held_ = nullptr;
    if (held_) return StepHeld(realDt);
    inFrame_ = true;
    time_.frameCount++;
    time_.unscaledDeltaTime = realDt;
    time_.unscaledTime += realDt;
    // Cut first, scaled after: 0.5 s with a maximum of 0.1 and a time scale of 2 gives 0.2.
    // Unscaled time takes the whole 0.5.
    time_.deltaTime = std::min(realDt, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;

    // By index: a service's step may install another service (a contact call that plays a sound).
    for (size_t i = 0; i < services_.size(); ++i) services_[i].second->BeginFrame();
    RunStarts();

    if (time_.fixedDeltaTime > 0) {
        const float frameDt = time_.deltaTime;
        const double fd = time_.fixedDeltaTime;
        // Time left over carries into the next frame. With steps of 0.02, a frame of 0.05 runs two
        // and keeps 0.01; the next such frame has 0.06 and runs three.
        fixedAccumulator_ += frameDt;
        // The frame is already cut to maximumDeltaTime, so this bound only guards against rounding.
        int guard = static_cast<int>(frameDt / fd) + 2;
        while (fixedAccumulator_ + kTimeSlack >= fd && guard-- > 0) {
            fixedAccumulator_ -= fd;
            time_.fixedTime += fd;
            time_.inFixedStep = true;
            // Code in a fixed step reads the step's length as deltaTime; the frame's own value is
            // put back afterwards.
            time_.deltaTime = static_cast<float>(fd);
            Dispatch(kHookFixedUpdate);
            for (size_t i = 0; i < services_.size(); ++i)
                services_[i].second->FixedStep(static_cast<float>(fd));
            time_.inFixedStep = false;
            time_.deltaTime = frameDt;
            // Components woken during this step start before the next one.
            RunStarts();
        }
        // If the bound is used up, the remaining time is dropped instead of piling up.
        if (guard <= 0) fixedAccumulator_ = 0;
    }

    // Catches a component that an earlier pass went by while it was disabled and that a later
    // Start then enabled.
    RunStarts();
    Dispatch(kHookUpdate);
    // Routines and delayed calls see the results of Update, and LateUpdate runs after the services
    // have animated.
    ResumeRoutines();
    RunInvokes();
    for (size_t i = 0; i < services_.size(); ++i) services_[i].second->Animate(time_.deltaTime);
    Dispatch(kHookLateUpdate);

    // A driver is handed the GUI pass as a callback; without one it runs directly.
    if (guiDriver_)
        guiDriver_([this] { RunGuiPass(); });
    else
        RunGuiPass();

    for (size_t i = 0; i < delayedDestroy_.size();) {
        auto& d = delayedDestroy_[i];
        // The token is tested before the stored pointer is used. Destroy only marks here, since
        // inFrame_ is still set.
        if (d.alive.expired()) {
            delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
        } else if (time_.time + kTimeSlack >= d.at) {
            GameObject* obj = d.obj;
            delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
            Destroy(*obj);
        } else {
            ++i;
        }
    }
    // The one point in a normal frame where marked things are freed, after the object calls and
    // before the services' EndFrame.
    FlushDestroyed();
    for (size_t i = 0; i < services_.size(); ++i) services_[i].second->EndFrame();
    inFrame_ = false;
    // Comes last, when nothing in this frame is still walking the lists that a load empties.
    if (pendingLoad_ >= 0) DoLoad(pendingLoad_);
}

}  // namespace rl
