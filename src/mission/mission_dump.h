#pragma once
// The "mission" section of the state dump: every field of the shared mission state and, while a map
// scene's HUD is alive, its countdown and payout figures. The runner calls this once at start.
#include <string>

namespace rl {

class Runtime;

void RegisterMissionDump();
// The section's JSON object, as the dump writes it.
std::string MissionDumpJson(Runtime& rt);

}  // namespace rl
