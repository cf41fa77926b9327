#include "content/scenes.h"

#include <map>

#include "content/levels/level6_scene.h"
#include "content/menus/menu_scenes.h"
#include "menus/menus_dump.h"
#include "platform/runtime.h"
#include "state/scene_catalogue.h"

namespace rl {

void RegisterGameScenes(Runtime& rt) {
    // The menus' section of the state dump comes with their scenes.
    RegisterMenusDump();
    const std::map<std::string_view, Runtime::SceneBuilder> built{
        {scenes::Newmenu, content::BuildNewmenu},
        {scenes::AnimalSelection, content::BuildAnimalSelection},
        {scenes::LevelSelection, content::BuildLevelSelection},
        {scenes::GunSelection, content::BuildGunSelection},
        {scenes::Level6, content::BuildLevel6},
    };
    // Scenes that are not built yet load empty, so every name of the catalogue can be loaded.
    for (std::string_view name : scenes::kBuildOrder) {
        const auto it = built.find(name);
        rt.AddScene(
            std::string(name), it != built.end() ? it->second : [](Runtime&) {});
    }
}

}  // namespace rl
