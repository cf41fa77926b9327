#pragma once
// Passing the chosen mission to the map scene through the shared mission state.
#include <string_view>

namespace rl::menus {

void HandOffMission(int kills, int timeLimit, std::string_view hint);

}  // namespace rl::menus
