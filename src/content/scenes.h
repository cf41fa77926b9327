#pragma once
// Every scene of the game, in build order, and the named templates they place.
namespace rl {
class Runtime;
void RegisterGameScenes(Runtime& rt);
}  // namespace rl
