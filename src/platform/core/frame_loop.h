#pragma once
// The game's frame loop. On the desktop it is a plain loop; in the browser the page's animation
// frames drive it, so the run's owner must own everything the frames use (the loop outlives the
// call that starts it there).
#include <functional>

namespace rl {

// Calls `frame` until it returns false, then `finish`, whose result is the run's exit code. Frames
// come at most `perSecond()` times a second, asked before each one so a new choice holds at once
// (0: as often as the display refreshes; on the desktop, where nothing waits for a display, as
// fast as the frames run). On the desktop this returns the exit code; in the browser it returns 0
// at once and the page runs the frames, with queued background work in each refresh's spare time.
int RunFrames(std::function<bool()> frame, std::function<int()> finish, std::function<double()> perSecond);

}  // namespace rl
