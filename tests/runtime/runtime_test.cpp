/*
 * Drives a Runtime by hand, frame by frame, and checks what the components in it saw. A fixture
 * gives each test a fresh Runtime; the tests advance it through Step, mostly in frames of 0.02 s,
 * so expected times and counts follow from the number of steps. Components report in their own
 * fields or by adding text to the shared g_log, where the order of entries is the order of events.
 * Coroutines also hold a counted object, which shows whether their frames were freed. Outside a
 * frame, scene loads and Destroy are expected to take effect at once; a load asked for inside a
 * frame waits for its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/core/time.h"

using namespace rl;

namespace {

std::vector<std::string> g_log;

// Counts live coroutine frames: a routine that dies must free what it holds.
int g_heldByRoutines = 0;
// Lives as a local inside a coroutine, so its destructor runs both when the routine finishes and
// when its suspended frame is destroyed. Copying is deleted because a copy would lower the count
// without having raised it.
struct Held {
    Held() { ++g_heldByRoutines; }
    Held(const Held&) = delete;
    ~Held() { --g_heldByRoutines; }
};

struct Sleeper : Component {
    std::optional<double> wokeAtRealTime;
    // The label is taken by value because the coroutine outlives the call that made it: a
    // reference to the caller's temporary string would dangle after the first suspension.
    Routine Nap(float seconds, std::string label) {
        Held held;
        co_await Wait(seconds);
        g_log.push_back(label);
        // Wait counts game time while this records real time, so comparing the two shows the
        // effect of the time scale. It stays empty for as long as the routine has not woken.
        wokeAtRealTime = Time::realtimeSinceStartup();
    }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        g_heldByRoutines = 0;
    }
    // The runtime has to go before the count is read: routines still waiting at the end of a test
    // are freed by its destruction. From here on rt is a dangling reference, so nothing may use
    // it.
    void TearDown() override {
        runtime.reset();
        EXPECT_EQ(g_heldByRoutines, 0) << "a routine outlived its runtime";
    }
    // The seconds are unscaled: a paused game still gets all its frames. Rounding matters because
    // a quotient such as 0.5 / 0.02 may land just under 25 in floating point, and truncation would
    // then lose a frame.
    void Run(float seconds, float dt = 0.02f) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i) rt.Step(dt);
    }
    // Optional, so that TearDown can destroy it while the fixture still exists. It must stay
    // declared above rt, which is bound to its content during construction in declaration order.
    std::optional<Runtime> runtime{std::in_place};
    Runtime& rt = *runtime;
};

// ---- delayed routines follow the time scale ----

struct ScaleCase {
    float timeScale;
    float wait;
    // For a wait above zero this is wait / timeScale: 1 s at scale 0.2 takes 5 real seconds. A
    // wait of zero takes one frame of 0.02 s whatever the scale, even when the game is paused.
    float expectedRealSeconds;  // < 0: never while the scale holds
};

class RoutineTimeScale : public RuntimeTest, public ::testing::WithParamInterface<ScaleCase> {};

// Ten seconds of frames is twice the longest expected wait, so a routine still asleep at the end
// is taken as one that never wakes. The wake can only fall on a frame boundary, hence a tolerance
// of one frame, with one percent more for rounding. In the paused case the routine is left pending
// on purpose, and TearDown then checks that its frame is freed.
TEST_P(RoutineTimeScale, WakesAfterTheWaitInGameTime) {
    const ScaleCase c = GetParam();
    rt.time().timeScale = c.timeScale;
    auto& s = rt.CreateObject("sleeper").AddComponent<Sleeper>();
    rt.StartCoroutine(s, s.Nap(c.wait, "woke"));
    const float dt = 0.02f;
    Run(10, dt);
    if (c.expectedRealSeconds < 0) {
        EXPECT_FALSE(s.wokeAtRealTime);
        EXPECT_EQ(rt.pendingRoutines(), 1u);
    } else {
        ASSERT_TRUE(s.wokeAtRealTime);
        EXPECT_NEAR(*s.wokeAtRealTime, c.expectedRealSeconds, dt * 1.01);
        EXPECT_EQ(rt.pendingRoutines(), 0u);
    }
}

// Named by scale and wait in hundredths.
std::string ScaleName(const ::testing::TestParamInfo<ScaleCase>& info) {
    // Test names in gtest may hold only letters, digits and underscores, so fractions become whole
    // hundredths: scale 0.2 with wait 0.5 gives scale20_wait50.
    return "scale" + std::to_string(std::lround(info.param.timeScale * 100)) + "_wait" +
           std::to_string(std::lround(info.param.wait * 100));
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineTimeScale,
                         ::testing::Values(ScaleCase{0, 1, -1},
                                           ScaleCase{0, 0, 0.02f},  // Wait(0): next frame
                                           ScaleCase{0.2f, 1, 5}, ScaleCase{0.2f, 0.5f, 2.5f},
                                           ScaleCase{1, 1, 1}, ScaleCase{1, 0, 0.02f}),
                         ScaleName);

// Routines started in a frame; several wait at once on one object and wake in the order they were
// started, never in the frame that started them.
struct Starter : Component {
    // Frame 1 is the first Step, so the routines are started once and from inside a running frame.
    // "long" is started before the four equal waits, which shows that due time comes first and
    // start order only settles ties.
    void Update() override {
        if (Time::frameCount() != 1) return;
        rt().StartCoroutine(*this, Nap(0, "next-frame"));
        rt().StartCoroutine(*this, Nap(2, "long"));
        for (const char* label : {"a", "b", "c", "d"}) rt().StartCoroutine(*this, Nap(1, label));
    }
    Routine Nap(float seconds, std::string label) {
        // Read before the wait and kept in the coroutine's frame, so it can be compared with the
        // frame of waking. A wake in the same frame changes the logged text and so fails the
        // comparison in the test.
        const long startedIn = Time::frameCount();
        co_await Wait(seconds);
        g_log.push_back(label + (Time::frameCount() == startedIn ? "(same frame!)" : ""));
    }
    static Runtime& rt() { return Runtime::Current(); }
};

// The routines start at 0.02 s. After two steps and 1.5 s more the clock is at 1.54 s, past the 1
// s waits due at about 1.02 s but short of "long" at about 2.02 s; the last second takes it to
// 2.54 s.
TEST_F(RuntimeTest, PendingRoutinesWakeInTheOrderTheyWereStarted) {
    rt.CreateObject("starter").AddComponent<Starter>();
    rt.Step(0.02f);
    EXPECT_TRUE(g_log.empty());
    rt.Step(0.02f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"next-frame"}));
    Run(1.5f);
    EXPECT_EQ(g_log, (std::vector<std::string>{"next-frame", "a", "b", "c", "d"}));
    Run(1);
    EXPECT_EQ(g_log.back(), "long");
}

// Two sleepers share one object, so destroying one component must end its own routine and leave
// its neighbour's alone. The count is read straight after Destroy with no Step between, which
// requires the frames to be freed at once rather than at the next frame.
TEST_F(RuntimeTest, RoutinesDieWithTheirObjectOrComponent) {
    auto& whole = rt.CreateObject("whole");
    auto& s1 = whole.AddComponent<Sleeper>();
    rt.StartCoroutine(s1, s1.Nap(1, "object gone"));
    auto& keeps = rt.CreateObject("keeps");
    auto& s2 = keeps.AddComponent<Sleeper>();
    rt.StartCoroutine(s2, s2.Nap(1, "component gone"));
    auto& s3 = keeps.AddComponent<Sleeper>();
    rt.StartCoroutine(s3, s3.Nap(1, "survivor"));
    Run(0.5f);
    EXPECT_EQ(g_heldByRoutines, 3);
    rt.Destroy(whole);
    rt.Destroy(s2);
    EXPECT_EQ(g_heldByRoutines, 1) << "the routines' frames are freed with their owners";
    Run(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"survivor"}));
}

// ---- delayed calls by name ----

struct Caller : Component {
    int fired = 0, ticks = 0, stopAfter = -1;
    // The result tells the sender whether the name was known. The comma expression raises the
    // count and still returns true.
    bool OnMessage(std::string_view m) override {
        if (m == "Fire") return ++fired, true;
        if (m == "Tick") {
            g_log.push_back("tick@" + std::to_string(std::lround(Time::time() * 100)));
            // Cancels from within the very call being delivered, so the runtime must cope with its
            // list of calls changing under it. The default of -1 is never reached, since ticks
            // counts up from 1.
            if (++ticks == stopAfter) CancelInvoke();
            return true;
        }
        return false;
    }
};

// Fire is due at 0.5 s, between the checks at 0.4 s and 0.6 s, and must not repeat. Tick is due at
// 1, 1.5 and 2 s; the next would come at 2.5 s, just after the 2.4 s where the log is compared.
TEST_F(RuntimeTest, DelayedCallsByNameReachOnMessage) {
    auto& c = rt.CreateObject("caller").AddComponent<Caller>();
    c.Invoke("Fire", 0.5f);
    c.InvokeRepeating("Tick", 1, 0.5f);
    Run(0.4f);
    EXPECT_EQ(c.fired, 0);
    Run(0.2f);
    EXPECT_EQ(c.fired, 1);
    Run(1.8f);  // to 2.4 s
    EXPECT_EQ(c.fired, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"tick@100", "tick@150", "tick@200"}));

    rt.time().timeScale = 0;  // paused: nothing is due
    Run(2);
    EXPECT_EQ(c.ticks, 3);
    rt.time().timeScale = 1;

    // The pause left the clock at 2.4 s, so these three seconds run to 5.4 s. Ticks four and five
    // come at 2.5 and 3 s; without the cancel, six more would have come and made nine.
    c.stopAfter = 5;  // the repeated call cancels itself
    Run(3);
    EXPECT_EQ(c.ticks, 5);

    c.Invoke("NoSuchOperation", 0);
    // The call is only delivered during the next Step, so capturing must begin before that Step
    // and end after it. An unanswered name is expected to be reported on stderr.
    testing::internal::CaptureStderr();
    rt.Step(0.02f);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NoSuchOperation"), std::string::npos);

    // Destroyed before any Step could deliver the new call, so the log must stay at the five
    // earlier ticks. The reference c is dead after Destroy and is not used again.
    c.InvokeRepeating("Tick", 0, 0.1f);
    rt.Destroy(c.gameObject());
    Run(1);
    EXPECT_EQ(g_log.size(), 5u) << "calls die with their object";
}

// ---- scenes ----

int g_markersStarted = 0;  // process-wide: scene loads leave it alone

struct Marker : Component {
    std::string scene;
    void Start() override { ++g_markersStarted; }
};

struct Loader : Component {
    std::string next;
    void Update() override {
        if (next.empty()) return;
        // Within a frame this only accepts the request, so the component is still alive to clear
        // next, which keeps it from asking again, and to run LateUpdate under the old scene's
        // name.
        EXPECT_TRUE(Runtime::Current().LoadScene(next));
        next.clear();
    }
    void LateUpdate() override { g_log.push_back("late in " + Runtime::Current().activeSceneName()); }
};

struct Tally : Service {
    int unloads = 0;
    void SceneUnloading() override { ++unloads; }
};

TEST_F(RuntimeTest, SceneLoadsReplaceEveryObjectAtTheEndOfTheFrame) {
    // Scenes are numbered in the order they are added: Newmenu 0, Level1 1, Level2 2. Each builds
    // six objects: three markers, a parent with a child, and a loader. The lambda copies the
    // pointer to a string literal, which stays valid after the loop ends.
    for (const char* name : {"Newmenu", "Level1", "Level2"})
        rt.AddScene(name, [name](Runtime& r) {
            for (int i = 0; i < 3; ++i)
                r.CreateObject(std::string(name) + "." + std::to_string(i)).AddComponent<Marker>();
            auto& parent = r.CreateObject("parent");
            r.CreateObject("child", &parent.transform());
            r.CreateObject("loader").AddComponent<Loader>();
        });
    Tally& tally = rt.Get<Tally>();
    // SetUp does not reset this counter, so the test does it before the first load; otherwise a
    // repeated run in the same process would start from the old total.
    g_markersStarted = 0;
    ASSERT_TRUE(rt.LoadScene("Newmenu"));  // outside a frame: at once
    EXPECT_EQ(rt.activeSceneName(), "Newmenu");
    EXPECT_EQ(rt.activeSceneIndex(), 0);
    rt.Step(0.02f);
    EXPECT_EQ(g_markersStarted, 3);

    rt.FindObjectOfType<Loader>()->next = "Level2";
    rt.Step(0.02f);
    EXPECT_EQ(g_log.back(), "late in Newmenu") << "the old scene runs its frame to the end";
    EXPECT_EQ(rt.activeSceneName(), "Level2");
    EXPECT_EQ(rt.activeSceneIndex(), 2);
    // Six and not twelve: the new scene's objects replace the old ones, including the child under
    // a parent. The name check then rules out leftovers from Newmenu.
    ASSERT_EQ(rt.objects().size(), 6u);
    for (auto& o : rt.objects())
        EXPECT_TRUE(o->name.starts_with("Level2.") || o->name == "parent" || o->name == "child" ||
                    o->name == "loader")
            << o->name;
    rt.Step(0.02f);
    EXPECT_EQ(g_markersStarted, 6);

    ASSERT_TRUE(rt.LoadScene(1));
    EXPECT_EQ(rt.activeSceneName(), "Level1");
    EXPECT_NE(rt.Find("Level1.0"), nullptr);
    EXPECT_EQ(rt.Find("Level2.0"), nullptr);
    EXPECT_EQ(&rt.Get<Tally>(), &tally) << "services outlive scenes";
    // One for each successful load: Newmenu, Level2 and Level1. The first counts too, although no
    // named scene was active before it.
    EXPECT_EQ(tally.unloads, 3);

    // An unknown name, the index just past the last scene and a negative index are all refused.
    // The Step afterwards would carry out a load queued by mistake, so the unchanged scene and
    // object count show that a refusal leaves nothing behind.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(rt.LoadScene("Level7"));
    EXPECT_FALSE(rt.LoadScene(3));
    EXPECT_FALSE(rt.LoadScene(-1));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Level7"), std::string::npos) << err;
    rt.Step(0.02f);
    EXPECT_EQ(rt.activeSceneName(), "Level1");
    EXPECT_EQ(rt.objects().size(), 6u);
    EXPECT_FALSE(rt.loadPending());
}

// ---- copies of templates ----

// Creation calls are logged per component instance (counters in fields would be copied too).
std::string Call(const Component* c, const char* what) {
    // The address tells instances apart only while they live, since memory can be reused after a
    // component is destroyed. The test that relies on it destroys nothing.
    return std::to_string(reinterpret_cast<uintptr_t>(c)) + what;
}
long Calls(const Component* c, const char* what) {
    return std::count(g_log.begin(), g_log.end(), Call(c, what));
}

struct Rifle : Component {
    int ammo = 5;
    std::string label = "stock";
    // A snapshot of ammo at the moment Awake runs. It shows whether the field values were in place
    // before the creation call or only written afterwards.
    int ammoSeenInAwake = -1;
    void Awake() override {
        g_log.push_back(Call(this, "Awake"));
        ammoSeenInAwake = ammo;
    }
    void Start() override { g_log.push_back(Call(this, "Start")); }
};

struct Lens : Component {
    float zoom = 1;
    void Awake() override { g_log.push_back(Call(this, "Awake")); }
};

TEST_F(RuntimeTest, CopiesKeepFieldValuesAndGetTheirOwnCreationCalls) {
    auto& original = rt.CreateObject("Gun");
    original.tag = "Weapon";
    auto& rifle = original.AddComponent<Rifle>();
    rifle.ammo = 9;
    rifle.label = "custom";
    auto& scope = rt.CreateObject("Scope", &original.transform());
    scope.transform().localPosition = {0, 0.1f, 0.2f};
    scope.AddComponent<Lens>().zoom = 4;
    // Lets the original start before it is copied. The copy must then get a Start of its own, and
    // the original must not get a second one.
    rt.Step(0.02f);

    GameObject& copy = rt.Instantiate(original, Vec3(10, 0, 0), math::Identity());
    auto* r = copy.GetComponent<Rifle>();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r, &rifle);
    EXPECT_EQ(r->ammo, 9);
    EXPECT_EQ(r->label, "custom");
    EXPECT_EQ(r->ammoSeenInAwake, 9);
    EXPECT_EQ(copy.tag, "Weapon");
    Transform* copiedScope = copy.transform().Find("Scope");
    ASSERT_NE(copiedScope, nullptr);
    ASSERT_NE(copiedScope, &scope.transform());
    auto* lens = copiedScope->gameObject().GetComponent<Lens>();
    ASSERT_NE(lens, nullptr);
    EXPECT_EQ(lens->zoom, 4);
    EXPECT_EQ(Calls(lens, "Awake"), 1);
    // The scope sits at x 0 within its parent, so at x 10 it has moved with the copy; staying near
    // 0 would mean it still hung under the original.
    EXPECT_NEAR(copiedScope->position().x, 10, 1e-5);
    rt.Step(0.02f);
    EXPECT_EQ(Calls(r, "Start"), 1);
    EXPECT_EQ(Calls(&rifle, "Awake"), 1);
    EXPECT_EQ(Calls(&rifle, "Start"), 1);

    // The recipe sets ammo only after AddComponent returns, yet Awake must see 3 and not the
    // default 5. Creation calls therefore have to wait until the whole object, children included,
    // has been built.
    const Prefab deer([](Runtime& r) -> GameObject& {
        auto& o = r.CreateObject("Deer");
        o.AddComponent<Rifle>().ammo = 3;
        r.CreateObject("Antlers", &o.transform()).AddComponent<Lens>().zoom = 2;
        return o;
    });
    GameObject& d1 = rt.Instantiate(deer, Vec3(1, 2, 3), math::Identity());
    GameObject& d2 = rt.Instantiate(deer);
    ASSERT_NE(&d1, &d2);
    EXPECT_EQ(d1.transform().position(), Vec3(1, 2, 3));
    for (GameObject* d : {&d1, &d2}) {
        EXPECT_EQ(d->GetComponent<Rifle>()->ammoSeenInAwake, 3);
        EXPECT_EQ(d->transform().GetChild(0)->gameObject().GetComponent<Lens>()->zoom, 2);
        EXPECT_EQ(Calls(d->transform().GetChild(0)->gameObject().GetComponent<Lens>(), "Awake"), 1);
    }
}

// ---- lookups ----

TEST_F(RuntimeTest, FindSeesActiveObjectsOnly) {
    auto& hidden = rt.CreateObject("Hidden");
    hidden.tag = "Animal";
    hidden.SetActive(false);
    auto& parent = rt.CreateObject("Herd");
    auto& calf = rt.CreateObject("Calf", &parent.transform());
    calf.tag = "Animal";
    parent.SetActive(false);
    EXPECT_EQ(rt.Find("Hidden"), nullptr);
    EXPECT_EQ(rt.Find("Calf"), nullptr);
    EXPECT_EQ(rt.FindWithTag("Animal"), nullptr);
    EXPECT_EQ(rt.FindIncludingInactive("Calf"), &calf);
    parent.SetActive(true);
    EXPECT_EQ(rt.Find("Calf"), &calf);
    EXPECT_EQ(rt.FindWithTag("Animal"), &calf);
    rt.Destroy(calf);
    EXPECT_EQ(rt.FindWithTag("Animal"), nullptr);
}

// The answer kept between frames is the answer a fresh look would give, through every change an
// object can go through, including one found nowhere at first.
struct Lamp : Component {};

TEST_F(RuntimeTest, FindObjectOfTypeFollowsEveryChangeOfTheObjects) {
    auto found = [&] {
        const Lamp* lamp = rt.FindObjectOfType<Lamp>();
        return lamp ? lamp->name() : std::string("none");
    };
    auto& porch = rt.CreateObject("Porch");
    // Asked before any Lamp exists, so that "nothing found" is itself an answer that could be
    // kept. Adding the first Lamp must then replace it.
    EXPECT_EQ(found(), "none");
    EXPECT_EQ(rt.FindObjectOfType<const Lamp>(), nullptr);
    auto& group = rt.CreateObject("Group");
    auto& first = rt.CreateObject("First", &group.transform());
    Lamp& firstLamp = first.AddComponent<Lamp>();
    EXPECT_EQ(found(), "First");
    auto& second = rt.CreateObject("Second");
    Lamp& secondLamp = second.AddComponent<Lamp>();
    EXPECT_EQ(found(), "First");

    first.SetActive(false);
    EXPECT_EQ(found(), "Second");
    first.SetActive(true);
    EXPECT_EQ(found(), "First");
    firstLamp.SetEnabled(false);
    EXPECT_EQ(found(), "Second");
    firstLamp.SetEnabled(true);
    group.SetActive(false);
    EXPECT_EQ(found(), "Second");
    // Leaving the inactive group makes the lamp visible again without any SetActive or SetEnabled
    // call, so a change of parent alone must refresh the answer. Moving it back hides it again.
    first.transform().SetParent(nullptr);
    EXPECT_EQ(found(), "First");
    first.transform().SetParent(&group.transform());
    EXPECT_EQ(found(), "Second");
    group.SetActive(true);
    EXPECT_EQ(found(), "First");

    rt.Destroy(first);
    EXPECT_EQ(found(), "Second");
    // Porch was created first but gets its Lamp last, and still wins: the order is that of the
    // objects, not of when the components were added.
    porch.AddComponent<Lamp>();
    EXPECT_EQ(found(), "Porch");
    EXPECT_EQ(rt.FindObjectOfType<const Lamp>(), porch.GetComponent<Lamp>());
    rt.Destroy(*porch.GetComponent<Lamp>());
    EXPECT_EQ(found(), "Second");
    rt.Destroy(secondLamp);
    EXPECT_EQ(found(), "none");
    // The original has lost its Lamp by now, so the name found belongs to the copy, which keeps
    // "Second" without any suffix.
    rt.Instantiate(second).AddComponent<Lamp>();
    EXPECT_EQ(found(), "Second");
}

// ---- fixed steps ----

struct FixedCounter : Component {
    int steps = 0;
    bool stepLengthOk = true;
    void FixedUpdate() override {
        ++steps;
        // During a fixed step deltaTime must read as the fixed length, not the frame's. One
        // mismatch keeps the flag false for the rest of the run.
        stepLengthOk = stepLengthOk && Time::deltaTime() == Time::fixedDeltaTime();
    }
};

struct FixedCase {
    float fixedDeltaTime, timeScale, frameDt;
    int frames, expectedSteps;
};

class FixedSteps : public RuntimeTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, FollowFixedDeltaTimeAndTheTimeScale) {
    const FixedCase c = GetParam();
    auto& counter = rt.CreateObject("c").AddComponent<FixedCounter>();
    rt.time().fixedDeltaTime = c.fixedDeltaTime;
    rt.time().timeScale = c.timeScale;
    for (int i = 0; i < c.frames; ++i) rt.Step(c.frameDt);
    EXPECT_EQ(counter.steps, c.expectedSteps);
    EXPECT_TRUE(counter.stepLengthOk);
}

std::string FixedName(const ::testing::TestParamInfo<FixedCase>& info) {
    const FixedCase& c = info.param;
    return "fixed" + std::to_string(std::lround(c.fixedDeltaTime * 1000)) + "ms_scale" +
           std::to_string(std::lround(c.timeScale * 100)) + "_frame" +
           std::to_string(std::lround(c.frameDt * 1000)) + "ms";
}

// Sixty frames of 1/60 s make one second, or 50 steps of 0.02 s. A fixed step of zero must give no
// steps rather than loop without end. Three frames of 1 s giving 50 steps means each is cut to a
// third of a second, and 100 at scale 2 shows that the cut comes before the scaling. In the last
// case a 0.25 s frame holds two and a half steps: ten in total needs the half carried over, where
// dropping it would give eight.
INSTANTIATE_TEST_SUITE_P(Cases, FixedSteps,
                         ::testing::Values(FixedCase{0.02f, 1, 1 / 60.f, 60, 50},
                                           FixedCase{0, 1, 1 / 60.f, 60, 0},
                                           FixedCase{0.02f, 0, 1 / 60.f, 60, 0},
                                           FixedCase{0.02f, 0.5f, 1 / 60.f, 60, 25},
                                           FixedCase{0.02f, 2, 1 / 60.f, 60, 100},
                                           // long frames are cut to maximumDeltaTime, then scaled
                                           FixedCase{0.02f, 1, 1, 3, 50}, FixedCase{0.02f, 2, 1, 3, 100},
                                           FixedCase{0.1f, 1, 0.25f, 4, 10}),
                         FixedName);

// ---- messages ----

struct Answers : Component {
    int hits = 0;
    // The count rises only for "Hit", because && stops at the first false; the raised count is
    // above zero and so turns into true.
    bool OnMessage(std::string_view m) override { return m == "Hit" && ++hits; }
};
struct Silent : Component {};

// The silent component sits between two that answer, so neither a missing answer nor the first
// positive one may end the delivery. A message that nobody answers returns false and is named on
// stderr.
TEST_F(RuntimeTest, SendMessageReachesEveryComponentThatAnswers) {
    auto& obj = rt.CreateObject("Boar");
    auto& a = obj.AddComponent<Answers>();
    obj.AddComponent<Silent>();
    auto& b = obj.AddComponent<Answers>();
    EXPECT_TRUE(obj.SendMessage("Hit"));
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 1);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(obj.SendMessage("Feed"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Feed"), std::string::npos);
}

}  // namespace
