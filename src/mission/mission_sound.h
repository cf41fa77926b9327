#pragma once
// How the mission scripts play their sounds: once, on an object's own audio source (added when the
// object has none). Every play is also noted, so a headless hunt can tell which jingles and clicks
// sounded and how often.
#include <string>
#include <vector>

#include "platform/audio/audio.h"

namespace rl {

class GameObject;

namespace MissionSound {

struct Played {
    std::string object;
    std::string clip;
    float pitch;
};

// A null clip plays nothing. `spatial` places the sound at the object instead of in both ears.
void PlayOneShot(GameObject& on, const AudioClipPtr& clip, float pitch = 1.f, bool spatial = false);
const std::vector<Played>& played();  // the recent plays, oldest first
void ClearPlayed();

}  // namespace MissionSound
}  // namespace rl
