#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/animals/animal_models.h"
#include "content/scenes.h"
#include "map_scene.h"
#include "mission/hit_receivers.h"
#include "platform/core/animation.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/ragdoll.h"
#include "platform/render/frame_capture.h"
#include "platform/render/render.h"
#include "platform/render/terrain.h"
#include "platform/render/window.h"
#include "platform/store/prefs.h"
#include "state/level_table.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"

using namespace rl;

namespace {

using content::AnimalKind;

// How an animal is shown: the clip and the moment of it, from which side, how far off and how high.
// A fallen animal (no clip) lies where its ragdoll brought it down, shot in the flank as it stood.
struct Pose {
    const char* name;
    const char* clip;
    float at;      // of the clip
    float turn;    // degrees the animal is turned from facing the hunter
    float raised;  // units above the ground (birds in the air)
};

const Pose kGroundPoses[] = {
    {"side", "idle", 0.3f, 90, 0}, {"walk", "walk", 0.25f, 60, 0}, {"fallen", nullptr, 0, 100, 0}};
const Pose kBirdPoses[] = {
    {"side", "fly", 0.5f, 90, 0.6f}, {"below", "fly", 0.2f, 90, 4}, {"fallen", nullptr, 0, 100, 0}};

// Shoots a standing model in the flank the hunter sees and lets it fall until it lies still.
void Fell(Runtime& rt, GameObject& model, Vec3 eye) {
    Hit_Body* zone = model.GetComponentInChildren<Hit_Body>(true);
    auto* limp = model.GetComponent<Ragdoll>();
    if (!zone || !limp) return;
    const Transform& zt = zone->transform();
    const auto& box = *zone->GetComponent<BoxCollider>();
    const float facing = glm::dot(zt.right(), eye - zt.position()) > 0 ? 1.f : -1.f;
    const Vec3 struck = zt.TransformPoint(box.center + Vec3(facing * box.size.x * 0.5f, 0, 0));
    zone->OnHit({struck, zt.right() * facing, nullptr, &zone->gameObject()}, nullptr);
    // As a dying animal does: its clips let go of the bones and the ragdoll takes them.
    auto& anim = *model.GetComponent<Animation>();
    anim.Stop();
    anim.SetEnabled(false);
    limp->Fall();
    for (int i = 0; i < 50 * 12 && !limp->settled(); ++i) rt.Step(1 / 50.f);
}

float TallOf(AnimalKind kind) {
    return std::max(content::AimHeight(kind) * 2, 0.35f);
}

// Every kind of animal, one after another, through the scope (8 degrees, its last step) from the
// stand of a map's busiest level in that look, in its own clips and poses: what each draw and each
// triangle of a view full of animal costs. RIDGELINE_VIEW_SHOTS=folder keeps every picture.
void BM_AnimalPortraits(benchmark::State& state, std::string_view scene, Look look, int width, int height,
                        bool goggles) {
    auto window = bench::OpenWindow(state, width, height);
    if (!window) return;
    const LevelRecord* level = bench::BusiestLevel(scene, look);
    if (!level) {
        state.SkipWithError("no level in that look");
        return;
    }
    Runtime rt;
    bench::LoadLevelScene(rt, *window, scene, *level);
    Input& input = rt.Get<Input>();
    Camera* main = Camera::main();
    const Terrain* ground = rt.FindObjectOfType<Terrain>();
    if (!main || !ground) {
        state.SkipWithError("no camera or ground");
        return;
    }
    // A camera of our own at the hunter's eye; the game's cameras and the map's animals stand aside.
    const Vec3 eye = main->transform().position();
    Vec3 ahead = main->transform().forward();
    ahead.y = 0;
    ahead = math::Normalized(ahead);
    // Only the ground and the sky behind the animal: no tree or lake between it and the lens.
    Camera& cam = bench::LensOnTheGround(rt, "Portrait Camera");
    GameObject& rig = cam.gameObject();
    if (goggles) {
        auto& fx = rig.AddComponent<ImageEffect>("Image Effects/Night Vision");
        fx.SetFloat("lum", 2);
        fx.SetFloat("noiseFactor", 0.1f);
    }
    const char* shots = std::getenv("RIDGELINE_VIEW_SHOTS");
    const std::string shotName = std::string(scene) + (look == Look::Day ? "-day" : "-night") +
                                 (goggles ? "-goggles" : "") + "-" + std::to_string(width) + "x" +
                                 std::to_string(height);
    const auto place = [&](GameObject& a, AnimalKind kind, const Pose& pose) {
        const float dist = std::clamp(TallOf(kind) * 16, 9.f, 32.f);
        Vec3 at = eye + ahead * dist;
        at.y = ground->SampleHeight(at) + pose.raised;
        a.transform().SetPosition(at);
        const float face = std::atan2(-ahead.x, -ahead.z) * math::kRad2Deg + pose.turn;
        a.transform().SetEulerAngles({0, face, 0});
    };
    // Each kind standing (its clips pose it) and each fallen where it lies.
    std::vector<GameObject*> models, fallen;
    for (size_t k = 0; k < content::kAnimalKindNames.size(); ++k) {
        const auto kind = static_cast<AnimalKind>(k);
        const std::string name(content::NameOf(kind));
        models.push_back(&content::BuildAnimalModel(rt, kind, "Portrait " + name));
        models.back()->SetActive(false);
        GameObject& down = content::BuildAnimalModel(rt, kind, "Fallen " + name);
        place(down, kind, kGroundPoses[2]);
        auto& anim = *down.GetComponent<Animation>();
        anim.Play("idle");
        anim.Sample();
        Fell(rt, down, eye);
        down.SetActive(false);
        fallen.push_back(&down);
    }
    int frame = 0, densest = 0, busiest = 0;
    for (auto _ : state) {
        const size_t k = static_cast<size_t>(frame / 3) % models.size();
        const auto kind = static_cast<AnimalKind>(k);
        const bool bird = content::IsBird(kind);
        const Pose& pose = (bird ? kBirdPoses : kGroundPoses)[frame % 3];
        GameObject& a = pose.clip ? *models[k] : *fallen[k];
        for (size_t i = 0; i < models.size(); ++i) {
            models[i]->SetActive(&a == models[i]);
            fallen[i]->SetActive(&a == fallen[i]);
        }
        const float tall = TallOf(kind);
        Vec3 at = a.transform().position();
        if (pose.clip) {
            place(a, kind, pose);
            at = a.transform().position();
            auto& anim = *a.GetComponent<Animation>();
            const char* clip = bird && pose.raised > 0 && kind == AnimalKind::Eagle ? "flyNormal" : pose.clip;
            anim.Play(clip);
            anim.State(clip).SetNormalizedTime(pose.at);
            anim.Sample();
        } else if (const Transform* trunk = a.transform().Find("Body")) {
            at = trunk->position();
            at.y = ground->SampleHeight(at);
        }
        // The hunter sees a bird from below from a step aside and down, as it passes over.
        const Vec3 from = pose.raised > 2 ? eye + Vec3(0, -1.5f, 0) : eye;
        rig.transform().SetPosition(from);
        rig.transform().LookAt(at + Vec3(0, bird ? 0.1f : tall * 0.4f, 0));
        window->PumpEvents(input);
        window->Render(rt);
        densest = std::max(densest, rt.Get<RenderStats>().triangles);
        busiest = std::max(busiest, rt.Get<RenderStats>().drawCalls);
        if (shots && frame < static_cast<int>(models.size()) * 3) {
            // Drawn again off screen without the HUD, at the window's size.
            char name[128];
            std::snprintf(name, sizeof name, "%s-%s-%s.png", shotName.c_str(),
                          std::string(content::NameOf(kind)).c_str(), pose.name);
            FrameCapture& capture = rt.Get<FrameCapture>();
            capture.Request({std::string(shots) + "/" + name, width, height});
            window->Render(rt);
            capture.TakeResults();
        }
        ++frame;
    }
    state.counters["densest_triangles"] = densest;
    state.counters["most_draws"] = busiest;
}

const bool kRegistered = [] {
    struct Shoot {
        std::string_view scene;
        Look look;
        bool goggles;
    };
    for (const Shoot& s : {Shoot{"Level3", Look::Day, false}, Shoot{"Level3", Look::Night, false},
                           Shoot{"Level1", Look::Night, false}, Shoot{"Level1", Look::Night, true}})
        for (auto [w, h] : {std::pair{1280, 720}, std::pair{2400, 1080}})
            benchmark::RegisterBenchmark(
                ("BM_AnimalPortraits/" + std::string(s.scene) + (s.look == Look::Day ? "/day/" : "/night/") +
                 (s.goggles ? "goggles/" : "") + std::to_string(w) + "x" + std::to_string(h))
                    .c_str(),
                BM_AnimalPortraits, s.scene, s.look, w, h, s.goggles)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(24);
    return true;
}();

}  // namespace
