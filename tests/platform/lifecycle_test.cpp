/*
 * Checks the order in which the runtime calls a component's lifecycle methods, and when objects
 * come and go around a frame. Probe components append their label and the method's name to one
 * shared log while the runtime is stepped frame by frame. The tests compare the whole log, so a
 * missing, extra or misplaced call fails them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/core/time.h"

using namespace rl;

namespace {

std::vector<std::string> g_calls;

struct Probe : Component {
    explicit Probe(std::string l = "p") : label(std::move(l)) {}
    std::string label;
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

struct Spawner : Component {
    bool spawned = false;
    void Update() override {
        // Update runs on each step, so without this flag every step would add another child.
        if (spawned) return;
        spawned = true;
        auto& obj = World().CreateObject("child");
        obj.AddComponent<Probe>("late");
    }
};

struct SelfDestroyer : Component {
    int updates = 0;
    void Update() override {
        ++updates;
        World().Destroy(gameObject());
    }
};

class Lifecycle : public ::testing::Test {
protected:
    // The log is a global that outlives each test's runtime, so old entries would otherwise stand
    // in front of the next test's.
    void SetUp() override { g_calls.clear(); }
    Runtime rt;
};

TEST_F(Lifecycle, CreationEnableStartThenFrames) {
    {
        // Awake is held back while the scope is open; run any earlier it would log the default
        // label, p.Awake.
        Runtime::BuildScope scope(rt);
        auto& obj = rt.CreateObject("a");
        obj.AddComponent<Probe>().label = std::string("a");  // the label is set before Awake sees it
    }
    rt.Step(1 / 60.f);
    rt.Step(1 / 60.f);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(Lifecycle, InactiveObjectStopsAndResumesWithoutSecondStart) {
    auto& obj = rt.CreateObject("a");
    obj.AddComponent<Probe>("a");
    rt.Step(0.016f);
    obj.SetActive(false);
    rt.Step(0.016f);
    obj.SetActive(true);
    rt.Step(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                 "a.OnDisable", "a.OnEnable", "a.Update"}));
}

TEST_F(Lifecycle, ObjectCreatedInactiveWakesWhenActivated) {
    GameObject* obj;
    {
        Runtime::BuildScope scope(rt);
        obj = &rt.CreateObject("a");
        obj->AddComponent<Probe>().label = std::string("a");
        // Switched off before the scope closes, the object does not wake; Awake and the rest
        // follow once it is activated.
        obj->SetActive(false);
    }
    rt.Step(0.016f);
    EXPECT_TRUE(g_calls.empty());
    obj->SetActive(true);
    rt.Step(0.016f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(Lifecycle, ComponentAddedDuringFrameStartsBeforeItsFirstUpdate) {
    rt.CreateObject("s").AddComponent<Spawner>();
    rt.Step(0.016f);
    // The child is made inside an Update: it wakes at once, but Start and its first Update wait
    // for the next step.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    rt.Step(0.016f);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(Lifecycle, RemovalDuringStepIsDeferredToTheEndOfTheFrame) {
    auto& obj = rt.CreateObject("d");
    auto& d = obj.AddComponent<SelfDestroyer>();
    auto& child = rt.CreateObject("c", &obj.transform());
    child.AddComponent<Probe>("c");
    // The component is gone after the step, so d must not be used then; ref turns false instead of
    // dangling.
    Ref<SelfDestroyer> ref(d);
    rt.Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(rt.Find("d"), nullptr);
    EXPECT_EQ(rt.Find("c"), nullptr);
    // The child goes with its parent, yet still gets its Update in the frame that destroys the
    // parent.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update",
                                                 "c.OnDisable", "c.OnDestroy"}));
}

}  // namespace
