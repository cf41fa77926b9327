#pragma once
// The progress advance after a success: the flags of the scene's group that read 1 open the next
// level of their family. A progress key is never lowered.
#include <string_view>

namespace rl {

void AdvanceProgress(std::string_view sceneName);

}  // namespace rl
