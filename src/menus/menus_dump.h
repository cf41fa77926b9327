#pragma once
// The "menus" section of the state dump: what the live menu screen shows (slide positions, the
// dialog and panel, the shown animal, level screen or rifle) and where Rate and More lead.
#include <string>

namespace rl {

class Runtime;

void RegisterMenusDump();
std::string MenusDumpJson(Runtime& rt);

}  // namespace rl
