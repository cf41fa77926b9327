#pragma once
// Work kept out of the frames that are shown, done in steps: on a worker thread where the platform
// has threads; in the browser, which has none here, a step at a time between frames while the frame's
// spare time lasts.
#include <functional>
#include <memory>

namespace rl {

class BackgroundWork {
public:
    // `step` does one piece of the work and says whether any is left.
    explicit BackgroundWork(std::function<bool()> step);
    // Stops after the step in hand.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // For a frame loop without threads: runs queued steps until `seconds` have passed (at least one
    // step when any is left). Does nothing where the work has a thread of its own.
    static void RunSteps(double seconds);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace rl
