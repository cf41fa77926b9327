// Any bytes as an input script: the parser either names a line it refuses or gives events a run can
// play, each finite, in range and in time order (a pad's values too).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "platform/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<rl::ScriptEvent> events;
    std::string error;
    if (!rl::ParseInputScript(text, events, error)) {
        if (error.empty() || error.size() > 400) __builtin_trap();
        return 0;
    }
    double last = 0;
    for (const rl::ScriptEvent& e : events) {
        if (!std::isfinite(e.at) || e.at < 0 || e.at > rl::kMaxScriptSeconds || e.at < last) __builtin_trap();
        if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) __builtin_trap();
        if (e.finger < 0 || e.finger > 1000 || e.line < 1) __builtin_trap();
        if (e.verb == rl::ScriptEvent::Verb::Pad &&
            (!std::isfinite(e.padValue) || e.padValue < -1 || e.padValue > 1 || e.padCode < 0 ||
             e.padCode > static_cast<int>(rl::PadButton::RightTrigger)))
            __builtin_trap();
        last = e.at;
    }
    return 0;
}
