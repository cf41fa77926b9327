#include <chrono>
#include <thread>

#include "platform/core/frame_loop.h"

namespace rl {

int RunFrames(std::function<bool()> frame, std::function<int()> finish, bool holdSixty) {
    using Clock = std::chrono::steady_clock;
    for (;;) {
        const auto began = Clock::now();
        if (!frame()) break;
        if (holdSixty) std::this_thread::sleep_until(began + std::chrono::microseconds(16600));
    }
    return finish();
}

}  // namespace rl
