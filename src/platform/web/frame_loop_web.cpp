// The browser's frame loop: the page's animation frames call one frame each, then queued background
// work runs in what is left of the frame.
#include <emscripten.h>

#include <memory>

#include "platform/core/background_work.h"
#include "platform/core/frame_loop.h"
#include "platform/core/frame_pacer.h"

namespace rl {

namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<int()> finish;
    std::function<double()> perSecond;
    FramePacer pacer;
};

std::unique_ptr<Loop>& TheLoop() {
    static std::unique_ptr<Loop> loop;
    return loop;
}

// Background work may use the frame's spare time up to this: a 60 Hz frame is 16.7 ms.
constexpr double kWorkSeconds = 0.006;

void Tick() {
    Loop& loop = *TheLoop();
    // A refresh the frame cap passes over is all spare time.
    if (!loop.pacer.Due(emscripten_get_now() / 1000, loop.perSecond())) {
        BackgroundWork::RunSteps(kWorkSeconds);
        return;
    }
    if (loop.frame()) {
        BackgroundWork::RunSteps(kWorkSeconds);
        return;
    }
    emscripten_cancel_main_loop();
    const int code = loop.finish();
    EM_ASM(
        {
            if (Module.ridgelineEnded) Module.ridgelineEnded($0);
        },
        code);
}

}  // namespace

int RunFrames(std::function<bool()> frame, std::function<int()> finish, std::function<double()> perSecond) {
    TheLoop() = std::make_unique<Loop>(Loop{std::move(frame), std::move(finish), std::move(perSecond), {}});
    // 0 frames a second: the browser's animation frames set the pace (the display's refresh).
    emscripten_set_main_loop(Tick, 0, false);
    return 0;
}

}  // namespace rl
