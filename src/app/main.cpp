// ridgeline: the game. With no options it opens a window at the main menu.
#include <cstdio>

#include "app/options.h"
#include "app/runner.h"

int main(int argc, char** argv) {
    rl::Options options;
    std::string error;
    if (!rl::ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "ridgeline: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(rl::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.bench) {
        std::fprintf(stderr, "ridgeline: --bench is not available in this build\n");
        return 2;
    }
    return rl::RunGame(options);
}
