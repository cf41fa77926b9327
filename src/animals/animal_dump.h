#pragma once
// The "animals" section of the state dump: every animal of the scene, woken or not, with its
// controller class, name, position and whether it lives.
#include <string>

namespace rl {
class Runtime;
void RegisterAnimalDump();
std::string AnimalDumpJson(Runtime& rt);
}  // namespace rl
