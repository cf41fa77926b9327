#pragma once
// The game's frame loop. On the desktop it is a plain loop; in the browser the page's animation
// frames drive it, so the run's owner must own everything the frames use (the loop outlives the
// call that starts it there).
#include <functional>

namespace rl {

// Calls `frame` until it returns false, then `finish`, whose result is the run's exit code. With
// `holdSixty`, frames come no faster than about 60 a second (a display without vsync would spin).
// On the desktop this returns the exit code; in the browser it returns 0 at once and the page runs
// the frames, each followed by queued background work in the frame's spare time.
int RunFrames(std::function<bool()> frame, std::function<int()> finish, bool holdSixty);

}  // namespace rl
