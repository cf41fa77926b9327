/*
 * Plays clips through OpenAL, either on the default output device or, in loopback, into memory
 * that the caller collects. Start turns a clip into a cached AL buffer attached to a source,
 * Update rewrites that source's settings, and Stop parks it for reuse. The current AL context is
 * shared state outside the object, so methods select their own through Use before touching AL. In
 * loopback, sound time moves only when Advance renders the frames owed. The factory functions at
 * the end open device and context and hand both to the backend, which closes them.
 */
#include "platform/al/openal_backend.h"
#include <cstdlib>
#include <filesystem>

#include <AL/al.h>
#include <AL/alc.h>
#ifdef __EMSCRIPTEN__
// The browser's OpenAL (over WebAudio) has no loopback device, so no extension header either.
using LPALCRENDERSAMPLESSOFT = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
#else
#include <AL/alext.h>
#endif

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "platform/core/log.h"

namespace rl {
namespace {

// Ten minutes of captured stereo is plenty for any test; beyond it the capture is dropped.
constexpr size_t kMaxCapturedFloats = 44100u * 2u * 600u;

class OpenALBackend final : public AudioBackend {
public:
    OpenALBackend(ALCdevice* device, ALCcontext* context, bool loopback, int rate)
        : device_(device), context_(context), loopback_(loopback), rate_(rate) {
        Use();
        alDistanceModel(AL_NONE);  // the AudioSystem works out distance fades itself
        if (loopback_)
            render_ =
                reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
    }

    // Teardown order matters. Sources go before buffers, because AL refuses to delete a buffer
    // still attached to a source; the context is released before it is destroyed, and the device
    // is closed last because it cannot close while it has a context.
    ~OpenALBackend() override {
        Use();
        for (auto& [id, v] : voices_) {
            alSourceStop(v.source);
            alDeleteSources(1, &v.source);
        }
        if (!freeSources_.empty())
            alDeleteSources(static_cast<ALsizei>(freeSources_.size()), freeSources_.data());
        for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.buffer);
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    const char* name() const override { return loopback_ ? "OpenAL Soft loopback" : "OpenAL Soft"; }
    bool silent() const override { return loopback_; }
    int renderRate() const override { return loopback_ ? rate_ : 0; }

    uint32_t Start(const AudioClipPtr& clip, const VoiceParams& p) override {
        Use();
        const ALuint buffer = BufferOf(clip);
        // A clip with no samples or a refused buffer ends here with 0, the id that means no voice.
        // next_ therefore starts at 1.
        if (!buffer) return 0;
        ALuint source = 0;
        if (!freeSources_.empty()) {
            source = freeSources_.back();
            freeSources_.pop_back();
        } else {
            // AL errors stay set until read, so this clears an older one and the check below
            // judges only alGenSources.
            alGetError();
            alGenSources(1, &source);
            if (alGetError() != AL_NO_ERROR) {
                Log::Warn("the mixer has no free voice for '{}'", clip->name());
                return 0;
            }
            // Relative positions are measured from the listener, so the direction from the ear can
            // be used directly and the listener never has to move. These two settings are made
            // once and survive reuse through freeSources_.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            // AL caps a source's gain at 1 by default; this raises the cap to the 4 that
            // AudioSystem::ParamsOf allows.
            alSourcef(source, AL_MAX_GAIN, 4.f);
        }
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        // Settings go in before the source plays, so its first samples already have the right gain
        // and direction.
        Apply(source, p);
        alSourcePlay(source);
        // Playing first and then pausing puts the source in AL_PAUSED, the one state
        // SetPaused(false) resumes. A source that was never played would stay mute after the
        // pause.
        if (paused_) alSourcePause(source);
        const uint32_t id = next_++;
        voices_[id] = Voice{source, clip};
        return id;
    }

    void Update(uint32_t id, const VoiceParams& p) override {
        auto it = voices_.find(id);
        if (it == voices_.end()) return;
        Use();
        Apply(it->second.source, p);
    }

    void Stop(uint32_t id) override {
        auto it = voices_.find(id);
        if (it == voices_.end()) return;
        Use();
        alSourceStop(it->second.source);
        // Detaching the buffer lets BufferOf delete it later, once its clip has expired; AL would
        // refuse while a parked source still held it.
        alSourcei(it->second.source, AL_BUFFER, 0);
        freeSources_.push_back(it->second.source);
        voices_.erase(it);
    }

    bool IsPlaying(uint32_t id) const override {
        auto it = voices_.find(id);
        if (it == voices_.end()) return false;
        Use();
        ALint state = AL_STOPPED;
        alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
        // A held source counts as playing, otherwise AudioSystem::BeginFrame would drop every
        // paused voice.
        return state == AL_PLAYING || (paused_ && state == AL_PAUSED);
    }

    void SetPaused(bool paused) override {
        if (paused == paused_) return;
        paused_ = paused;
        Use();
        // The state is checked per source because alSourcePlay on one that has already ended would
        // start it again from the beginning.
        for (auto& [id, v] : voices_) {
            ALint state = AL_STOPPED;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            if (paused && state == AL_PLAYING) alSourcePause(v.source);
            if (!paused && state == AL_PAUSED) alSourcePlay(v.source);
        }
    }

    void Advance(float dt) override {
        if (!loopback_ || !render_) return;
        // The fraction of a frame is carried over so that rounding never builds up. At 44100 Hz, a
        // dt of 0.016 owes 705.6 frames: 705 are rendered and 0.6 is kept, so the next equal step
        // owes 706.2 and renders 706.
        owed_ += static_cast<double>(dt) * rate_;
        auto frames = static_cast<size_t>(owed_);
        owed_ -= static_cast<double>(frames);
        Use();
        while (frames > 0) {
            // Long steps are rendered in pieces to bound scratch_: 10000 frames go as 4096, 4096
            // and 1808. Each frame takes two floats, left and right.
            const size_t n = std::min<size_t>(frames, 4096);
            scratch_.resize(n * 2);
            render_(device_, scratch_.data(), static_cast<ALCsizei>(n));
            // A piece that would pass the limit is left out whole, but it has been rendered, so
            // the voices still move on in time.
            if (captured_.size() + scratch_.size() <= kMaxCapturedFloats)
                captured_.insert(captured_.end(), scratch_.begin(), scratch_.end());
            frames -= n;
        }
    }

    std::vector<float> TakeRendered() override { return std::exchange(captured_, {}); }

private:
    struct Voice {
        ALuint source;
        AudioClipPtr clip;  // keeps the buffer's clip alive while it sounds
    };
    // The weak pointer lets the cache notice that a clip is gone without keeping it alive.
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint buffer;
    };

    // More than one backend can exist for a moment, since a replacement is created while the old
    // one still holds its context.
    void Use() const {
        if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    }

    static void Apply(ALuint source, const VoiceParams& p) {
        alSourcef(source, AL_GAIN, p.gain);
        alSourcef(source, AL_PITCH, p.pitch);
        alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        // Our frame looks down +Z; OpenAL's listener looks down -Z.
        alSource3f(source, AL_POSITION, p.direction.x, p.direction.y, -p.direction.z);
    }

    // Returns the cached buffer for a clip or uploads one. Expired entries are swept only on a
    // miss, which keeps repeated plays cheap. Deleting them works because a sounding voice holds
    // its clip, and Stop detaches the buffer before letting the clip go.
    ALuint BufferOf(const AudioClipPtr& clip) {
        if (auto it = buffers_.find(clip.get()); it != buffers_.end()) {
            if (!it->second.clip.expired()) return it->second.buffer;
            alDeleteBuffers(1, &it->second.buffer);  // a new clip at a freed clip's address
            buffers_.erase(it);
        }
        // Clips nobody holds any more give their buffers back.
        for (auto it = buffers_.begin(); it != buffers_.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.buffer);
                it = buffers_.erase(it);
            } else {
                ++it;
            }
        }
        // Asking for samples() may render the clip here, on its first use.
        if (clip->samples().empty()) return 0;
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, clip->samples().data(),
                     static_cast<ALsizei>(clip->samples().size() * sizeof(int16_t)), clip->sampleRate());
        if (alGetError() != AL_NO_ERROR) {
            Log::Warn("the mixer refused the sound '{}'", clip->name());
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        // Only a successful upload is cached, so a refused clip is tried again at its next Start.
        buffers_[clip.get()] = Buffer{clip, buffer};
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    bool loopback_;
    int rate_;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;
    double owed_ = 0;  // frames of real time not rendered yet
    std::vector<float> scratch_, captured_;
    std::unordered_map<uint32_t, Voice> voices_;
    // Stopped sources with no buffer attached, ready for Start.
    std::vector<ALuint> freeSources_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    uint32_t next_ = 1;
    bool paused_ = false;
};

}  // namespace

// A machine with no sound hardware and no sound server: asking the mixer anyway only fills the
// terminal with the sound library's complaints.
static bool NoSoundOutputInSight() {
#ifdef __EMSCRIPTEN__
    return false;  // the page's WebAudio is always there (it starts playing at the first touch)
#endif
    // Either variable can point the library at an output the paths below would not reveal, so the
    // search ends here.
    if (std::getenv("ALSOFT_DRIVERS") || std::getenv("PULSE_SERVER")) return false;
    // With an error code, exists() reports an unreadable path as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) return false;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"))
        if (std::filesystem::exists(std::filesystem::path(run) / "pulse" / "native", ec) ||
            std::filesystem::exists(std::filesystem::path(run) / "pipewire-0", ec))
            return false;
    return true;
}

// Until the backend is built nothing owns the device, so the failure path after opening has to
// close it by hand.
std::unique_ptr<AudioBackend> MakeOpenALBackend() {
    if (NoSoundOutputInSight()) return nullptr;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        Log::Debug("OpenAL Soft found no output device");
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        Log::Debug("OpenAL Soft could not make a context on its device");
        alcCloseDevice(device);
        return nullptr;
    }
    // The default stands if the query writes nothing.
    ALCint rate = 44100;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return std::make_unique<OpenALBackend>(device, context, false, rate);
}

std::unique_ptr<AudioBackend> MakeOpenALLoopbackBackend(int sampleRate) {
#ifdef __EMSCRIPTEN__
    (void)sampleRate;
    return nullptr;
#else
    // The extension and its functions are looked up on a null device because no loopback device
    // exists yet.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    if (!open || !supported) return nullptr;
    ALCdevice* device = open(nullptr);
    if (!device) return nullptr;
    // The format is checked before the context is made, since the capture code counts on
    // interleaved stereo floats at exactly this rate.
    if (!supported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        return nullptr;
    }
    // Plain stereo panning (no head filters) keeps the rendered samples predictable.
    const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                            ALC_STEREO_SOFT,
                            ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT,
                            ALC_FREQUENCY,
                            sampleRate,
                            ALC_HRTF_SOFT,
                            ALC_FALSE,
                            0};
    ALCcontext* context = alcCreateContext(device, attrs);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenALBackend>(device, context, true, sampleRate);
#endif
}

}  // namespace rl
