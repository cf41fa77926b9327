#include "platform/core/frame_pacer.h"

#include <algorithm>

namespace rl {

namespace {
// A refresh this early still counts as on time: the display's refreshes jitter, and one that
// comes a hair before the due moment must not wait a whole refresh more.
double Slack(double interval) {
    return std::min(interval / 4, 0.004);
}
}  // namespace

bool FramePacer::Due(double now, double perSecond) {
    const double interval = perSecond > 0 ? 1 / perSecond : 0;
    if (!started_) {
        started_ = true;
        interval_ = interval;
        next_ = now;
    } else if (interval != interval_) {
        // A new cap counts from the frame last shown, not from the old cap's next moment.
        interval_ = interval;
        next_ = last_ + interval;
    }
    if (now < next_ - Slack(interval)) return false;
    last_ = now;
    // Due moments follow each other by the interval, so an early refresh does not make the next
    // frame early too; after a stall (a scene loading) the count starts again from now.
    next_ += interval;
    if (next_ < now) next_ = now + interval;
    return true;
}

}  // namespace rl
