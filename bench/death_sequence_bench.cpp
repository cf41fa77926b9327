#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "animals/animal_core.h"
#include "animals/controller_names.h"
#include "content/animals/animal_models.h"
#include "content/animals/animal_placement.h"
#include "map_scene.h"
#include "mission/gui_controller.h"
#include "mission/hit_receivers.h"
#include "platform/physics/collider.h"
#include "platform/physics/ragdoll.h"
#include "platform/render/frame_capture.h"
#include "platform/render/render.h"
#include "platform/render/terrain.h"
#include "shooting/fps_input_controller.h"
#include "shooting/shot_recorder.h"
#include "shooting/shot_replay.h"

using namespace rl;

namespace {

using content::AnimalKind;

// How the animal is shown dying: by its death clip (its ragdoll taken away, as a model without one
// dies), falling limp, or falling limp and then in the shot's replay.
enum class Show { Clip, Limp, Replay };

struct Death {
    const char* scene;
    const char* controller;
    AnimalKind kind;
    float raised;  // above the ground when shot (a bird on the wing)
};

// A stag, a wolf and a duck shot from the stand of a day map, through the scope's lens, from the hit
// until it lies still (and then its replay, seen from the same lens): what a death costs to simulate
// and draw, frame by frame. RIDGELINE_VIEW_SHOTS=folder keeps a picture every fifth of a second.
void BM_DeathSequence(benchmark::State& state, Death d, int width, int height, Show show) {
    const bool limp = show != Show::Clip;
    auto window = bench::OpenWindow(state, width, height);
    if (!window) return;
    const LevelRecord* level = bench::BusiestLevel(d.scene, Look::Day);
    if (!level) {
        state.SkipWithError("no day level");
        return;
    }
    Runtime rt;
    bench::LoadLevelScene(rt, *window, d.scene, *level);
    Input& input = rt.Get<Input>();
    Camera* main = Camera::main();
    const Terrain* ground = rt.FindObjectOfType<Terrain>();
    if (!main || !ground) {
        state.SkipWithError("no camera or ground");
        return;
    }
    const Vec3 eye = main->transform().position();
    Vec3 ahead = main->transform().forward();
    ahead.y = 0;
    ahead = math::Normalized(ahead);
    // The map's own animals and the scenery between stay out of the lens.
    Camera& cam = bench::LensOnTheGround(rt, "Scope Camera");
    GameObject& rig = cam.gameObject();

    Vec3 at = eye + ahead * 24.f;
    at.y = ground->SampleHeight(at) + d.raised;
    const Vec3 side = glm::cross(ahead, math::kUp);
    std::array<Vec3, 4> loop;
    for (size_t i = 0; i < 4; ++i) {
        loop[i] = at + side * (i == 1 || i == 2 ? 6.f : 0.f) + ahead * (i >= 2 ? 4.f : 0.f);
        if (d.raised == 0) loop[i].y = ground->SampleHeight(loop[i]);
    }
    const std::array<Vec3, 3> targets = {loop[1], loop[2], loop[3]};
    GameObject& hunter = rt.CreateObject("Bench Hunter");
    hunter.transform().SetPosition(eye - ahead * 200.f);
    AnimalBehaviour* animal = content::PlaceAnimal(rt,
                                                   {.controller = d.controller,
                                                    .kind = d.kind,
                                                    .name = "Quarry",
                                                    .at = at,
                                                    .waypoints = loop,
                                                    .points = loop,
                                                    .targets = targets},
                                                   hunter);
    if (!animal || !animal->model()) {
        state.SkipWithError("no animal");
        return;
    }
    GameObject& model = *animal->model();
    model.GetComponent<SkinnedMeshRenderer>()->SetVisible(true);
    if (!limp) rt.Destroy(*model.GetComponent<Ragdoll>());
    const char* shots = std::getenv("RIDGELINE_VIEW_SHOTS");
    char prefix[160];
    std::snprintf(prefix, sizeof prefix, "death-%s-%s-%dx%d", std::string(content::NameOf(d.kind)).c_str(),
                  show == Show::Clip   ? "clip"
                  : show == Show::Limp ? "limp"
                                       : "replay",
                  width, height);
    const Transform& trunk = *model.transform().Find("Body");
    ShotRecorder* recorder = rt.FindObjectOfType<ShotRecorder>();
    ShotReplay* replay = rt.FindObjectOfType<ShotReplay>();
    constexpr float kStep = 1 / 50.f;
    int step = 0, replayFrom = -1;
    for (auto _ : state) {
        // On its way for a second, then the shot at its flank, the side the hunter sees.
        if (step == 50) {
            Hit_Body& zone = *model.GetComponentInChildren<Hit_Body>(true);
            const Transform& zt = zone.transform();
            const auto& box = *zone.GetComponent<BoxCollider>();
            const float facing = glm::dot(zt.right(), eye - zt.position()) > 0 ? 1.f : -1.f;
            const Vec3 struck = zt.TransformPoint(box.center + Vec3(facing * box.size.x * 0.5f, 0, 0));
            FPSInputController::firestatus = true;
            if (show == Show::Replay && recorder) {
                // The recorder takes the lens for the player's view: the replay is seen through it.
                if (GameObject* player = rt.FindWithTag("MainCamera")) player->tag = "Untagged";
                rig.tag = "MainCamera";
                recorder->BulletFired(rt.CreateObject("Bench Bullet"));
            }
            zone.OnHit({struck, zt.right() * facing, nullptr, &zone.gameObject()}, nullptr);
            if (show == Show::Replay && recorder) recorder->Struck(zone.gameObject());
        }
        if (show == Show::Replay && replay && replayFrom < 0 && recorder && recorder->last() &&
            replay->Play())
            replayFrom = step;
        GUI_Controller::gameover = false;  // whatever the start panel says: the hunt is on
        rt.Step(kStep);
        if (replayFrom < 0) {
            rig.transform().SetPosition(eye);
            rig.transform().LookAt(trunk.position());
        }
        window->PumpEvents(input);
        window->Render(rt);
        const int from = show == Show::Replay ? replayFrom : 50;
        if (shots && from >= 0 && step >= from - 5 && (step - from) % 10 == 0 && step <= from + 200) {
            char name[224];
            std::snprintf(name, sizeof name, "%s/%s-%03d.png", shots, prefix, step - from);
            FrameCapture& capture = rt.Get<FrameCapture>();
            capture.Request({name, width, height});
            window->Render(rt);
            capture.TakeResults();
        }
        ++step;
    }
}

const bool kRegistered = [] {
    const Death deaths[] = {{"Level5", controllers::StagController_Walking, AnimalKind::Stag, 0},
                            {"Level5", controllers::Wolf_Controller_New, AnimalKind::Wolf, 0},
                            {"Level3", controllers::Duck_ControllerNew, AnimalKind::Duck, 6}};
    for (const Death& d : deaths)
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}})
            for (Show show : {Show::Limp, Show::Clip, Show::Replay})
                benchmark::RegisterBenchmark(("BM_DeathSequence/" + std::string(content::NameOf(d.kind)) +
                                              (show == Show::Clip   ? "/clip/"
                                               : show == Show::Limp ? "/limp/"
                                                                    : "/replay/") +
                                              std::to_string(w) + "x" + std::to_string(h))
                                                 .c_str(),
                                             BM_DeathSequence, d, w, h, show)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(show == Show::Replay ? 520 : 260);
    return true;
}();

}  // namespace
