#pragma once
// The menus' sound companions: background music that follows "Music" through every menu screen, and
// the main menu's lake ambience that follows "FX".
#include "platform/core/object.h"

namespace rl {

class AudioSource;

// The menus' music plays on from one menu screen to the next: every menu scene brings a player, the
// first one stays for the run (a later one removes its own component) and rests while a hunt is on.
class bgmusic : public Component {
public:
    // The player in charge: the first one created, while it exists.
    static inline Ref<bgmusic> Instance;

    // Scene-assigned: the music player; its clip is the music.
    Ref<AudioSource> bgmusicaud;

    void Awake() override;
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
