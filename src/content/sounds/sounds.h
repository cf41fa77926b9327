#pragma once
// The game's sounds, synthesised on first play: shots, rifle handling, impacts, menus, jingles,
// animal calls, ambience loops and the background music.
#include <string_view>
#include <vector>

#include "content/sounds/sound_names.h"
#include "platform/audio/audio.h"

namespace rl::content {

// The clip of a sound by name; an unknown name gives a warning and a short silent clip.
const AudioClipPtr& Sound(std::string_view name);
// Makes the next sound of the game not made yet, the menu's first; false once every one is made. Run
// as background work from start-up, it keeps the synthesis out of the frames of scene changes.
bool MakeNextSoundAhead();
// Every sound the game has, in catalogue order.
const std::vector<std::string_view>& SoundNames();
// Renders a sound afresh, bypassing the cache (null for an unknown name).
AudioClipPtr MakeSound(std::string_view name);
// A one-shot's length in samples, known without making it (0 for a loop or an unknown name).
int SoundFrames(std::string_view name);
// Whether a sound is made to repeat seamlessly (ambience, music).
bool SoundLoops(std::string_view name);

}  // namespace rl::content
