#include <thread>

#include "platform/core/background_work.h"

namespace rl {

struct BackgroundWork::Impl {
    std::jthread worker;
};

BackgroundWork::BackgroundWork(std::function<bool()> step) : impl_(std::make_unique<Impl>()) {
    impl_->worker = std::jthread([step = std::move(step)](std::stop_token stop) {
        while (!stop.stop_requested() && step()) {
        }
    });
}

BackgroundWork::~BackgroundWork() = default;  // the jthread asks its worker to stop and joins it

void BackgroundWork::RunSteps(double) {}

}  // namespace rl
