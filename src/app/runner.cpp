#include "app/runner.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>

#include "animals/animal_dump.h"
#include "app/autoplay.h"
#include "app/checked_text.h"
#include "app/input_script.h"
#include "app/state_json.h"
#include "content/kit/paint.h"
#include "content/scenes.h"
#include "content/sounds/sounds.h"
#include "levels/level_setup.h"
#include "mission/mission_dump.h"
#include "platform/audio/audio.h"
#include "platform/core/background_work.h"
#include "platform/core/frame_loop.h"
#include "platform/core/frame_pacer.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/render/window.h"
#include "platform/services/device.h"
#include "platform/services/host_page.h"
#include "platform/store/prefs.h"
#include "shooting/shooting_dump.h"
#include "state/display_settings.h"
#include "state/language_choice.h"
#include "state/level_start.h"
#include "state/scene_catalogue.h"
#include "state/starting_cash.h"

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

// One run of the game: everything its frames use, owned in one place because in the browser the
// frames go on after RunGame has returned.
class Session {
public:
    explicit Session(const Options& options) : o(options) {}

    // 0 when the run can start, else the exit code.
    int Start() {
        launched = Clock::now();
        if (!o.inputFile.empty()) {
            std::string text, error;
            if (!ReadInputScript(o.inputFile, text, error)) return Fail(error);
            std::vector<ScriptEvent> events;
            if (!ParseInputScript(text, events, error))
                return Fail(QuoteForError(o.inputFile) + ": " + error);
            script.emplace(std::move(events));
        }

        // In a window the sounds are made ahead, off the shown frames, while the window opens and the
        // menu is built; at the end of the run that stops after the sound in hand. A headless run
        // shows no frames and makes each sound when it is first asked for.
        if (!o.headless) soundsAhead.emplace(content::MakeNextSoundAhead);
        // Nor does it show a picture: the menus' and the HUD's are left unpainted.
        content::paint::SkipPainting(o.headless);
        Random::Seed(o.seed);
        rt = std::make_unique<Runtime>();
        RegisterGameScenes(*rt);
        RegisterMissionDump();
        RegisterShootingDump();
        RegisterAnimalDump();
        RegisterLevelDump();
        if (rt->SceneIndex(o.scene) < 0)
            return Fail("there is no scene " + QuoteForError(o.scene) +
                        "; the scenes are: " + SceneList(*rt));

        Input& input = rt->Get<Input>();
        input.SetScreenSize(o.width, o.height);
        input.SetSafeInsets(static_cast<float>(o.safeArea[0]), static_cast<float>(o.safeArea[1]),
                            static_cast<float>(o.safeArea[2]), static_cast<float>(o.safeArea[3]));
        GuiSystem::Install(*rt);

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

        InstallAudio(*rt, window != nullptr);
        Prefs::SetCurrent(Prefs::Open(o.prefsPath.empty() ? Prefs::DefaultPath() : o.prefsPath));
        // A first start writes its defaults (the stake, music and effects on, the first scene's own)
        // in one commit, before the first frame shows.
        std::optional<Prefs::Batch> firstWrites(std::in_place);
        WriteStartingCash();
        // A headless run is the same everywhere, so only a window asks the system for its language.
        std::vector<std::string> locales;
        if (!o.language.empty())
            locales = {o.language};
        else if (!o.headless)
            locales = Device::SystemLocales();
        ApplyLanguageChoice(locales);
        // A map named on the command line plays its first level: with no level chosen it would hold
        // no animals to hunt and no target.
        if (scenes::IsMapScene(o.scene)) StartFirstLevelOn(o.scene);
        rt->LoadScene(o.scene);
        firstWrites.reset();
        if (o.autoplay) autoplay.emplace(*rt);
        if (!o.frameLog.empty()) {
            frameLog.open(o.frameLog);
            if (!frameLog) return Fail("cannot write the frame log " + QuoteForError(o.frameLog));
        }
        screenshots = o.screenshots;
        HostPage::SetStateSource([this] { return StateJson(*rt); });
        last = Clock::now();
        return 0;
    }

    // One frame; false once the run is over.
    bool Frame() {
        if (o.frames >= 0 && frame >= o.frames) return false;
        if (o.seconds >= 0 && runTime >= o.seconds - 1e-9) return false;
        Input& input = rt->Get<Input>();

        double dt = o.dt;
        if (!window && o.refresh > 0) {
            // The headless clock as a screen's: a refresh every 1/refresh s, a frame at those the
            // frame-rate cap lets through, moving the game by the time since the last frame.
            ++refreshes;
            const double now = static_cast<double>(refreshes) / o.refresh;
            if (!headlessPacer.Due(now, FramesPerSecond())) return true;
            dt = now - runTime;
        }
        if (window) {
            if (!window->PumpEvents(input)) return false;
            const auto now = Clock::now();
            dt = std::min(0.1, std::chrono::duration<double>(now - last).count());
            last = now;
            // Time spent out of view is nobody's frame: a page the browser stopped drawing while
            // hidden would otherwise move the hunt on by the longest frame before it pauses.
            if (frame == 0 || input.viewChangeHeard()) dt = 1.0 / 60.0;
        }
        bool quit = false;
        if (script)
            for (const ScriptEvent& e : script->Feed(runTime, input)) {
                if (e.verb == ScriptEvent::Verb::Quit)
                    quit = true;
                else if (e.verb == ScriptEvent::Verb::Dump)
                    Dump(e.text);
                else if (e.verb == ScriptEvent::Verb::Screenshot)
                    screenshots.emplace_back(runTime, e.text);
            }
        if (quit) return false;

        if (autoplay && !rt->held()) autoplay->BeforeFrame(*rt, input);  // a replay plays over a held hunt
        rt->Step(static_cast<float>(dt));
        if (window)
            window->SetRenderScale(
                static_cast<float>(DisplaySettings::RenderScalePercent(input.pixelDensity())) / 100.f);
        runTime += dt;
        // Changes a full disk refused are tried again now and then, not only with the next change:
        // a phone may end the game without the exit that would land them.
        // So is the moment the game goes out of view: a phone may end an app it sent away.
        if (runTime >= nextSaveRetry || input.leftView()) {
            if (Prefs::Current().pendingWrites() > 0) Prefs::Current().Flush();
            nextSaveRetry = runTime + kSaveRetrySeconds;
        }
        if (window) window->Render(*rt);
        if (frameLog)
            frameLog << std::chrono::duration<double, std::milli>(Clock::now() - launched).count() << ' '
                     << rt->activeSceneName() << '\n';
        for (auto it = screenshots.begin(); it != screenshots.end();) {
            if (it->first <= runTime + 1e-9) {
                Screenshot(it->second);
                it = screenshots.erase(it);
            } else {
                ++it;
            }
        }
        ++frame;
        return !Device::quitRequested();
    }

    int Finish() {
        HostPage::SetStateSource(nullptr);
        if (!o.dumpState.empty()) {
            std::string error;
            if (!WriteStateJson(*rt, o.dumpState, error)) return Fail(error);
        }
        // Closing the store lands whatever a full disk held back earlier (or says what is lost).
        Prefs::SetCurrent(nullptr);
        return 0;
    }

    // The cap on frames a second for the loop that shows them (0: every refresh of the display).
    double WindowFramesPerSecond() const {
        if (!window) return 0;  // a headless run goes as fast as it can, or paces its own clock
        if (const int cap = FramesPerSecond(); cap > 0) return cap;
        // As many as the display shows: where nothing waits for the display (a virtual one has no
        // vsync) that is its refresh rate, unless the run asked not to wait at all.
        return window->vsync() || !o.vsync ? 0 : window->refreshRate();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr double kSaveRetrySeconds = 5;

    int FramesPerSecond() const {
        const Input& input = rt->Get<Input>();
        return DisplaySettings::FramesPerSecond({.hunt = scenes::IsMapScene(rt->activeSceneName()),
                                                 .touching = input.touchCount() > 0,
                                                 .inView = input.inView()});
    }

    void Dump(const std::string& path) {
        std::string error;
        if (!WriteStateJson(*rt, path, error)) Log::Error("{}", error);
    }

    void Screenshot(const std::string& path) {
        if (!window) {
            Log::Warn("no screenshot '{}': a headless run draws no frames", path);
            return;
        }
        std::string error;
        if (!window->SaveScreenshot(path, error)) Log::Error("{}", error);
    }

    const Options o;
    Clock::time_point launched, last;
    std::optional<ScriptPlayer> script;
    std::optional<BackgroundWork> soundsAhead;
    std::unique_ptr<Runtime> rt;
    std::unique_ptr<Window> window;
    std::optional<Autoplay> autoplay;
    std::ofstream frameLog;
    std::vector<std::pair<double, std::string>> screenshots;
    double runTime = 0;
    double nextSaveRetry = kSaveRetrySeconds;
    long frame = 0;
    long refreshes = 0;  // of a headless run with --refresh
    FramePacer headlessPacer;
};

}  // namespace

int RunGame(const Options& o) {
    auto session = std::make_shared<Session>(o);
    if (const int code = session->Start(); code != 0) return code;
    return RunFrames([session] { return session->Frame(); }, [session] { return session->Finish(); },
                     [session] { return session->WindowFramesPerSecond(); });
}

}  // namespace rl
