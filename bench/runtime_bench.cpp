// One frame of a busy scene: 1,000 objects, each with three small scripts.
#include <benchmark/benchmark.h>

#include "platform/runtime.h"
#include "platform/time.h"

using namespace rl;

namespace {

struct Drift : Component {
    Vec3 velocity{0.5f, 0, 1};
    void Update() override { transform().localPosition += velocity * Time::deltaTime(); }
};

struct Turn : Component {
    float degreesPerSecond = 30;
    void Update() override { transform().Rotate(Vec3(0, degreesPerSecond * Time::deltaTime(), 0)); }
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

void BM_RuntimeFrame(benchmark::State& state) {
    Runtime rt;
    {
        Runtime::BuildScope scope(rt);
        for (int i = 0; i < state.range(0); ++i) {
            auto& obj = rt.CreateObject("Animal");
            obj.transform().localPosition = Vec3(static_cast<float>(i), 0, 0);
            obj.AddComponent<Drift>();
            obj.AddComponent<Turn>();
            obj.AddComponent<Alertness>().threshold = 1 + static_cast<float>(i % 7);
        }
    }
    rt.Step(1 / 60.f);  // starts
    for (auto _ : state) rt.Step(1 / 60.f);
    state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_RuntimeFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
