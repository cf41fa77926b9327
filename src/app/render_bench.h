#pragma once
// `ridgeline --bench`: frame times of the renderer's test landscape in a real window.
#include <string>

namespace rl {

struct RenderBenchOptions {
    int width = 1280, height = 720;
    int frames = 600;
    bool vsync = false;
    std::string screenshot;  // when set, the last frame is saved here as PNG
};

// Prints the figures to stdout. 0 when it ran, 2 when no window can be had.
int RunRenderBench(const RenderBenchOptions& o);

}  // namespace rl
