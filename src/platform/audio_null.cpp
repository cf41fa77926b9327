/*
 * Stands in for a mixer by keeping only a playing position for each voice. Start records the
 * clip's length, Advance moves the positions by real time times pitch, and IsPlaying compares
 * position with length. A 2 second clip at pitch 2 therefore ends after 1 second.
 */
#include <unordered_map>

#include "platform/audio_backend.h"

namespace rl {
namespace {

class NullAudioBackend final : public AudioBackend {
public:
    const char* name() const override { return "null"; }
    bool silent() const override { return true; }

    uint32_t Start(const AudioClipPtr& clip, const VoiceParams& p) override {
        const uint32_t id = next_++;
        voices_[id] = Voice{clip->length(), 0, p.pitch, p.loop};
        return id;
    }
    void Update(uint32_t id, const VoiceParams& p) override {
        if (auto it = voices_.find(id); it != voices_.end()) {
            it->second.pitch = p.pitch;
            it->second.loop = p.loop;
        }
    }
    void Stop(uint32_t id) override { voices_.erase(id); }
    bool IsPlaying(uint32_t id) const override {
        auto it = voices_.find(id);
        return it != voices_.end() && (it->second.loop || it->second.at < it->second.length);
    }
    void SetPaused(bool paused) override { paused_ = paused; }
    void Advance(float dt) override {
        if (paused_) return;
        for (auto& [id, v] : voices_) {
            if (!v.loop && v.at >= v.length) continue;  // ended: holds still, as a stopped source does
            v.at += static_cast<double>(dt) * v.pitch;
            // Subtracting repeatedly handles steps longer than the clip: with length 0.5, a
            // position of 1.4 wraps to 0.9, then 0.4. The length test above matters, since an
            // empty looping clip would never leave this loop.
            if (v.loop && v.length > 0)
                while (v.at >= v.length) v.at -= v.length;
        }
    }

private:
    struct Voice {
        double length;
        double at;  // seconds into the clip
        float pitch;
        bool loop;
    };
    std::unordered_map<uint32_t, Voice> voices_;
    // Ids start at 1 because 0 tells the caller that no voice was made.
    uint32_t next_ = 1;
    bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeNullAudioBackend() {
    return std::make_unique<NullAudioBackend>();
}

}  // namespace rl
