#pragma once
// Which of the display's refreshes show a frame of the game, for a cap on frames a second. The
// browser's animation frames and a window's vsync come at the display's rate, the headless clock
// at its own: a cap of 30 on a 60 Hz display shows every other refresh, and on a 90 Hz one two of
// every three, so frames come 30 a second on average whatever the display.
namespace rl {

class FramePacer {
public:
    // Whether a refresh at `now` (seconds on one steady clock) shows a frame when frames should come
    // at most `perSecond` times a second (0 or less: at every refresh).
    bool Due(double now, double perSecond);
    // The soonest moment the next frame may show, for a loop with no display to wait for.
    double next() const { return next_; }

private:
    double interval_ = 0;
    double next_ = 0;
    double last_ = 0;
    bool started_ = false;
};

}  // namespace rl
