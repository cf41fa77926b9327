/*
 * Runs the whole game loop on the calling thread, sleeping between the moments the pacer allows,
 * and returns the exit code.
 */
#include <chrono>
#include <thread>

#include "platform/core/frame_loop.h"
#include "platform/core/frame_pacer.h"

namespace rl {

int RunFrames(std::function<bool()> frame, std::function<int()> finish, std::function<double()> perSecond) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto now = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    FramePacer pacer;
    for (;;) {
        const double at = now();
        if (!pacer.Due(at, perSecond())) {
            // A refusal means next() is still ahead, so this duration is positive.
            std::this_thread::sleep_for(std::chrono::duration<double>(pacer.next() - at));
            continue;
        }
        if (!frame()) break;
    }
    return finish();
}

}  // namespace rl
