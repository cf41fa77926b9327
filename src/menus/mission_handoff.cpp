/*
 * Takes a mission's three values and does nothing with them.
 */
#include "menus/mission_handoff.h"

namespace rl::menus {

void HandOffMission(int, int, std::string_view) {}

}  // namespace rl::menus
