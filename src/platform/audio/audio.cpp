/*
 * Turns play requests into backend voices and keeps those voices in step with the game. StartVoice
 * works out gain and direction with ParamsOf, starts the clip on the backend and records the
 * returned id in voices_. Each frame, BeginFrame advances the backend's clock and drops ended
 * voices, and EndFrame sends fresh parameters for those that remain. Enabled listeners queue up in
 * listeners_, and the last one places the ear. The install functions at the end swap in a whole
 * new system and fall back to the silent backend.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/al/openal_backend.h"
#include "platform/audio/audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/input/input.h"

namespace rl {

// The empty maker makes Make() leave samples_ as given here.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : AudioClip(std::move(name), sampleRate, Maker{}) {
    samples_ = std::move(samples);
}

AudioClip::AudioClip(std::string name, int sampleRate, Maker make)
    : name_(std::move(name)), sampleRate_(sampleRate), make_(std::move(make)) {
    // From here on the rate is positive, so dividing by it to get a length is always defined.
    if (sampleRate_ <= 0) {
        Log::Warn("sound '{}' was given a sample rate of {}; it is taken as 44100 Hz", name_, sampleRate_);
        sampleRate_ = 44100;
    }
}

AudioClip::AudioClip(std::string name, int sampleRate, int sampleCount, Maker make)
    : AudioClip(std::move(name), sampleRate, std::move(make)) {
    // A negative count becomes 0, because below zero known_ means that the length is not known.
    known_ = std::max(0, sampleCount);
}

// Runs once per clip, under the call_once in samples(), which is what makes writing the mutable
// members sound across threads. Dropping make_ afterwards frees whatever it captured. With 1000
// samples known, a maker that returns 1200 loses the last 200, and one that returns 900 gets 100
// zeros of silence.
void AudioClip::Make() const {
    if (make_) samples_ = make_();
    make_ = nullptr;
    if (known_ >= 0 && samples_.size() != static_cast<size_t>(known_)) {
        // The length the game has played it by stays true.
        Log::Error("sound '{}' was made {} samples long where {} were known; it is cut or padded to {}",
                   name_, samples_.size(), known_, known_);
        samples_.resize(static_cast<size_t>(known_));
    }
}

// ---- components ----

namespace {
AudioSystem& SystemOf(const Component& c) {
    return c.gameObject().runtime().Get<AudioSystem>();
}
}  // namespace

void AudioSource::Play() {
    if (!clip) {
        Log::Warn("AudioSource on '{}' has no clip to play", gameObject().name);
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warn("AudioSource on '{}' is disabled or inactive and cannot play", gameObject().name);
        return;
    }
    AudioSystem& sys = SystemOf(*this);
    // Only the previous run of the clip is stopped, which makes Play a restart while one-shots
    // sound on. The position passed below is unused, since ParamsOf reads the owner's transform.
    sys.StopVoices(*this, false);
    sys.StartVoice(this, clip, false, 1, Vec3(0));
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warn("AudioSource on '{}': PlayOneShot was given no clip", gameObject().name);
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warn("AudioSource on '{}' is disabled or inactive and cannot play", gameObject().name);
        return;
    }
    SystemOf(*this).StartVoice(this, oneShot, true, std::max(0.f, volumeScale), Vec3(0));
}

void AudioSource::Stop() {
    if (auto* sys = gameObject().runtime().TryGet<AudioSystem>()) sys->StopVoices(*this, true);
}

bool AudioSource::isPlaying() const {
    auto* sys = gameObject().runtime().TryGet<AudioSystem>();
    return sys && sys->IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

// Voices keep a raw pointer to their source and ParamsOf follows it every frame, so a source must
// give up its voices before it goes away.
void AudioSource::OnDisable() {
    Stop();
}

void AudioListener::OnEnable() {
    auto& list = SystemOf(*this).listeners_;
    // Removing first avoids a duplicate and moves a re-enabled listener to the end, where
    // activeListener() looks. When that one is disabled, the listener enabled before it takes over
    // again.
    std::erase(list, this);
    list.push_back(this);
}

void AudioListener::OnDisable() {
    if (auto* sys = gameObject().runtime().TryGet<AudioSystem>()) std::erase(sys->listeners_, this);
}

// ---- the system ----

AudioSystem::AudioSystem() : AudioSystem(MakeNullAudioBackend()) {}
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() {
    for (auto& v : voices_) backend_->Stop(v.id);
}

const char* AudioSystem::backendName() const {
    return backend_->name();
}
bool AudioSystem::silent() const {
    return backend_->silent();
}
std::vector<float> AudioSystem::TakeRendered() {
    return backend_->TakeRendered();
}
int AudioSystem::renderRate() const {
    return backend_->renderRate();
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    // There are two independent reasons to hold the sound. If a pause menu is open when the game
    // leaves view and returns, paused_ is still true and the voices stay held.
    backend_->SetPaused(paused_ || away_);
}

// With no listener enabled, the ear stays where it last was, or at the origin if there never was
// one.
void AudioSystem::PlaceEar() {
    if (AudioListener* l = activeListener()) {
        earPosition_ = l->transform().position();
        earRotation_ = l->transform().rotation();
    }
}

// Works out what the backend needs for one voice. A sound at a point has no owner and uses the
// defaults below: fully placed, pitch 1, no loop.
VoiceParams AudioSystem::ParamsOf(const Voice& v) const {
    VoiceParams p;
    float volume = v.volumeScale, blend = 1, minD = 1, maxD = 500;
    Vec3 at = v.position;
    if (const AudioSource* s = v.owner) {
        volume *= s->mute ? 0.f : math::Clamp01(s->volume);
        blend = math::Clamp01(s->spatialBlend);
        // A positive minimum, and a maximum no smaller than it, keep the division by distance
        // below defined.
        minD = std::max(0.01f, s->minDistance);
        maxD = std::max(minD, s->maxDistance);
        at = s->transform().position();
        // One-shots never loop, even on a looping source, so they come to an end and free their
        // voice.
        p.loop = s->loop && !v.oneShot;
        p.pitch = math::Clamp(s->pitch, 0.01f, 8.f);
    }
    float attenuation = 1;
    if (blend > 0) {
        const Vec3 rel = glm::inverse(earRotation_) * (at - earPosition_);
        const float d = glm::length(rel);
        // A sound at the ear itself has no direction, so the default straight ahead stands.
        if (d > 1e-4f) {
            // Partly placed sounds lean from straight ahead towards their true direction.
            const Vec3 toward = glm::mix(math::kForward, rel / d, blend);
            // A source directly behind at blend 0.5 averages ahead and behind to zero, which
            // cannot be normalized, so the true direction is used.
            if (glm::length(toward) > 1e-4f)
                p.direction = glm::normalize(toward);
            else
                p.direction = rel / d;
        }
        // With minD 1 and maxD 500, a distance of 4 gives 1/4 at blend 1 and 0.625 at blend 0.5.
        // Anything nearer than 1 stays at full volume, and 1000 fades no further than 500 does.
        attenuation = glm::mix(1.f, minD / math::Clamp(d, minD, maxD), blend);
    }
    p.gain = std::min(4.f, volume * attenuation * masterVolume_);
    return p;
}

void AudioSystem::StartVoice(AudioSource* owner, const AudioClipPtr& clip, bool oneShot, float volumeScale,
                             Vec3 at) {
    if (static_cast<int>(voices_.size()) >= kMaxVoices) {
        // Voices are appended as they start, so the first one-shot found is the oldest. Clips
        // started by Play are never evicted; if they fill all the places, the new sound is skipped
        // and the warning given once.
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
        if (oldest == voices_.end()) {
            if (!warnedFull_)
                Log::Warn("all {} sound voices are busy; '{}' is not played", kMaxVoices, clip->name());
            warnedFull_ = true;
            return;
        }
        backend_->Stop(oldest->id);
        voices_.erase(oldest);
    }
    Voice v{0, owner, clip, oneShot, volumeScale, at};
    // The listener may have moved or changed since the last EndFrame, and the first parameters
    // depend on it.
    PlaceEar();
    v.id = backend_->Start(clip, ParamsOf(v));
    // An id of 0 means that the backend started nothing, so there is nothing to track.
    if (v.id) voices_.push_back(std::move(v));
}

void AudioSystem::PlayClipAtPoint(const AudioClipPtr& clip, Vec3 position, float volume) {
    if (!clip) {
        Log::Warn("PlayClipAtPoint was given no clip");
        return;
    }
    // Without an owner, no AudioSource can stop this voice; it runs out, gives way when voices are
    // full, or ends with the system.
    StartVoice(nullptr, clip, true, std::max(0.f, volume), position);
}

void AudioSystem::StopVoices(const AudioSource& owner, bool oneShotsToo) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.owner != &owner || (v.oneShot && !oneShotsToo)) return false;
        backend_->Stop(v.id);
        return true;
    });
}

bool AudioSystem::IsPlaying(const AudioSource& owner) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.owner == &owner && backend_->IsPlaying(v.id); });
}

void AudioSystem::BeginFrame() {
    // Sound runs in real time: slow motion and pauses of game time do not stretch it.
    if (Runtime* rt = Clock()) backend_->Advance(rt->time().unscaledDeltaTime);
    // Reaping follows Advance, so a voice that ended during this step is gone in the same frame.
    // Stop is still needed for it, as that hands its source back to the backend.
    std::erase_if(voices_, [&](const Voice& v) {
        if (backend_->IsPlaying(v.id)) return false;
        backend_->Stop(v.id);
        return true;
    });
}

Runtime* AudioSystem::Clock() const {
    return runtime_ ? runtime_ : Runtime::HasCurrent() ? &Runtime::Current() : nullptr;
}

void AudioSystem::EndFrame() {
    // Nothing sounds while the game is out of view; what was playing goes on where it stood.
    const Runtime* rt = Clock();
    // Without an Input service the game counts as in view.
    const Input* input = rt ? rt->TryGet<Input>() : nullptr;
    if (const bool away = input && !input->inView(); away != away_) {
        away_ = away;
        backend_->SetPaused(paused_ || away_);
    }
    // Settings changed by scripts this frame reach the mixer before it mixes the next stretch.
    PlaceEar();
    for (const Voice& v : voices_) backend_->Update(v.id, ParamsOf(v));
}

// ---- installation ----

void AudioSystem::Replace(Runtime& rt, std::unique_ptr<AudioBackend> backend) {
    // Listeners register only when enabled, so those already enabled would be unknown to a fresh
    // system unless the list moved across. The new system is complete before Install hands it
    // over.
    auto next = std::make_unique<AudioSystem>(std::move(backend));
    // The ears carry over; what was sounding stops with the old mixer.
    if (AudioSystem* old = rt.TryGet<AudioSystem>()) next->listeners_ = std::move(old->listeners_);
    next->Attach(rt);
    rt.Install(std::move(next));
}

void InstallAudio(Runtime& rt, bool realDevice) {
    if (realDevice) {
        if (auto backend = MakeOpenALBackend()) {
            AudioSystem::Replace(rt, std::move(backend));
            return;
        }
        Log::Warn("no sound device could be opened; the game runs silent");
    }
    AudioSystem::Replace(rt, MakeNullAudioBackend());
}

bool InstallLoopbackAudio(Runtime& rt, int sampleRate) {
    if (auto backend = MakeOpenALLoopbackBackend(sampleRate)) {
        AudioSystem::Replace(rt, std::move(backend));
        return true;
    }
    Log::Warn("the mixer cannot render into memory at {} Hz; sound runs silent", sampleRate);
    // An AudioSystem is installed on failure too, so components find one either way.
    AudioSystem::Replace(rt, MakeNullAudioBackend());
    return false;
}

}  // namespace rl
