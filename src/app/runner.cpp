#include "app/runner.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "animals/animal_dump.h"
#include "app/autoplay.h"
#include "app/checked_text.h"
#include "app/input_script.h"
#include "app/state_json.h"
#include "content/scenes.h"
#include "content/sounds/sounds.h"
#include "levels/level_setup.h"
#include "mission/mission_dump.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/gui_system.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/window.h"
#include "shooting/shooting_dump.h"
#include "state/level_start.h"
#include "state/scene_catalogue.h"

namespace rl {

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "ridgeline: %s\n", message.c_str());
    return 2;
}

std::string SceneList(const Runtime& rt) {
    std::string names;
    for (int i = 0; i < rt.sceneCount(); ++i) names += (i ? ", " : "") + rt.SceneName(i);
    return names;
}

}  // namespace

int RunGame(const Options& o) {
    using Clock = std::chrono::steady_clock;
    const auto launched = Clock::now();
    std::optional<ScriptPlayer> script;
    if (!o.inputFile.empty()) {
        std::string text, error;
        if (!ReadInputScript(o.inputFile, text, error)) return Fail(error);
        std::vector<ScriptEvent> events;
        if (!ParseInputScript(text, events, error)) return Fail(QuoteForError(o.inputFile) + ": " + error);
        script.emplace(std::move(events));
    }

    // In a window the sounds are made on a worker while the window opens and the menu is built, so no
    // shown frame waits for them; at the end of the run it stops after the sound in hand. A headless
    // run shows no frames and makes each sound when it is first asked for.
    std::jthread soundsAhead;
    if (!o.headless) soundsAhead = std::jthread([](std::stop_token stop) { content::MakeSoundsAhead(stop); });
    Random::Seed(o.seed);
    Runtime rt;
    RegisterGameScenes(rt);
    RegisterMissionDump();
    RegisterShootingDump();
    RegisterAnimalDump();
    RegisterLevelDump();
    if (rt.SceneIndex(o.scene) < 0)
        return Fail("there is no scene " + QuoteForError(o.scene) + "; the scenes are: " + SceneList(rt));

    Input& input = rt.Get<Input>();
    input.SetScreenSize(o.width, o.height);
    GuiSystem::Install(rt);

    std::unique_ptr<Window> window;
    if (!o.headless) {
        WindowOptions wo;
        wo.width = o.width;
        wo.height = o.height;
        wo.fullscreen = o.fullscreen;
        wo.vsync = o.vsync;
        std::string error;
        window = Window::Open(wo, error);
        if (!window) return Fail(error + " (use --headless to run without a window)");
        input.SetScreenSize(window->width(), window->height());
        Device::SetLaunchEnabled(true);
    }

    InstallAudio(rt, window != nullptr);
    Prefs::SetCurrent(Prefs::Open(o.prefsPath.empty() ? Prefs::DefaultPath() : o.prefsPath));
    // A map named on the command line plays its first level: with no level chosen it would hold no
    // animals to hunt and no target.
    if (scenes::IsMapScene(o.scene)) StartFirstLevelOn(o.scene);
    rt.LoadScene(o.scene);
    std::optional<Autoplay> autoplay;
    if (o.autoplay) autoplay.emplace(rt);
    std::ofstream frameLog;
    if (!o.frameLog.empty()) {
        frameLog.open(o.frameLog);
        if (!frameLog) return Fail("cannot write the frame log " + QuoteForError(o.frameLog));
    }

    auto screenshots = o.screenshots;
    auto dump = [&](const std::string& path) {
        std::string error;
        if (!WriteStateJson(rt, path, error)) Log::Error("{}", error);
    };
    auto screenshot = [&](const std::string& path) {
        if (!window) {
            Log::Warn("no screenshot '{}': a headless run draws no frames", path);
            return;
        }
        std::string error;
        if (!window->SaveScreenshot(path, error)) Log::Error("{}", error);
    };

    const auto start = Clock::now();
    auto last = start;
    double runTime = 0;
    constexpr double kSaveRetrySeconds = 5;
    double nextSaveRetry = kSaveRetrySeconds;
    bool quit = false;
    for (long frame = 0; !quit; ++frame) {
        if (o.frames >= 0 && frame >= o.frames) break;
        if (o.seconds >= 0 && runTime >= o.seconds - 1e-9) break;

        double dt = o.dt;
        if (window) {
            if (!window->PumpEvents(input)) break;
            const auto now = Clock::now();
            dt = std::min(0.1, std::chrono::duration<double>(now - last).count());
            last = now;
            if (frame == 0) dt = 1.0 / 60.0;
        }
        if (script)
            for (const ScriptEvent& e : script->Feed(runTime, input)) {
                if (e.verb == ScriptEvent::Verb::Quit)
                    quit = true;
                else if (e.verb == ScriptEvent::Verb::Dump)
                    dump(e.text);
                else if (e.verb == ScriptEvent::Verb::Screenshot)
                    screenshots.emplace_back(runTime, e.text);
            }
        if (quit) break;

        if (autoplay && !rt.held()) autoplay->BeforeFrame(rt, input);  // a replay plays over a held hunt
        rt.Step(static_cast<float>(dt));
        runTime += dt;
        // Changes a full disk refused are tried again now and then, not only with the next change:
        // a phone may end the game without the exit that would land them.
        if (runTime >= nextSaveRetry) {
            if (Prefs::Current().pendingWrites() > 0) Prefs::Current().Flush();
            nextSaveRetry = runTime + kSaveRetrySeconds;
        }
        if (Device::quitRequested()) quit = true;
        if (window) window->Render(rt);
        if (frameLog)
            frameLog << std::chrono::duration<double, std::milli>(Clock::now() - launched).count() << ' '
                     << rt.activeSceneName() << '\n';
        for (auto it = screenshots.begin(); it != screenshots.end();) {
            if (it->first <= runTime + 1e-9) {
                screenshot(it->second);
                it = screenshots.erase(it);
            } else {
                ++it;
            }
        }
        if (window && o.vsync) {
            // Under a display without vsync, hold the frame rate near 60 instead of spinning.
            const auto next = last + std::chrono::microseconds(16600);
            if (Clock::now() < next) std::this_thread::sleep_until(next);
        }
    }
    if (!o.dumpState.empty()) {
        std::string error;
        if (!WriteStateJson(rt, o.dumpState, error)) return Fail(error);
    }
    // Closing the store lands whatever a full disk held back earlier (or says what is lost).
    Prefs::SetCurrent(nullptr);
    return 0;
}

}  // namespace rl
