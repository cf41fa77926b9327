#include "content/scenes.h"

#include <map>

#include "content/ads/advert_art.h"
#include "content/maps/build_map.h"
#include "content/maps/map_catalogue.h"
#include "content/menus/menu_scenes.h"
#include "content/unbuilt_scene.h"
#include "menus/menus_dump.h"
#include "platform/core/runtime.h"
#include "platform/services/advert_screen.h"
#include "state/scene_catalogue.h"

namespace rl {

void RegisterGameScenes(Runtime& rt) {
    // The menus' section of the state dump comes with their scenes.
    RegisterMenusDump();
    AdvertScreen::SetCreatives(&content::HouseAdverts);
    std::map<std::string_view, Runtime::SceneBuilder> built{
        {scenes::Newmenu, content::BuildNewmenu},
        {scenes::AnimalSelection, content::BuildAnimalSelection},
        {scenes::LevelSelection, content::BuildLevelSelection},
        {scenes::GunSelection, content::BuildGunSelection},
        {scenes::Menu, content::BuildMenu},
        {scenes::Career, content::BuildCareer},
        {scenes::Journal, content::BuildJournal},
    };
    // Every map with a definition is built from it.
    for (const content::MapRow& row : content::MapCatalogue())
        built[row.scene] = [make = row.make](Runtime& r) { content::BuildMap(r, make()); };
    // Every name of the catalogue loads; grounds not open yet say so and lead back.
    for (std::string_view name : scenes::kBuildOrder) {
        const auto it = built.find(name);
        rt.AddScene(std::string(name), it != built.end() ? it->second : content::BuildUnbuiltScene);
    }
}

}  // namespace rl
