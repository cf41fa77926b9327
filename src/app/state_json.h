#pragma once
// The state dump: the scene, the clock, every stored key and the game's own sections, as JSON.
#include <string>

namespace rl {

class Runtime;
std::string StateJson(Runtime& rt);
// False with `error` when the file cannot be written.
bool WriteStateJson(Runtime& rt, const std::string& path, std::string& error);

}  // namespace rl
