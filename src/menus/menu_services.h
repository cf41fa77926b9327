#pragma once
// What the menu screens ask of the device and the sound system, in the words of the screens.
#include "platform/core/object.h"

namespace rl {
class AudioSource;
}

namespace rl::menus {

// "FX" reads 1: the screens' sound effects may play.
bool SoundEffectsOn();
// Plays the source's clip once at full volume (a button's click); a missing source stays silent.
void PlayClick(const Ref<AudioSource>& source);
// The busy spinner, shown just before a scene load.
void ShowBusySpinner(bool large);
// The game's own store page and the maker's page, from the store links of the app's information.
void OpenStorePage();
void OpenMakerPage();
void QuitGame();
// The phone's back key went down this frame: each screen does what its own back button does.
bool BackKeyPressed();

}  // namespace rl::menus
