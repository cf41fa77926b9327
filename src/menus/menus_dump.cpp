/*
 * Builds one JSON object from whatever menu components are alive. RegisterMenusDump hands over the
 * builder itself, not a finished text, so the values are those of the moment it is called. Each
 * call searches the runtime again for five component types and only reads them, keeping nothing
 * between calls.
 */
#include "menus/menus_dump.h"

#include "menus/animal_level_selection.h"
#include "menus/animal_selection.h"
#include "menus/gun_select.h"
#include "menus/menu_script.h"
#include "menus/settings_panel.h"
#include "platform/core/runtime.h"
#include "platform/core/state_dump.h"
#include "platform/services/store_links.h"

namespace rl {

std::string MenusDumpJson(Runtime& rt) {
    // These strings hold finished JSON, so the default is the literal null and not a quoted word.
    // An absent component thus leaves its key in place with null.
    std::string menu = "null", settings = "null", category = "null", levels = "null", shop = "null";
    if (const auto* m = rt.FindObjectOfType<MenuScript>())
        menu = JsonObject({{"logoanimation", JsonNumber(m->logoanimation)},
                           {"Buttonplay", JsonNumber(m->Buttonplay)},
                           {"Buttonrate", JsonNumber(m->Buttonrate)},
                           {"Buttonmore", JsonNumber(m->Buttonmore)},
                           {"exitdialogue", JsonBool(m->exitdialogue)},
                           {"showcoinfree", JsonBool(m->showcoinfree)}});
    if (const auto* s = rt.FindObjectOfType<SettingsPanel>())
        settings = JsonObject({{"open", JsonBool(s->open)}});
    if (const auto* c = rt.FindObjectOfType<AnimalSecletion>())
        category = JsonObject({{"counter", JsonNumber(c->counter)}});
    if (const auto* l = rt.FindObjectOfType<AnimalLevelSelection>())
        levels = JsonObject(
            {{"animal", JsonNumber(l->animal())}, {"completedlevels", JsonNumber(l->completedlevels)}});
    if (const auto* g = rt.FindObjectOfType<Gun_Select>())
        shop = JsonObject({{"no", JsonNumber(g->no)},
                           {"cash", JsonNumber(g->cash)},
                           {"nocashbox", JsonBool(g->nocashbox)}});
    // Read outside the component checks, so the links are reported even when no menu component is
    // alive.
    const StoreLinks links = StoreLinks::Current();
    // Keys follow the spelling of the types, except levelScreen and storeLinks; a reader has to
    // match them exactly.
    return JsonObject({{"MenuScript", menu},
                       {"SettingsPanel", settings},
                       {"AnimalSecletion", category},
                       {"levelScreen", levels},
                       {"Gun_Select", shop},
                       {"storeLinks", JsonObject({{"appPage", JsonString(links.appPage)},
                                                  {"makerPage", JsonString(links.makerPage)}})}});
}

void RegisterMenusDump() {
    RegisterDumpSection("menus", MenusDumpJson);
}

}  // namespace rl
