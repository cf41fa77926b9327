#pragma once
// What the AudioSystem asks of a mixer. The system works out gains and directions itself, so every
// backend only plays clips at a gain, a rate and a direction from the ear, and says when they end.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"

namespace rl {

struct VoiceParams {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    Vec3 direction = math::kForward;  // from the ear, in the ear's frame (+X right, +Y up, +Z ahead)
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual bool silent() const = 0;
    // A voice playing the clip from its start; 0 when none could be made.
    virtual uint32_t Start(const AudioClipPtr& clip, const VoiceParams& p) = 0;
    virtual void Update(uint32_t voice, const VoiceParams& p) = 0;
    virtual void Stop(uint32_t voice) = 0;  // also frees a voice that ended by itself
    virtual bool IsPlaying(uint32_t voice) const = 0;
    // Holds every voice where it is (they still count as playing), or lets them go on.
    virtual void SetPaused(bool paused) = 0;
    // Moves the clock on by dt real seconds (devices that play in real time ignore it).
    virtual void Advance(float /*dt*/) {}
    virtual std::vector<float> TakeRendered() { return {}; }
    virtual int renderRate() const { return 0; }
};

// Plays nothing, but its voices last exactly as long as the clips would: length / pitch of real time.
std::unique_ptr<AudioBackend> MakeNullAudioBackend();

}  // namespace rl
