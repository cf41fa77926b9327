#include "mission/mission_sound.h"

#include "platform/core/object.h"

namespace rl::MissionSound {

static std::vector<Played>& Log() {
    static std::vector<Played> log;
    return log;
}

void PlayOneShot(GameObject& on, const AudioClipPtr& clip, float pitch, bool spatial) {
    if (!clip) return;
    AudioSource* source = on.GetComponent<AudioSource>();
    if (!source) {
        source = &on.AddComponent<AudioSource>();
        source->playOnAwake = false;
    }
    source->pitch = pitch;
    if (spatial) source->spatialBlend = 1;
    source->PlayOneShot(clip);
    // Only the recent plays are kept: enough to tell what a screen just did, bounded in a long hunt.
    constexpr size_t kKept = 64;
    auto& log = Log();
    if (log.size() >= kKept) log.erase(log.begin());
    log.push_back({on.name, clip->name(), pitch});
}

const std::vector<Played>& played() {
    return Log();
}
void ClearPlayed() {
    Log().clear();
}

}  // namespace rl::MissionSound
