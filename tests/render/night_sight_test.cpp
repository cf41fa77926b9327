// Hunting at night: through the scope from each night level's stand, the animal the hunter looks at
// stands out from the ground round it, with the bare scope and with the goggles.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
Frame Shoot(Window& window, Runtime& rt, const std::string& path) {
    FrameCapture& capture = rt.Get<FrameCapture>();
    capture.Request({path, kW, kH});
    window.Render(rt);
    capture.TakeResults();
    Frame f;
    int comp = 0;
    stbi_uc* data = stbi_load(path.c_str(), &f.w, &f.h, &comp, 3);
    std::filesystem::remove(path);
    if (!data) return f;
    for (int i = 0; i < f.w * f.h; ++i)
        f.luma.push_back((0.2126f * data[i * 3] + 0.7152f * data[i * 3 + 1] + 0.0722f * data[i * 3 + 2]) /
                         255.f);
    stbi_image_free(data);
    return f;
}

// Weber contrast of what `with` shows and `without` does not (the animal) against the ground round
// it (the ring of pixels out to half the animal's size again); 0 when the animal covers too little.
float Contrast(const Frame& with, const Frame& without, int& pixels, float* animalLuma = nullptr,
               float* groundLuma = nullptr) {
    std::vector<bool> mask(with.luma.size(), false);
    int x0 = with.w, y0 = with.h, x1 = -1, y1 = -1;
    pixels = 0;
    double animal = 0;
    for (int y = 0; y < with.h; ++y)
        for (int x = 0; x < with.w; ++x) {
            const size_t i = static_cast<size_t>(y * with.w + x);
            if (std::abs(with.luma[i] - without.luma[i]) < 1.5f / 255) continue;
            mask[i] = true;
            ++pixels;
            animal += with.luma[i];
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    if (pixels < 40) return 0;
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
    const double la = animal / pixels, lg = ground / std::max(1, around);
    if (animalLuma) *animalLuma = static_cast<float>(la);
    if (groundLuma) *groundLuma = static_cast<float>(lg);
    return static_cast<float>(std::abs(la - lg) / std::max(lg, 1e-3));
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
        float bare = 0, green = 0;
        int pixels = 0;
        for (SkinnedMeshRenderer* a : animals) {
            rig.transform().LookAt(a->transform().position() + Vec3(0, 0.5f, 0));
            goggles.SetEnabled(false);
            const Frame with = Shoot(*window, rt, path);
            a->SetVisible(false);
            const Frame without = Shoot(*window, rt, path);
            a->SetVisible(true);
            float la = 0, lg = 0;
            bare = Contrast(with, without, pixels, &la, &lg);
            if (bare == 0) continue;  // behind a tree or a rise: the next one
            goggles.SetEnabled(true);
            const Frame withGreen = Shoot(*window, rt, path);
            a->SetVisible(false);
            const Frame withoutGreen = Shoot(*window, rt, path);
            a->SetVisible(true);
            int greenPixels = 0;
            green = Contrast(withGreen, withoutGreen, greenPixels);
            std::printf(
                "night stand %-34s %-14s %6.1f m  bare %.2f (animal %.3f ground %.3f)  goggles %.2f  %d px\n",
                stand.name.c_str(), a->gameObject().name.c_str(),
                glm::length(a->transform().position() - eye), bare, la, lg, green, pixels);
            break;
        }
        EXPECT_GE(bare, 0.3f) << "the bare scope";
        EXPECT_GE(green, 0.3f) << "the goggles";
    }
}

}  // namespace
