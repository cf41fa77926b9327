#pragma once
// A hunting ground that is not open yet: a notice and a way back, so a player who picks it is never
// left at a blank screen.
namespace rl {
class Runtime;
}

namespace rl::content {
void BuildUnbuiltScene(Runtime& rt);
}  // namespace rl::content
