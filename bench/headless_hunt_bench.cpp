#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/options.h"
#include "app/runner.h"

using namespace rl;

namespace {

// A whole headless hunt as the built-in hunter and the tests play it: from a fresh store, the menus by
// taps to stag level 1, then the hunt, 40 s of run time at 30 frames a second (1204 frames), scene
// loads and store writes included. frames_per_s is the simulation's speed (the goal is 10,000).
void BM_HeadlessHunt(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ridgeline-hunt-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "menus.txt") << "3 tap 237 356\n5 tap 1055 674\n7 tap 132 338\n";
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.seed = 20;
    o.dt = 1 / 30.0;
    o.seconds = 40.1;
    o.inputFile = (dir / "menus.txt").string();
    o.prefsPath = (dir / "store.db").string();
    const double frames = 40.1 * 30;
    for (auto _ : state) {
        state.PauseTiming();
        for (const char* end : {"", "-wal", "-shm", "-journal"}) fs::remove(o.prefsPath + end);
        state.ResumeTiming();
        if (RunGame(o) != 0) {
            state.SkipWithError("the hunt did not run");
            break;
        }
    }
    state.counters["frames_per_s"] =
        benchmark::Counter(frames * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessHunt)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

}  // namespace
