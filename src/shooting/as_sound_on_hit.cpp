/*
 * Plays one random clip when the emitter starts and bends its pitch with the time scale;
 * separately, a key press steps the PresetIndex that the action camera consults when a bullet asks
 * for a preset.
 */
#include "shooting/as_sound_on_hit.h"

#include <algorithm>
#include <string>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "shooting/as_action_camera.h"

namespace rl {

void AS_SoundOnHit::Start() {
    if (!audiosource) audiosource = GetComponent<AudioSource>();
    // With no source or an empty list nothing plays, and Random::Range never gets an empty range.
    if (!audiosource || Sounds.empty()) return;
    audiosource->pitch = std::max(0.5f, Time::timeScale());
    audiosource->PlayOneShot(Sounds[static_cast<size_t>(Random::Range(0, static_cast<int>(Sounds.size())))],
                             1);
}

void AS_SoundOnHit::Update() {
    if (audiosource && !Sounds.empty()) audiosource->pitch = Time::timeScale();
}

void HowTo::OnGUI() {
    // The GUI pass runs several times a frame; a key press counts once.
    const long frame = Time::frameCount();
    if (frame == lastFrame_ || !World().Get<Input>().GetKeyDown("f")) return;
    lastFrame_ = frame;
    AS_ActionCamera* cam = World().FindObjectOfType<AS_ActionCamera>();
    if (!cam) return;
    ++cam->PresetIndex;
    presetname = "Preset " + std::to_string(cam->PresetIndex);
    // With 3 presets the index runs -1, 0, 1, 2, and 3 wraps to -1, which GetPresets treats as
    // random.
    if (cam->PresetIndex >= static_cast<int>(cam->ActionPresets.size())) {
        cam->PresetIndex = -1;
        presetname = "Random Presets";
    }
}

}  // namespace rl
