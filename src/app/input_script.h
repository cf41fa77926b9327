#pragma once
// Scripted input for headless runs and tests: one event a line, `#` starts a comment.
//   <seconds> down <id> <x> <y> | move <id> <x> <y> | up <id> | tap <x> <y> | key <name>
//   <seconds> pad connect | pad disconnect | pad press <button> | pad down <button> | pad up <button>
//   <seconds> pad axis <axis> <value>
//   <seconds> hide | show      (the game goes out of view: another app, a call; and comes back)
//   <seconds> screenshot <path> | dump <path> | quit
// Seconds count unscaled run time from the start; x, y are window pixels from the top-left corner.
// The pad verbs drive one gamepad: it must be connected first; `press` lifts on the next frame (a
// trigger's press is a full pull); sticks take -1..1 (y down), triggers 0..1.
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace rl {

class Input;

struct ScriptEvent {
    enum class Verb { Down, Move, Up, Tap, Key, Pad, Hide, Show, Screenshot, Dump, Quit };
    enum class PadAction { Connect, Disconnect, Press, Down, Up, Axis };
    double at = 0;
    Verb verb = Verb::Quit;
    int finger = 0;
    Vec2 position{0};
    std::string text;  // key name or path
    PadAction padAction = PadAction::Connect;
    int padCode = 0;  // the pad button or axis
    float padValue = 0;
    int line = 0;
};

// Limits on a script: times within a run's longest, points within reach of any screen, and a size
// that is read whole in a moment.
inline constexpr double kMaxScriptSeconds = 1e6;
inline constexpr double kMaxScriptPixels = 100000;
inline constexpr size_t kMaxScriptBytes = 16u << 20;
inline constexpr size_t kMaxScriptLineBytes = 4096;

// Reads a script file: only a regular file, and at most kMaxScriptBytes of it. False with `error`.
bool ReadInputScript(const std::string& path, std::string& text, std::string& error);
// False with `error` naming the line and what is wrong with it.
bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);

// Plays a parsed script into the game's input as run time passes.
class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptEvent> events);
    // Feeds every input event due at `now` (and the lifts of last frame's taps and keys); returns the
    // due screenshot, dump and quit events for the runner to carry out.
    std::vector<ScriptEvent> Feed(double now, Input& input);
    bool finished() const { return next_ >= events_.size() && releases_.empty(); }

private:
    static void FeedPad(const ScriptEvent& e, Input& input);
    static void ReleasePad(const ScriptEvent& e, Input& input);
    std::vector<ScriptEvent> events_;
    size_t next_ = 0;
    std::vector<ScriptEvent> releases_;  // lifted on the next frame
};

}  // namespace rl
