#pragma once
// Sound: clips of mono PCM, sources that play them (flat or placed in the world), listeners that
// place the ear, and the AudioSystem that mixes them through a sound device or its silent twin.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/service.h"

namespace rl {

class Runtime;
class AudioBackend;
struct VoiceParams;

// Mono 16-bit PCM, immutable once made so every source can share it. A clip may be made on first
// use: its samples (and so its length) are rendered, once, by whichever thread asks first, so a
// sound nobody plays costs nothing.
class AudioClip {
public:
    using Maker = std::function<std::vector<int16_t>()>;
    AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);
    AudioClip(std::string name, int sampleRate, Maker make);
    // A clip made on first use whose length is known before: a silent mixer learns how long it plays
    // without rendering it. The maker makes exactly `sampleCount` samples (more are cut, fewer padded).
    AudioClip(std::string name, int sampleRate, int sampleCount, Maker make);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<int16_t>& samples() const {
        std::call_once(made_, [this] { Make(); });
        return samples_;
    }
    int sampleCount() const { return known_ >= 0 ? known_ : static_cast<int>(samples().size()); }
    float length() const {
        return sampleRate_ > 0 ? static_cast<float>(sampleCount()) / static_cast<float>(sampleRate_) : 0.f;
    }

private:
    void Make() const;
    std::string name_;
    int sampleRate_;
    int known_ = -1;  // the sample count, when known before the samples are made
    mutable Maker make_;
    mutable std::once_flag made_;
    mutable std::vector<int16_t> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = true;  // plays `clip` whenever the source becomes active
    bool mute = false;
    float volume = 1;         // 0..1
    float pitch = 1;          // playback rate; 2 plays an octave up in half the time
    float spatialBlend = 0;   // 0 = flat (same in both ears), 1 = placed at the object's position
    float minDistance = 1;    // placed sounds keep full volume up to here...
    float maxDistance = 500;  // ...and fade as 1/distance until here, then no further

    // Starts `clip` from its beginning (restarting it if it plays); one-shots go on.
    void Play();
    // Plays a clip over whatever plays, with this source's settings; it cannot be stopped alone.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    // Stops the clip and every one-shot of this source.
    void Stop();
    // True while the clip or a one-shot of this source still sounds.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
};

// The ear. Several may exist; the newest one enabled places it.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

class AudioSystem : public Service {
public:
    AudioSystem();  // the silent backend
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    // "null", "OpenAL Soft" or "OpenAL Soft loopback".
    const char* backendName() const;
    bool silent() const;  // nothing reaches a speaker

    // Scales everything (the game's sound switch).
    void SetMasterVolume(float v) { masterVolume_ = math::Clamp01(v); }
    float masterVolume() const { return masterVolume_; }

    // Holds every sound where it is (a pause menu); they still count as playing, and sounds
    // started meanwhile wait too. The game going out of view holds them the same way.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    bool heldAway() const { return away_; }

    // A sound at a place in the world that outlives whatever made it.
    void PlayClipAtPoint(const AudioClipPtr& clip, Vec3 position, float volume = 1);

    int voiceCount() const { return static_cast<int>(voices_.size()); }
    AudioListener* activeListener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

    // For the loopback backend: interleaved stereo float samples mixed since the last call.
    std::vector<float> TakeRendered();
    int renderRate() const;

    // Voices are capped; when full, the oldest one-shot gives way.
    static constexpr int kMaxVoices = 64;

    void BeginFrame() override;
    void EndFrame() override;

    // Installs a system over this backend in rt, keeping the listeners of the one it replaces.
    static void Replace(Runtime& rt, std::unique_ptr<AudioBackend> backend);
    // The runtime whose real-time clock the mixer follows (else the current one).
    void Attach(Runtime& rt) { runtime_ = &rt; }

private:
    friend class AudioSource;
    friend class AudioListener;
    struct Voice {
        uint32_t id;
        AudioSource* owner;  // null for sounds at a point
        AudioClipPtr clip;
        bool oneShot;
        float volumeScale;
        Vec3 position;  // for sounds at a point
    };

    void StartVoice(AudioSource* owner, const AudioClipPtr& clip, bool oneShot, float volumeScale, Vec3 at);
    void StopVoices(const AudioSource& owner, bool oneShotsToo);
    bool IsPlaying(const AudioSource& owner) const;
    VoiceParams ParamsOf(const Voice& v) const;
    void PlaceEar();
    Runtime* Clock() const;  // the runtime whose real-time clock the mixer follows

    std::unique_ptr<AudioBackend> backend_;
    Runtime* runtime_ = nullptr;
    std::vector<Voice> voices_;
    std::vector<AudioListener*> listeners_;
    Vec3 earPosition_{0};
    Quat earRotation_ = math::Identity();
    float masterVolume_ = 1;
    bool paused_ = false;
    bool away_ = false;  // the game is out of view
    bool warnedFull_ = false;
};

// Installs the AudioSystem: a sound device when realDevice is set and one opens, else the silent
// backend (with one warning when a device was wanted).
void InstallAudio(Runtime& rt, bool realDevice);
// Mixes with the real mixer into memory, in step with the frames (tests and capture).
// Returns false (and installs the silent backend) when the mixer cannot do it.
bool InstallLoopbackAudio(Runtime& rt, int sampleRate = 44100);

}  // namespace rl
