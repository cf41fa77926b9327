#pragma once
// Pictures of the scene's cameras drawn off screen, without the GUI, at a size of their own and
// written as new PNG files. Only a window can draw them: it serves the requests after it has drawn
// the frame they were made in. A headless run has no window and says so.
#include <string>
#include <vector>

#include "platform/core/service.h"

namespace rl {

struct CaptureRequest {
    std::string path;  // a new file: an existing one is never replaced
    int width = 0, height = 0;
};

struct CaptureResult {
    std::string path;
    bool ok = false;
    std::string error;  // why not, in words for the player
};

class FrameCapture : public Service {
public:
    // Whether a window serves requests (it says so each frame it draws).
    bool available() const { return available_; }
    // The picture the cameras make of this frame.
    void Request(CaptureRequest request);
    // What was done with the requests served since the last call.
    std::vector<CaptureResult> TakeResults();
    size_t pending() const { return requests_.size(); }
    // Drops the requests not yet served and the results not yet taken.
    void Cancel() {
        requests_.clear();
        results_.clear();
    }

    // ---- the window's side ----
    void SetAvailable(bool on) { available_ = on; }
    std::vector<CaptureRequest> TakeRequests();
    void Report(CaptureResult result) { results_.push_back(std::move(result)); }

    bool servesHeldFrames() const override { return true; }

private:
    bool available_ = false;
    std::vector<CaptureRequest> requests_;
    std::vector<CaptureResult> results_;
};

}  // namespace rl
