#include "menus/menu_services.h"

#include "platform/prefs.h"
#include "state/pref_keys.h"

namespace rl::menus {

bool SoundEffectsOn() {
    return PlayerPrefs::GetInt(keys::FX) == 1;
}

void PlayClick(const Ref<AudioSource>&) {}
void ShowBusySpinner(bool) {}
void OpenStorePage() {}
void OpenMakerPage() {}
void QuitGame() {}

}  // namespace rl::menus
