/*
 * Thin wrappers over preferences, audio, input and the device, so the screens share one form of
 * each request; no state is kept here.
 */
#include "menus/menu_services.h"

#include "platform/audio/audio.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/services/device.h"
#include "platform/services/store_links.h"
#include "platform/store/prefs.h"
#include "state/pref_keys.h"

namespace rl::menus {

bool SoundEffectsOn() {
    // An unset key reads 0 and counts as off, until MenuScript::OnEnable stores 1.
    return PlayerPrefs::GetInt(keys::FX) == 1;
}

void PlayClick(const Ref<AudioSource>& source) {
    // A source without a clip is passed over too.
    if (AudioSource* s = source.get(); s && s->clip) s->PlayOneShot(s->clip, 1);
}

void ShowBusySpinner(bool large) {
    Device::ShowSpinner(large ? SpinnerStyle::Large : SpinnerStyle::Small);
}
void OpenStorePage() {
    Device::OpenUrl(StoreLinks::Current().appPage);
}
void OpenMakerPage() {
    Device::OpenUrl(StoreLinks::Current().makerPage);
}
void QuitGame() {
    Device::Quit();
}
bool BackKeyPressed() {
    return World().Get<Input>().backPressed();
}

}  // namespace rl::menus
