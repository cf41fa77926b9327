// Background work without threads: the frame loop runs queued steps between frames.
#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/core/background_work.h"

namespace rl {

struct BackgroundWork::Impl {
    std::function<bool()> step;
    bool done = false;
};

namespace {
// Pointers in order of creation, not owned: each BackgroundWork adds its own and takes it out when
// destroyed.
std::vector<BackgroundWork::Impl*>& Queue() {
    static std::vector<BackgroundWork::Impl*> queue;
    return queue;
}
}  // namespace

BackgroundWork::BackgroundWork(std::function<bool()> step) : impl_(std::make_unique<Impl>()) {
    impl_->step = std::move(step);
    Queue().push_back(impl_.get());
}

BackgroundWork::~BackgroundWork() {
    std::erase(Queue(), impl_.get());
}

void BackgroundWork::RunSteps(double seconds) {
    const double until = emscripten_get_now() + seconds * 1000;
    bool first = true;
    for (Impl* work : Queue()) {
        // The clock is read between steps, so a long step overruns the budget. `first` lets one
        // step run even when `seconds` is 0, so work still advances.
        while (!work->done && (first || emscripten_get_now() < until)) {
            first = false;
            work->done = !work->step();
        }
    }
}

}  // namespace rl
