#include "mission/mission_sound.h"

#include "platform/object.h"

namespace rl::MissionSound {

static std::vector<Played>& Log() {
    static std::vector<Played> log;
    return log;
}

void PlayOneShot(GameObject& on, const SoundClip& clip, float pitch) {
    if (clip.empty()) return;
    // Only the recent plays are kept: enough to tell what a screen just did, bounded in a long hunt.
    constexpr size_t kKept = 64;
    auto& log = Log();
    if (log.size() >= kKept) log.erase(log.begin());
    log.push_back({on.name, clip, pitch});
}

const std::vector<Played>& played() {
    return Log();
}
void ClearPlayed() {
    Log().clear();
}

}  // namespace rl::MissionSound
