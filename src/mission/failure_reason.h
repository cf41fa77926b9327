#pragma once
// The one line under "MISSION FAILED" that tells the player why the hunt was lost.
#include <string>
#include <string_view>

namespace rl {

// "OUT OF TIME".
std::string OutOfTime();
// "YOUR HEALTH RAN OUT": no animal's bite on record.
std::string HealthRanOut();

// "KILLED BY A WOLF" for the animal whose controller class is `controllerClass`: the animal is the
// class name's first word ("Wolf_Controller", "LionController", "BearEnemy1").
std::string KilledBy(std::string_view controllerClass);

}  // namespace rl
