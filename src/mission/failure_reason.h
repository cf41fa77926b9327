#pragma once
// The one line under "MISSION FAILED" that tells the player why the hunt was lost.
#include <string>
#include <string_view>

namespace rl {

inline constexpr std::string_view kOutOfTime = "OUT OF TIME";
inline constexpr std::string_view kHealthRanOut = "YOUR HEALTH RAN OUT";  // no animal's bite on record

// "KILLED BY A WOLF" for the animal whose controller class is `controllerClass`: the animal is the
// class name's first word ("Wolf_Controller", "LionController", "BearEnemy1").
std::string KilledBy(std::string_view controllerClass);

}  // namespace rl
