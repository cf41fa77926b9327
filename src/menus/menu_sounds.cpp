/*
 * Bring two audio players in line with the stored sound settings. The music setting is polled
 * every frame, while the water setting is read on enabling or when Apply is called.
 */
#include "menus/menu_sounds.h"

#include "platform/audio.h"
#include "platform/prefs.h"
#include "state/pref_keys.h"

namespace rl {

void bgmusic::Update() {
    AudioSource* player = bgmusicaud.get();
    if (!player || !player->clip) return;  // no music assigned: nothing to start
    const int music = PlayerPrefs::GetInt(keys::Music);
    if (music == 1 && !player->isPlaying())
        player->Play();
    else if (music == 2 && player->isPlaying())
        player->Stop();
}

void waterSound::Apply() {
    if (AudioSource* s = source.get()) s->SetEnabled(PlayerPrefs::GetInt(keys::FX) == 1);
}

}  // namespace rl
