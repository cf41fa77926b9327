#include "menus/levels_choice.h"

#include <array>

#include "platform/prefs.h"
#include "state/level_table.h"
#include "state/pref_keys.h"

namespace rl {

void LevelsChoice::OnEnable() {
    const int selected = PlayerPrefs::GetInt(keys::SelectedAnimal);
    // Any other value leaves the screens as the scene was built.
    if (selected >= 0 && selected < static_cast<int>(kAnimalFamilies.size())) {
        const std::array<GameObject*, 6> screens{staglevel.get(), rabbitlevel.get(), wolflevel.get(),
                                                 boarlevel.get(), eaglelevel.get(),  ducklevel.get()};
        for (int i = 0; i < 6; ++i)
            if (GameObject* screen = screens[static_cast<size_t>(i)]) screen->SetActive(i == selected);
    }
    for (const LevelRecord& level : FamilyLevels()) PlayerPrefs::SetInt(level.flag, 0);
}

}  // namespace rl
