#include "menus/menus_dump.h"

#include <initializer_list>
#include <utility>

#include "menus/animal_level_selection.h"
#include "menus/animal_selection.h"
#include "menus/gun_select.h"
#include "menus/menu_script.h"
#include "menus/settings_panel.h"
#include "menus/store_links.h"
#include "platform/runtime.h"
#include "platform/state_dump.h"

namespace rl {

namespace {
std::string Object(std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string out = "{";
    for (const auto& [name, value] : fields) {
        if (out.size() > 1) out += ", ";
        out += JsonString(name) + ": " + value;
    }
    return out + "}";
}
std::string Bool(bool b) {
    return b ? "true" : "false";
}
std::string Num(double v) {
    return JsonNumber(v);
}
}  // namespace

std::string MenusDumpJson(Runtime& rt) {
    std::string menu = "null", settings = "null", category = "null", levels = "null", shop = "null";
    if (const auto* m = rt.FindObjectOfType<MenuScript>())
        menu = Object({{"logoanimation", Num(m->logoanimation)},
                       {"Buttonplay", Num(m->Buttonplay)},
                       {"Buttonrate", Num(m->Buttonrate)},
                       {"Buttonmore", Num(m->Buttonmore)},
                       {"exitdialogue", Bool(m->exitdialogue)},
                       {"showcoinfree", Bool(m->showcoinfree)}});
    if (const auto* s = rt.FindObjectOfType<SettingsPanel>()) settings = Object({{"open", Bool(s->open)}});
    if (const auto* c = rt.FindObjectOfType<AnimalSecletion>())
        category = Object({{"counter", Num(c->counter)}});
    if (const auto* l = rt.FindObjectOfType<AnimalLevelSelection>())
        levels = Object({{"animal", Num(l->animal())}, {"completedlevels", Num(l->completedlevels)}});
    if (const auto* g = rt.FindObjectOfType<Gun_Select>())
        shop = Object({{"no", Num(g->no)}, {"cash", Num(g->cash)}, {"nocashbox", Bool(g->nocashbox)}});
    const StoreLinks links = StoreLinks::Current();
    return Object({{"MenuScript", menu},
                   {"SettingsPanel", settings},
                   {"AnimalSecletion", category},
                   {"levelScreen", levels},
                   {"Gun_Select", shop},
                   {"storeLinks", Object({{"appPage", JsonString(links.appPage)},
                                          {"makerPage", JsonString(links.makerPage)}})}});
}

void RegisterMenusDump() {
    RegisterDumpSection("menus", MenusDumpJson);
}

}  // namespace rl
