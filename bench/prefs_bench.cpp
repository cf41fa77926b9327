// The preference store: touch controls write the same value every frame, so the unchanged write is
// the one that must cost nothing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/store/prefs.h"

using namespace rl;

namespace {

// A store in its own temporary folder, filled before timing starts and deleted with the object, so
// no benchmark sees another's keys or write count.
struct TempStore {
    TempStore() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "ridgeline-prefs-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) dir = tmpl;
        store = Prefs::Open(dir + "/prefs.db");
        for (int i = 0; i < 120; ++i)
            store->SetInt("Key" + std::to_string(i), i);  // about the game's key count
    }
    ~TempStore() {
        // The store is closed first, so its file is no longer in use when the folder goes.
        store.reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }
    std::string dir;
    std::unique_ptr<Prefs> store;
};

void BM_PrefsSetIntUnchanged(benchmark::State& state) {
    TempStore t;
    t.store->SetInt("Shoot", 1);
    for (auto _ : state) t.store->SetInt("Shoot", 1);
    // 120 keys from TempStore plus the first "Shoot" make 121 writes; one more means the loop
    // wrote to disk.
    if (t.store->diskWrites() != 121) state.SkipWithError("an unchanged write reached the disk");
}
BENCHMARK(BM_PrefsSetIntUnchanged);

void BM_PrefsSetIntChanged(benchmark::State& state) {
    TempStore t;
    int32_t v = 0;
    // Incrementing first makes each value differ from the last, so no call takes the unchanged
    // path.
    for (auto _ : state) t.store->SetInt("Earnings", ++v);
    state.counters["persistent"] = t.store->persistent();
}
BENCHMARK(BM_PrefsSetIntChanged)->Unit(benchmark::kMicrosecond);

void BM_PrefsGetInt(benchmark::State& state) {
    TempStore t;
    for (auto _ : state) benchmark::DoNotOptimize(t.store->GetInt("Key77"));
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
