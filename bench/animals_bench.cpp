/*
 * Times single 1/60 s steps of a runtime holding forty animals on a made-up heightfield. Setup
 * resets the shared state, builds the ground and the player, then goes through the controller
 * table until forty are placed. One untimed step runs before firestatus is raised. Positions noted
 * after that step are compared with those after the timed loop, so the moved counter shows whether
 * the animals were really active.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "animals/controller_catalogue.h"
#include "content/animals/animal_placement.h"
#include "mission/gui_controller.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/physics/heightfield.h"
#include "platform/render/terrain.h"
#include "platform/store/prefs.h"
#include "shooting/fps_input_controller.h"
#include "state/mission_state.h"

using namespace rl;

namespace {

// 40 animals of every controller, walking, standing, wandering, charging and flying together on a
// terrain, the shooting begun: one frame of them, clips included. The budget is 100 µs per frame.
void BM_FortyMixedAnimals(benchmark::State& state) {
    // Prefs, mission state and the random seed are set through static calls, not through the
    // runtime, so they are put in a known state before anything is built.
    Prefs::SetCurrent(Prefs::InMemory());
    ResetMissionState();
    Random::Seed(5);
    Runtime rt;
    rt.time().fixedDeltaTime = 0;  // the animals step per frame; nothing here is simulated
    GameObject& ground = rt.CreateObject("Terrain");
    auto field = std::make_shared<HeightField>();
    field->resolution = 65;
    field->size = 800;
    field->origin = {-400, 0, -400};
    field->heights.assign(65 * 65, 0.f);
    // Heights cycle from 0 to 1.8 in steps of 0.3. Since 65 % 7 is 2, the second row starts at
    // 0.6, so the ground varies along both axes.
    for (size_t i = 0; i < field->heights.size(); ++i) field->heights[i] = static_cast<float>(i % 7) * 0.3f;
    ground.AddComponent<Terrain>().data = field;
    GameObject& player = rt.CreateObject("Player");
    player.transform().SetPosition({0, 0, -150});

    int placed = 0;
    // The table is repeated until forty are placed, so it must have at least one row for this loop
    // to end.
    while (placed < 40) {
        for (const ControllerRow& row : ControllerRows()) {
            if (placed == 40) continue;
            const bool bird = row.family == ControllerFamily::Bird;
            // Columns run from x = -180 to 171 and z cycles through five lanes: animal 7 stands at
            // x = -117, z = 40.
            const float x = -180.f + 9.f * static_cast<float>(placed);
            // Birds fly their loops and roam 20 up.
            const Vec3 c{x, bird ? 20.f : 0.f, static_cast<float>(placed % 5) * 20};
            const std::array<Vec3, 4> loop = {c, c + Vec3(15, 0, 0), c + Vec3(15, 0, 15), c + Vec3(0, 0, 15)};
            const std::array<Vec3, 3> targets = {c + Vec3(-6, 0, 0), c + Vec3(6, 0, 6), c + Vec3(0, 0, -6)};
            // These lead towards the player at z = -150; from lane 0 the last one is at z = -100.
            const std::array<Vec3, 4> points = {c + Vec3(0, 0, -40), c + Vec3(5, 0, -60),
                                                c + Vec3(-5, 0, -60), c + Vec3(0, 0, -100)};
            const std::string name = std::string(row.className) + std::to_string(placed);
            const content::AnimalKind kind =
                bird ? (placed % 2 ? content::AnimalKind::Eagle : content::AnimalKind::Duck)
                     : (placed % 2 ? content::AnimalKind::Wolf : content::AnimalKind::Boar);
            content::PlaceAnimal(rt,
                                 {.controller = row.className,
                                  .kind = kind,
                                  .name = name,
                                  .at = c,
                                  .waypoints = loop,
                                  .points = points,
                                  .targets = targets},
                                 player);
            ++placed;
        }
    }
    GUI_Controller::gameover = false;
    rt.Step(1 / 60.f);
    FPSInputController::firestatus = true;
    const auto animals = rt.FindObjectsOfType<AnimalBehaviour>();
    std::vector<Vec3> before;
    for (const AnimalBehaviour* a : animals) before.push_back(a->model()->transform().position());
    for (auto _ : state) rt.Step(1 / 60.f);
    int moved = 0;
    // Adds one per animal whose position differs at all from its baseline. Both vectors share one
    // order, and the pointers must outlive the timed loop.
    for (size_t i = 0; i < animals.size(); ++i)
        moved += animals[i]->model()->transform().position() != before[i];
    state.counters["animals"] = static_cast<double>(animals.size());
    state.counters["moved"] = moved;
}
BENCHMARK(BM_FortyMixedAnimals)->Unit(benchmark::kMicrosecond);

}  // namespace
