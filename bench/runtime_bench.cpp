// One frame of a busy scene: 1,000 objects, each with three small scripts.
#include <benchmark/benchmark.h>

#include "platform/core/runtime.h"
#include "platform/core/time.h"

using namespace rl;

namespace {

struct Drift : Component {
    Vec3 velocity{0.5f, 0, 1};
    void Update() override { transform().localPosition += velocity * Time::deltaTime(); }
};

struct Alertness : Component {
    float calm = 0, threshold = 5;
    int alarms = 0;
    void Update() override {
        calm += Time::deltaTime();
        if (calm > threshold) {
            calm = 0;
            ++alarms;
        }
    }
};

// Notices the hunter's vantage point when it comes close.
struct Watch : Component {
    Vec3 hunter{0, 2, 0};
    float range = 40;
    bool alarmed = false;
    void Update() override { alarmed = glm::distance(transform().localPosition, hunter) < range; }
};

struct Turn : Component {
    float degreesPerSecond = 30;
    void Update() override { transform().Rotate(Vec3(0, degreesPerSecond * Time::deltaTime(), 0)); }
};

// What the frame loop itself costs.
struct Idle : Component {
    int frames = 0;
    void Update() override { ++frames; }
};

template <class A, class B, class C>
void BM_Frame(benchmark::State& state) {
    Runtime rt;
    {
        Runtime::BuildScope scope(rt);
        for (int i = 0; i < state.range(0); ++i) {
            auto& obj = rt.CreateObject("Animal");
            obj.transform().localPosition = Vec3(static_cast<float>(i % 100), 0, static_cast<float>(i / 100));
            obj.AddComponent<A>();
            obj.AddComponent<B>();
            obj.AddComponent<C>();
        }
    }
    rt.Step(1 / 60.f);  // creation and start calls
    for (auto _ : state) rt.Step(1 / 60.f);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}

// The scene the frame budget is set for: move, keep a timer, check a distance.
BENCHMARK_TEMPLATE(BM_Frame, Drift, Alertness, Watch)
    ->Name("BM_RuntimeFrame")
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
// Heavier: every object also turns (an Euler rotation, a quaternion product and a normalise).
BENCHMARK_TEMPLATE(BM_Frame, Drift, Turn, Alertness)
    ->Name("BM_RuntimeFrameTurning")
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_Frame, Idle, Idle, Idle)
    ->Name("BM_RuntimeFrameIdleScripts")
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
