#include "content/scenes.h"

#include "platform/runtime.h"
#include "state/scene_catalogue.h"

namespace rl {

void RegisterGameScenes(Runtime& rt) {
    // Scenes that are not built yet load empty, so every name of the catalogue can be loaded.
    for (std::string_view name : scenes::kBuildOrder) rt.AddScene(std::string(name), [](Runtime&) {});
}

}  // namespace rl
