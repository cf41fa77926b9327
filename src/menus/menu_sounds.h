#pragma once
// The main menu's sound companions: background music that follows "Music" and the lake's ambience
// that follows "FX".
#include "platform/object.h"

namespace rl {

class AudioSource;

class bgmusic : public Component {
public:
    // Scene-assigned: the music player; its clip is the music.
    Ref<AudioSource> bgmusicaud;

    void Update() override;
};

class waterSound : public Component {
public:
    // Scene-assigned: the ambient player it governs.
    Ref<AudioSource> source;

    void OnEnable() override { Apply(); }
    // Enables the player when "FX" reads 1 and disables it otherwise.
    void Apply();
};

}  // namespace rl
