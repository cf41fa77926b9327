#pragma once
// A short-lived hit sound emitter: one clip of its list, at a pitch that follows the time scale.
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/object.h"

namespace rl {

class AS_SoundOnHit : public Component {
public:
    Ref<AudioSource> audiosource;
    std::vector<AudioClipPtr> Sounds;

    void Start() override;
    void Update() override;
};

// A test aid: F steps the action camera through its presets ("Preset 1", ...), then back to random.
class HowTo : public Component {
public:
    std::string presetname = "Random Presets";
    void OnGUI() override;

private:
    long lastFrame_ = -1;
};

}  // namespace rl
