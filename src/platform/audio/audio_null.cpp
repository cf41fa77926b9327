#include <cmath>
#include <unordered_map>

#include "platform/audio/audio_backend.h"

namespace rl {
namespace {

class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    bool silent() const override { return true; }

    uint32_t Start(const AudioClipPtr& clip, const VoiceParams& p) override {
        const uint32_t id = next_++;
        voices_[id] = Voice{clip, 0, p.pitch, p.loop};
        return id;
    }
    void Update(uint32_t id, const VoiceParams& p) override {
        if (auto it = voices_.find(id); it != voices_.end()) {
            Voice& v = it->second;
            // A loop keeps its time unwrapped (its length is not needed while it repeats); one
            // that stops repeating ends where the clip's last round would.
            if (v.loop && !p.loop && v.clip->length() > 0) v.at = std::fmod(v.at, v.clip->length());
            v.pitch = p.pitch;
            v.loop = p.loop;
        }
    }
    void Stop(uint32_t id) override { voices_.erase(id); }
    bool IsPlaying(uint32_t id) const override {
        auto it = voices_.find(id);
        return it != voices_.end() && (it->second.loop || it->second.at < it->second.clip->length());
    }
    void SetPaused(bool paused) override { paused_ = paused; }
    void Advance(float dt) override {
        if (paused_) return;
        for (auto& [id, v] : voices_) {
            if (!v.loop && v.at >= v.clip->length())
                continue;  // ended: holds still, as a stopped source does
            v.at += static_cast<double>(dt) * v.pitch;
        }
    }

private:
    struct Voice {
        AudioClipPtr clip;  // a silent run renders a clip only if its length matters: not for a loop
        double at;          // seconds into the clip
        float pitch;
        bool loop;
    };
    std::unordered_map<uint32_t, Voice> voices_;
    uint32_t next_ = 1;
    bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeNullAudioBackend() {
    return std::make_unique<NullAudioBackend>();
}

}  // namespace rl
