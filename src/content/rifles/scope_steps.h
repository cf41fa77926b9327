#pragma once
// A rifle's scope steps, which make the shop's zoom figures ("2 x" ... "12 x") what the player sees
// through the scope.
#include <vector>

#include "state/rifle_table.h"

namespace rl::content {

// The unzoomed view: every scope step is measured against it.
inline constexpr float kViewFieldOfView = 60;

// Field of view through a scope of `magnification` against the unzoomed view.
float ScopeFieldOfView(float magnification);
// Five scope steps, widest first. A level starts at step 2 and each press of the zoom button moves
// one step on, so the first look shows step 3, halfway to the rifle's power, and every later one
// step 4, the shop's figure.
std::vector<float> ZoomFOVLists(int number);

}  // namespace rl::content
