#pragma once
// The `ridgeline` command line.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rl {

struct Options {
    bool help = false;
    bool headless = false;
    bool bench = false;
    bool autoplay = false;
    std::string scene = "Newmenu";
    std::string prefsPath;  // empty: the user's data folder
    std::string language;   // stands for the system's language; empty: the system's own
    uint64_t seed = 1;
    bool seedGiven = false;
    long frames = -1;     // stop after this many frames (-1: no limit)
    double seconds = -1;  // stop after this much unscaled run time (-1: no limit)
    std::string inputFile;
    std::string dumpState;
    std::string frameLog;  // one line a frame: when it was shown and in which scene
    int width = 1280, height = 720;
    std::array<int, 4> safeArea{};  // left, top, right, bottom insets in pixels
    double dt = 1.0 / 60.0;         // headless frame time
    double refresh = 0;             // headless: the display's refreshes a second, 0 = a frame every --dt
    bool fullscreen = false;
    bool vsync = true;
    std::vector<std::pair<double, std::string>> screenshots;  // at seconds, to path
};

// The ranges the options take: long enough for any real run, never endless.
inline constexpr double kMaxRunSeconds = 1e6;
inline constexpr long kMaxFrames = 100'000'000;
inline constexpr double kMinFrameTime = 1e-4, kMaxFrameTime = 1;
inline constexpr double kMinRefresh = 1, kMaxRefresh = 1000;

// Fills `out`; false with `error` saying what is wrong (the caller prints it and exits with 2).
bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error);
std::string UsageText();

}  // namespace rl
