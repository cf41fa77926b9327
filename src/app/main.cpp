// ridgeline: the game. With no options it opens a window at the main menu.
#include <cstdio>

#include "app/options.h"
#include "app/render_bench.h"
#include "app/runner.h"

int main(int argc, char** argv) {
    rl::Options options;
    std::string error;
    if (!rl::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "ridgeline: %s\n", error.c_str());
        return 2;
    }
    // Looked at only after the whole command line has parsed, so a bad option beside --help still
    // ends with code 2.
    if (options.help) {
        std::fputs(rl::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.bench) {
        rl::RenderBenchOptions bench;
        bench.width = options.width;
        bench.height = options.height;
        bench.vsync = false;
        // Zero means no limit was given, so the bench keeps its own default.
        if (options.frames > 0) bench.frames = static_cast<int>(options.frames);
        // Only the first screenshot's path is used; its time is ignored.
        if (!options.screenshots.empty()) bench.screenshot = options.screenshots.front().second;
        return rl::RunRenderBench(bench);
    }
    return rl::RunGame(options);
}
