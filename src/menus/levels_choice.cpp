/*
 * While enabled, this component turns the stored animal index into one active level screen, with
 * the other five switched off, and zeroes the flag of every record FamilyLevels() yields. Its
 * Update is just the way out when none of the six screens is active.
 */
#include "menus/levels_choice.h"

#include <array>

#include "menus/menu_services.h"
#include "platform/core/runtime.h"
#include "platform/store/prefs.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl {

void LevelsChoice::OnEnable() {
    const int selected = PlayerPrefs::GetInt(keys::SelectedAnimal);
    // Any other value leaves the screens as the scene was built.
    if (selected >= 0 && selected < static_cast<int>(kAnimalFamilies.size())) {
        // The order is the index: a stored 2 activates wolflevel alone. A screen left unassigned
        // is skipped.
        const std::array<GameObject*, 6> screens{staglevel.get(), rabbitlevel.get(), wolflevel.get(),
                                                 boarlevel.get(), eaglelevel.get(),  ducklevel.get()};
        for (int i = 0; i < 6; ++i)
            if (GameObject* screen = screens[static_cast<size_t>(i)]) screen->SetActive(i == selected);
    }
    const Prefs::Batch batch;
    for (const LevelRecord& level : FamilyLevels()) PlayerPrefs::SetInt(level.flag, 0);
}

bool LevelsChoice::AnyScreenShown() const {
    for (const Ref<GameObject>* screen :
         {&staglevel, &rabbitlevel, &wolflevel, &boarlevel, &eaglelevel, &ducklevel})
        if (GameObject* s = screen->get(); s && s->activeInHierarchy()) return true;
    return false;
}

void LevelsChoice::Update() {
    // leaving_ is never lowered again, so further presses while the load is pending ask for
    // nothing more.
    if (leaving_ || !menus::BackKeyPressed() || AnyScreenShown()) return;
    leaving_ = true;
    menus::ShowBusySpinner(false);
    World().LoadScene(scenes::AnimalSelection);
}

}  // namespace rl
