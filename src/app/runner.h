#pragma once
#include "app/options.h"

namespace rl {
// Runs the game as the options say; returns the process exit code (2 for bad input).
int RunGame(const Options& options);
}  // namespace rl
