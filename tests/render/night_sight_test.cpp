// Hunting at night: through the scope from each night level's stand, the animal the hunter looks at
// stands out from the ground round it, with the bare scope and with the goggles.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "content/animals/animal_models.h"
#include "content/scenes.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/render/frame_capture.h"
#include "platform/render/render.h"
#include "platform/render/window.h"
#include "platform/store/prefs.h"
#include "state/level_table.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"

using namespace rl;

namespace {

constexpr int kW = 640, kH = 360;

struct Frame {
    int w = 0, h = 0;
    std::vector<float> luma;  // per pixel, 0..1 as shown
};

// Draws the scene's cameras off screen (no HUD) and reads the picture back.
Frame Shoot(Window& window, Runtime& rt, const std::string& path, const std::string& keep = {}) {
    FrameCapture& capture = rt.Get<FrameCapture>();
    capture.Request({path, kW, kH});
    window.Render(rt);
    capture.TakeResults();
    Frame f;
    int comp = 0;
    stbi_uc* data = stbi_load(path.c_str(), &f.w, &f.h, &comp, 3);
    // RIDGELINE_VIEW_SHOTS=folder keeps the pictures with the animal in view.
    if (const char* shots = std::getenv("RIDGELINE_VIEW_SHOTS"); shots && data && !keep.empty())
        std::filesystem::copy_file(path, std::filesystem::path(shots) / (keep + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(path);
    if (!data) return f;
    for (int i = 0; i < f.w * f.h; ++i)
        f.luma.push_back((0.2126f * data[i * 3] + 0.7152f * data[i * 3 + 1] + 0.0722f * data[i * 3 + 2]) /
                         255.f);
    stbi_image_free(data);
    return f;
}

// What the scope shows of the animal (the pixels `with` shows and `without` does not) against the
// ground round it (the ring of pixels out to half the animal's size again).
struct Reading {
    int pixels = 0;
    float contrast = 0;  // Weber: |animal - ground| / ground; 0 when the animal covers too little
    float animal = 0;    // mean luma of the animal
    float lit = 0;       // mean luma of its brightest quarter: the side the moon lights
    float ground = 0;    // mean luma of the ground round it
};

Reading Read(const Frame& with, const Frame& without) {
    Reading r;
    std::vector<bool> mask(with.luma.size(), false);
    std::vector<float> shown;
    int x0 = with.w, y0 = with.h, x1 = -1, y1 = -1;
    for (int y = 0; y < with.h; ++y)
        for (int x = 0; x < with.w; ++x) {
            const size_t i = static_cast<size_t>(y * with.w + x);
            if (std::abs(with.luma[i] - without.luma[i]) < 1.5f / 255) continue;
            mask[i] = true;
            shown.push_back(with.luma[i]);
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    r.pixels = static_cast<int>(shown.size());
    if (r.pixels < 40) return r;
    const int padX = (x1 - x0) / 2 + 2, padY = (y1 - y0) / 2 + 2;
    double ground = 0;
    int around = 0;
    for (int y = std::max(0, y0 - padY); y <= std::min(with.h - 1, y1 + padY); ++y)
        for (int x = std::max(0, x0 - padX); x <= std::min(with.w - 1, x1 + padX); ++x) {
            const size_t i = static_cast<size_t>(y * with.w + x);
            if (mask[i]) continue;
            ground += without.luma[i];
            ++around;
        }
    std::sort(shown.begin(), shown.end(), std::greater<>());
    const size_t quarter = shown.size() / 4;
    double animal = 0, lit = 0;
    for (size_t i = 0; i < shown.size(); ++i) (i < quarter ? lit : animal) += shown[i];
    r.animal = static_cast<float>((animal + lit) / shown.size());
    r.lit = static_cast<float>(lit / static_cast<double>(quarter));
    r.ground = static_cast<float>(ground / std::max(1, around));
    r.contrast = std::abs(r.animal - r.ground) / std::max(r.ground, 1e-3f);
    return r;
}

struct Stand {
    const LevelRecord* level;
    std::string name;
};

std::vector<Stand> NightStands() {
    std::vector<Stand> out;
    std::set<std::string> seen;
    for (auto levels : {FamilyLevels(), CareerLevels()})
        for (const LevelRecord& l : levels) {
            if (l.look != Look::Night) continue;
            // One look per stand and quarry: the same view of the same kind adds nothing.
            const std::string key =
                std::string(l.scene) + "/" + std::string(l.stand) + "/" + std::string(l.quarry);
            if (!seen.insert(key).second) continue;
            out.push_back({&l, key + " (" + std::string(l.flag) + ")"});
        }
    return out;
}

TEST(NightSight, FromEveryNightStandTheAnimalInTheScopeStandsOutFromTheGround) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run through scripts/run-tests.sh";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    WindowOptions wo;
    wo.width = kW;
    wo.height = kH;
    wo.vsync = false;
    wo.focusIsView = false;
    wo.title = "Ridgeline night sight " + std::to_string(getpid());
    std::string error;
    auto window = Window::Open(wo, error);
    ASSERT_TRUE(window) << error;
    const std::string path =
        (std::filesystem::temp_directory_path() / ("rl_night_" + std::to_string(getpid()) + ".png")).string();
    for (const Stand& stand : NightStands()) {
        SCOPED_TRACE(stand.name);
        Prefs::SetCurrent(Prefs::InMemory());
        ResetMissionState();
        Runtime rt;
        GuiSystem::Install(rt);
        rt.Get<Input>().SetScreenSize(kW, kH);
        RegisterGameScenes(rt);
        PlayerPrefs::SetInt(keys::Gun, 1);
        PlayerPrefs::SetInt(stand.level->flag, 1);
        rt.LoadScene(stand.level->scene);
        for (int i = 0; i < 20; ++i) rt.Step(1 / 30.f);
        Camera* game = Camera::main();
        ASSERT_TRUE(game);
        const Vec3 eye = game->transform().position();
        // The level's animals, nearest first; the scope looks at each in turn until one is in clear view.
        std::vector<SkinnedMeshRenderer*> animals;
        for (SkinnedMeshRenderer* s : rt.FindObjectsOfType<SkinnedMeshRenderer>())
            if (s->gameObject().activeInHierarchy() && s->visible()) animals.push_back(s);
        std::sort(animals.begin(), animals.end(), [&](auto* a, auto* b) {
            return glm::length(a->transform().position() - eye) <
                   glm::length(b->transform().position() - eye);
        });
        ASSERT_FALSE(animals.empty());
        for (Camera* c : rt.FindObjectsOfType<Camera>()) c->SetEnabled(false);
        GameObject& rig = rt.CreateObject("Scope");
        rig.transform().SetPosition(eye);
        Camera& scope = rig.AddComponent<Camera>();
        scope.fieldOfView = 8;
        scope.farClipPlane = game->farClipPlane;
        auto& goggles = rig.AddComponent<ImageEffect>("Image Effects/Night Vision");
        goggles.SetFloat("lum", 2);
        goggles.SetFloat("noiseFactor", 0);
        Reading bare, green;
        for (SkinnedMeshRenderer* a : animals) {
            rig.transform().LookAt(a->transform().position() + Vec3(0, 0.5f, 0));
            goggles.SetEnabled(false);
            const Frame with = Shoot(*window, rt, path, std::string(stand.level->flag) + "-bare");
            a->SetVisible(false);
            const Frame without = Shoot(*window, rt, path);
            a->SetVisible(true);
            bare = Read(with, without);
            if (bare.contrast == 0) continue;  // behind a tree or a rise: the next one
            goggles.SetEnabled(true);
            const Frame withGreen = Shoot(*window, rt, path, std::string(stand.level->flag) + "-goggles");
            a->SetVisible(false);
            const Frame withoutGreen = Shoot(*window, rt, path);
            a->SetVisible(true);
            green = Read(withGreen, withoutGreen);
            std::printf(
                "night stand %-34s %-12s %6.1f m  bare %.2f (animal %.3f lit %.3f ground %.3f)  goggles %.2f "
                " "
                "%d px\n",
                stand.name.c_str(), a->gameObject().name.c_str(),
                glm::length(a->transform().position() - eye), bare.contrast, bare.animal, bare.lit,
                bare.ground, green.contrast, bare.pixels);
            break;
        }
        EXPECT_GE(bare.contrast, 0.3f) << "the bare scope";
        EXPECT_GE(green.contrast, 0.3f) << "the goggles";
        // The moon lights the animal: its lit side shows brighter than the ground, not a black cut-out,
        // while the ground stays as dark as a night's.
        EXPECT_GE(bare.lit, bare.ground) << "the moonlit side of the animal";
        EXPECT_LT(bare.ground, 0.3f) << "the ground at night";
    }
}

}  // namespace
