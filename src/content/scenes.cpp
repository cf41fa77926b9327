#include "content/scenes.h"

#include <map>

#include "content/levels/level6_scene.h"
#include "content/menus/menu_scenes.h"
#include "content/unbuilt_scene.h"
#include "menus/menus_dump.h"
#include "platform/runtime.h"
#include "state/scene_catalogue.h"

namespace rl {
namespace content {
void BuildLevel4(Runtime& rt);
void BuildLevel5(Runtime& rt);
}

void RegisterGameScenes(Runtime& rt) {
    // The menus' section of the state dump comes with their scenes.
    RegisterMenusDump();
    const std::map<std::string_view, Runtime::SceneBuilder> built{
        {scenes::Newmenu, content::BuildNewmenu},
        {scenes::AnimalSelection, content::BuildAnimalSelection},
        {scenes::LevelSelection, content::BuildLevelSelection},
        {scenes::GunSelection, content::BuildGunSelection},
        {scenes::Level6, content::BuildLevel6},
        {scenes::Level4, content::BuildLevel4},
        {scenes::Level5, content::BuildLevel5},
    };
    // Every name of the catalogue loads; grounds not open yet say so and lead back.
    for (std::string_view name : scenes::kBuildOrder) {
        const auto it = built.find(name);
        rt.AddScene(std::string(name), it != built.end() ? it->second : content::BuildUnbuiltScene);
    }
}

}  // namespace rl
