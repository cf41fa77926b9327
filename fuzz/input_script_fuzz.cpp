// Any bytes as an input script: the parser either names a line it refuses or gives events a run can
// play, each finite, in time order and within its own kind's range (a finger's point within reach
// of any screen, a pad button among the pad's buttons, an axis among its axes, a trigger 0..1 and a
// stick -1..1). What it accepts then plays through the script player into the input layer, frame
// by frame, as a run feeds it: every touch, stick and trigger the game then reads is in range too.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "platform/input/input.h"

namespace {

using rl::ScriptEvent;

bool InRange(double v, double lo, double hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

bool IsTrigger(int axis) {
    return axis == static_cast<int>(rl::PadAxis::LeftTrigger) ||
           axis == static_cast<int>(rl::PadAxis::RightTrigger);
}

// The event is what its kind allows, and nothing of another kind's range.
bool Sound(const ScriptEvent& e) {
    if (!InRange(e.at, 0, rl::kMaxScriptSeconds) || e.line < 1) return false;
    const bool point = InRange(e.position.x, -rl::kMaxScriptPixels, rl::kMaxScriptPixels) &&
                       InRange(e.position.y, -rl::kMaxScriptPixels, rl::kMaxScriptPixels);
    const bool finger = e.finger >= 0 && e.finger <= 1000;
    switch (e.verb) {
        case ScriptEvent::Verb::Down:
        case ScriptEvent::Verb::Move:
            return finger && point;
        case ScriptEvent::Verb::Up:
            return finger;
        case ScriptEvent::Verb::Tap:
            return point;
        case ScriptEvent::Verb::Key:
        case ScriptEvent::Verb::Screenshot:
        case ScriptEvent::Verb::Dump:
            return !e.text.empty() && e.text.size() <= rl::kMaxScriptLineBytes;
        case ScriptEvent::Verb::Hide:
        case ScriptEvent::Verb::Show:
        case ScriptEvent::Verb::Quit:
            return true;
        case ScriptEvent::Verb::Pad:
            switch (e.padAction) {
                case ScriptEvent::PadAction::Connect:
                case ScriptEvent::PadAction::Disconnect:
                    return true;
                case ScriptEvent::PadAction::Press:
                case ScriptEvent::PadAction::Down:
                case ScriptEvent::PadAction::Up:
                    return e.padCode >= 0 && e.padCode < static_cast<int>(rl::PadButton::Count);
                case ScriptEvent::PadAction::Axis:
                    return e.padCode >= 0 && e.padCode < static_cast<int>(rl::PadAxis::Count) &&
                           InRange(e.padValue, IsTrigger(e.padCode) ? 0 : -1, 1);
            }
    }
    return false;
}

// What the game reads of the input after a frame's events.
bool ReadsSound(const rl::Input& input) {
    for (int i = 0; i < input.touchCount(); ++i) {
        const rl::Touch& t = input.GetTouch(i);
        if (!std::isfinite(t.position.x) || !std::isfinite(t.position.y) ||
            !std::isfinite(t.deltaPosition.x) || !std::isfinite(t.deltaPosition.y))
            return false;
    }
    const rl::Vec2 left = input.padLeftStick(), right = input.padRightStick();
    for (const float v : {left.x, left.y, right.x, right.y})
        if (!InRange(v, -1.0001, 1.0001)) return false;
    for (const float v : {input.padLeftTrigger(), input.padRightTrigger()})
        if (!InRange(v, 0, 1.0001)) return false;
    return input.padCount() >= 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptEvent> events;
    std::string error;
    if (!rl::ParseInputScript(text, events, error)) {
        if (error.empty() || error.size() > 400) __builtin_trap();
        return 0;
    }
    double last = 0;
    for (const ScriptEvent& e : events) {
        if (!Sound(e) || e.at < last) __builtin_trap();
        last = e.at;
    }

    // Played as a run plays it: a frame at each event's time (and one after, for the lifts).
    rl::Input input;
    input.SetScreenSize(1280, 720);
    rl::ScriptPlayer player(events);
    size_t frames = 0;
    for (size_t i = 0; i <= events.size() && frames < 4096; ++i, ++frames) {
        const double now = i < events.size() ? events[i].at : last + 1;
        input.BeginFrame();
        for (const ScriptEvent& due : player.Feed(now, input))
            if (due.verb != ScriptEvent::Verb::Screenshot && due.verb != ScriptEvent::Verb::Dump &&
                due.verb != ScriptEvent::Verb::Quit)
                __builtin_trap();  // only the runner's own events come back
        if (!ReadsSound(input)) __builtin_trap();
    }
    input.BeginFrame();
    player.Feed(last + 2, input);
    if (!ReadsSound(input)) __builtin_trap();
    return 0;
}
