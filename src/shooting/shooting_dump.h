#pragma once
// The "shooting" section of the state dump: the current rifle's fire cycle and scope, the look,
// the bullets in flight and the action camera. The runner registers it once at start.
#include <string>

namespace rl {

class Runtime;

void RegisterShootingDump();
// The section's JSON object, as the dump writes it.
std::string ShootingDumpJson(Runtime& rt);

}  // namespace rl
