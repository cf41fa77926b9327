#pragma once
// Sound cues of the mission scripts: a clip of the game's sound library, named, played once on an
// object. Every play is also noted, so a headless hunt can tell which jingles and clicks sounded.
#include <string>
#include <vector>

namespace rl {

class GameObject;

using SoundClip = std::string;  // name in the sound library; empty plays nothing

namespace MissionSound {

struct Played {
    std::string object;
    SoundClip clip;
    float pitch;
};

void PlayOneShot(GameObject& on, const SoundClip& clip, float pitch = 1.f);
const std::vector<Played>& played();
void ClearPlayed();

}  // namespace MissionSound
}  // namespace rl
