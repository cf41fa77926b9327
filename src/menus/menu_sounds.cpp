#include "menus/menu_sounds.h"

#include "platform/audio/audio.h"
#include "platform/core/runtime.h"
#include "platform/store/prefs.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl {

void bgmusic::Awake() {
    if (bgmusic* first = Instance.get(); first && first != this) {
        World().Destroy(*this);  // the music already playing goes on; this scene's player stays silent
        return;
    }
    Instance = this;
    World().DontDestroyOnLoad(gameObject());
}

void bgmusic::Update() {
    AudioSource* player = bgmusicaud.get();
    if (!player || !player->clip) return;  // no music assigned: nothing to start
    const int music = PlayerPrefs::GetInt(keys::Music);
    // A hunt has its own sounds: the music rests there and starts again on the way back to the menus.
    const bool hunting = scenes::IsMapScene(World().activeSceneName());
    if (music == 1 && !hunting && !player->isPlaying())
        player->Play();
    else if ((music == 2 || hunting) && player->isPlaying())
        player->Stop();
}

void waterSound::Apply() {
    if (AudioSource* s = source.get()) s->SetEnabled(PlayerPrefs::GetInt(keys::FX) == 1);
}

}  // namespace rl
