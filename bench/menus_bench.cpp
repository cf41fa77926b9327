#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/scenes.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"

using namespace rl;

namespace {

// Loading a menu scene once its pictures are painted (the cost of every later visit).
void BM_LoadMenuScene(benchmark::State& state, const char* scene) {
    Prefs::SetCurrent(Prefs::InMemory());
    Runtime rt;
    GuiSystem::Install(rt);
    rt.Get<Input>().SetScreenSize(1280, 720);
    RegisterGameScenes(rt);
    rt.LoadScene(scene);
    rt.Step(1 / 60.f);
    for (auto _ : state) {
        rt.LoadScene(scene);
        rt.Step(1 / 60.f);
    }
}
BENCHMARK_CAPTURE(BM_LoadMenuScene, Newmenu, "Newmenu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadMenuScene, AnimalSelection, "AnimalSelection")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadMenuScene, LevelSelection, "LevelSelection")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadMenuScene, GunSelection, "GunSelection")->Unit(benchmark::kMillisecond);

// One frame of the main menu: slides, the lake's ducks and camera, every GUI pass.
void BM_MainMenuFrame(benchmark::State& state) {
    Prefs::SetCurrent(Prefs::InMemory());
    Runtime rt;
    GuiSystem::Install(rt);
    rt.Get<Input>().SetScreenSize(1280, 720);
    RegisterGameScenes(rt);
    rt.LoadScene("Newmenu");
    for (auto _ : state) rt.Step(1 / 60.f);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond);

// The journal screen's first frame over a store holding a million kills: its figures come from the
// store's tallies, so this costs what it does for ten kills (goal: 50 ms at most).
void BM_JournalScreenFirstFrame(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "ridgeline-journal-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = dir + "/prefs.db";
    Prefs::Open(path).reset();  // a fresh store in the game's own layout
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    const std::string rows = std::to_string(state.range(0));
    sqlite3_exec(
        db,
        ("BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + rows +
         ") INSERT INTO journal(animal, level, rifle, distance, head, date) SELECT CASE i % 8 WHEN 0 "
         "THEN 'Stag' WHEN 1 THEN 'Rabbit' WHEN 2 THEN 'Wolf' WHEN 3 THEN 'Boar' WHEN 4 THEN 'Bear' WHEN 5 "
         "THEN 'Lion' WHEN 6 THEN 'Eagle' ELSE 'Duck' END, 'Level6', 3, i % 500, i % 3 = 0, 1766550000 "
         "FROM n; COMMIT")
            .c_str(),
        nullptr, nullptr, nullptr);
    sqlite3_close(db);
    Prefs::SetCurrent(Prefs::Open(path));
    {
        Runtime rt;
        GuiSystem::Install(rt);
        rt.Get<Input>().SetScreenSize(1280, 720);
        RegisterGameScenes(rt);
        rt.LoadScene("Journal");
        rt.Step(1 / 60.f);
        for (auto _ : state) {
            rt.LoadScene("Journal");
            rt.Step(1 / 60.f);
        }
    }
    Prefs::SetCurrent(nullptr);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_JournalScreenFirstFrame)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
