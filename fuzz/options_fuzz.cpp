// Any command line (arguments split at NUL bytes): refused with a short message, or options that
// make a run that ends.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"ridgeline"};
    // The first argument exists before any byte is read, so empty input still gives one empty
    // argument. The bytes a, 0, b become two arguments, a and b.
    args.emplace_back();
    for (size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    // Filled once args is complete: adding to args could move the strings and leave these pointers
    // dangling.
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    rl::Options o;
    std::string error;
    if (!rl::ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error)) {
        if (error.empty() || error.size() > 400) __builtin_trap();
        return 0;
    }
    // Written as not inside the range rather than outside it, so that NaN, which fails both
    // comparisons, traps too.
    if (o.seconds != -1 && !(o.seconds >= 0 && o.seconds <= rl::kMaxRunSeconds)) __builtin_trap();
    if (!(o.dt >= rl::kMinFrameTime && o.dt <= rl::kMaxFrameTime)) __builtin_trap();
    if (o.frames < -1 || o.frames > rl::kMaxFrames) __builtin_trap();
    for (const auto& [at, path] : o.screenshots)
        if (!(at >= 0 && at <= rl::kMaxRunSeconds) || path.empty()) __builtin_trap();
    if (o.width < 64 || o.height < 64 || o.width > 16384 || o.height > 16384) __builtin_trap();
    return 0;
}
