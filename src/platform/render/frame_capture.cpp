/*
 * Holds capture requests and their outcomes in two lists that are emptied as they are taken; with
 * no window available, a request becomes a failed result at once.
 */
#include "platform/render/frame_capture.h"

#include <utility>

namespace rl {

void FrameCapture::Request(CaptureRequest request) {
    if (!available_) {
        results_.push_back({request.path, false, "saving pictures needs the game's window"});
        return;
    }
    requests_.push_back(std::move(request));
}

std::vector<CaptureResult> FrameCapture::TakeResults() {
    return std::exchange(results_, {});
}

std::vector<CaptureRequest> FrameCapture::TakeRequests() {
    return std::exchange(requests_, {});
}

}  // namespace rl
