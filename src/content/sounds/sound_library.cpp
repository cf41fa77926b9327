/*
 * Keeps the catalogue of the game's sounds and turns each maker's float samples into 16-bit clips.
 * A request by name goes through the cache: the first one creates a clip holding a function that
 * will render it, and later ones get that same clip back. Rendering runs the maker, then Finish,
 * which fades the end of a one-shot and scales the result to the loudness set in the catalogue.
 * The cache map is the state shared between threads and is guarded by its lock, while the
 * catalogue is constant and read without one.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "content/sounds/sound_makers.h"
#include "content/sounds/sound_names.h"
#include "content/sounds/sounds.h"
#include "platform/core/log.h"

namespace rl::content {
namespace {

using Maker = synth::Samples (*)();

// One catalogue row. A looping sound leaves `seconds` at 0, and its clip is then created without a
// length known ahead.
struct SoundEntry {
    std::string_view name;
    Maker make;
    float peak;  // loudness against the others: a shot is loud, a menu click is not
    bool loops;
    float seconds = 0;  // a one-shot's length, as its maker makes it
};

// The order matters beyond lookup: SoundNames lists the sounds in this order and
// MakeNextSoundAhead renders them in it. A one-shot's last column must be the constant its maker
// sizes its buffer with, since SoundFrames reports that length without rendering.
constexpr SoundEntry kSounds[] = {
    {sound::kRifleShot, makers::RifleShot, 0.97f, false, makers::seconds::kRifleShot},
    {sound::kBoltStart, makers::BoltStart, 0.6f, false, makers::seconds::kBoltStart},
    {sound::kBoltEnd, makers::BoltEnd, 0.6f, false, makers::seconds::kBoltEnd},
    {sound::kReloadStart, makers::ReloadStart, 0.55f, false, makers::seconds::kReloadStart},
    {sound::kReloadEnd, makers::ReloadEnd, 0.6f, false, makers::seconds::kReloadEnd},
    {sound::kShellClink, makers::ShellClink, 0.45f, false, makers::seconds::kShellClink},
    {sound::kImpactFlesh, makers::ImpactFlesh, 0.8f, false, makers::seconds::kImpactFlesh},
    {sound::kImpactGround, makers::ImpactGround, 0.75f, false, makers::seconds::kImpactGround},
    {sound::kImpactSnow, makers::ImpactSnow, 0.6f, false, makers::seconds::kImpactSnow},
    {sound::kButtonClick, makers::ButtonClick, 0.5f, false, makers::seconds::kButtonClick},
    {sound::kEquip, makers::Equip, 0.55f, false, makers::seconds::kEquip},
    {sound::kTimerTick, makers::TimerTick, 0.5f, false, makers::seconds::kTimerTick},
    {sound::kMissionSuccess, makers::MissionSuccess, 0.7f, false, makers::seconds::kMissionSuccess},
    {sound::kMissionFailed, makers::MissionFailed, 0.7f, false, makers::seconds::kMissionFailed},
    {sound::kStagCall, makers::StagCall, 0.85f, false, makers::seconds::kStagCall},
    {sound::kStagDeath, makers::StagDeath, 0.8f, false, makers::seconds::kStagDeath},
    {sound::kWolfHowl, makers::WolfHowl, 0.8f, false, makers::seconds::kWolfHowl},
    {sound::kWolfDeath, makers::WolfDeath, 0.8f, false, makers::seconds::kWolfDeath},
    {sound::kBearRoar, makers::BearRoar, 0.9f, false, makers::seconds::kBearRoar},
    {sound::kBearDeath, makers::BearDeath, 0.85f, false, makers::seconds::kBearDeath},
    {sound::kLionRoar, makers::LionRoar, 0.9f, false, makers::seconds::kLionRoar},
    {sound::kLionDeath, makers::LionDeath, 0.85f, false, makers::seconds::kLionDeath},
    {sound::kBoarGrunt, makers::BoarGrunt, 0.8f, false, makers::seconds::kBoarGrunt},
    {sound::kBoarDeath, makers::BoarDeath, 0.8f, false, makers::seconds::kBoarDeath},
    {sound::kPredatorSnarl, makers::PredatorSnarl, 0.85f, false, makers::seconds::kPredatorSnarl},
    {sound::kRabbitSqueak, makers::RabbitSqueak, 0.6f, false, makers::seconds::kRabbitSqueak},
    {sound::kBirdCall, makers::BirdCall, 0.55f, false, makers::seconds::kBirdCall},
    {sound::kDuckQuack, makers::DuckQuack, 0.7f, false, makers::seconds::kDuckQuack},
    {sound::kEagleCry, makers::EagleCry, 0.7f, false, makers::seconds::kEagleCry},
    {sound::kWaterAmbience, makers::WaterAmbience, 0.4f, true},
    {sound::kWindAmbience, makers::WindAmbience, 0.4f, true},
    {sound::kNightAmbience, makers::NightAmbience, 0.4f, true},
    {sound::kMusicLoop, makers::MusicLoop, 0.6f, true},
};

// A linear scan comparing text. The result points into the constant table, so it stays valid for
// the whole run and can be captured by a deferred render; an unknown name gives null.
const SoundEntry* Entry(std::string_view name) {
    for (const SoundEntry& e : kSounds)
        if (e.name == name) return &e;
    return nullptr;
}

// Takes the samples by value because the fade edits them in place. `peak` is the fraction of full
// scale that the loudest sample ends up at.
std::vector<int16_t> Finish(synth::Samples s, float peak, bool loops) {
    if (!loops) {
        // Short fades at the edges keep a cut-off tail from clicking.
        const size_t edge = std::min<size_t>(s.size() / 4, synth::Frames(0.004f));
        // Works backwards from the end: the last sample is multiplied by 0, the one before by
        // 1/edge, and so on up. 0.004 s is 176 samples at 44100 Hz, and the quarter-length limit
        // keeps the fade short on tiny clips. Under four samples the edge is 0 and the loop, with
        // its division, does not run. Loops skip this, as a fade would leave a dip at the seam.
        for (size_t i = 0; i < edge; ++i)
            s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(edge);
    }
    // Measured after the fade, so the sample that sets the scale is one that is really in the
    // output.
    float loudest = 0;
    for (float v : s) loudest = std::max(loudest, std::abs(v));
    // With a loudest sample of 0.5 and a peak of 0.6 the scale is 0.6 * 32767 / 0.5, about 39320,
    // and that sample becomes about 19660. An all-silent buffer gets scale 0 instead of a division
    // by zero.
    const float scale = loudest > 0 ? peak * 32767.f / loudest : 0.f;
    std::vector<int16_t> pcm(s.size());
    // Rounds to the nearest step; the clamp keeps a rounding excess from wrapping round to the
    // opposite sign in 16 bits.
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp(std::lround(s[i] * scale), -32767l, 32767l));
    return pcm;
}

// Each clip is handed out at once and renders its samples on first use (playing it, or the
// making ahead), once, by whichever thread asks first.
struct Cache {
    // Guards the map, not the rendering: Sound holds it only while finding or adding a clip.
    std::mutex lock;
    // The transparent comparator lets find take a string_view without building a string for each
    // lookup.
    std::map<std::string, AudioClipPtr, std::less<>> clips;
};
// A function-local static is constructed on the first call, and the language makes that safe when
// several threads arrive together.
Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

// The lock covers both the search and the insertion, so two threads asking for a new name still
// share one clip. No maker runs in here; the lambda carries the catalogue row and does the work
// later.
const AudioClipPtr& Sound(std::string_view name) {
    Cache& cache = TheCache();
    std::lock_guard guard(cache.lock);
    if (auto it = cache.clips.find(name); it != cache.clips.end()) return it->second;
    AudioClipPtr clip;
    if (const SoundEntry* e = Entry(name)) {
        auto make = [e] { return Finish(e->make(), e->peak, e->loops); };
        // A one-shot's length is known ahead, so a silent run plays it without making it.
        clip = e->loops
                   ? std::make_shared<AudioClip>(std::string(name), synth::kRate, make)
                   : std::make_shared<AudioClip>(std::string(name), synth::kRate, SoundFrames(name), make);
    } else {
        // The silent clip is cached under the unknown name too, so the warning comes once for each
        // such name and not on every play.
        Log::Warn("there is no sound named '{}'; playing a short silence instead", name);
        clip = std::make_shared<AudioClip>(std::string(name), synth::kRate,
                                           std::vector<int16_t>(static_cast<size_t>(synth::Frames(0.1f))));
    }
    // The map's nodes stay put, so the clip outlives this call.
    return cache.clips.emplace(std::string(name), std::move(clip)).first->second;
}

// Each call claims one index and renders that sound on the calling thread. With 3 names in front
// and 33 in the catalogue, calls 1 to 36 return true and later ones false. False means that no
// index is left to claim; another thread may still be rendering the last one it took.
bool MakeNextSoundAhead() {
    // The menu's music and water first, then what a hunt needs (those three again cost nothing).
    static constexpr std::string_view kFirst[] = {sound::kMusicLoop, sound::kWaterAmbience,
                                                  sound::kButtonClick};
    // Atomic, so several workers can call this at once without two of them taking the same index.
    static std::atomic<size_t> next{0};
    const size_t i = next++;
    constexpr size_t kFirstCount = std::size(kFirst);
    if (i >= kFirstCount + std::size(kSounds)) return false;
    // Index 3 maps to catalogue row 0. Sound has released the cache lock by the time samples() is
    // called, so a long render does not hold up other lookups.
    Sound(i < kFirstCount ? kFirst[i] : kSounds[i - kFirstCount].name)->samples();
    return true;
}

// Runs the maker at once on the calling thread and neither reads nor fills the cache, so each call
// pays the full cost and returns a separate clip.
AudioClipPtr MakeSound(std::string_view name) {
    const SoundEntry* e = Entry(name);
    return e ? std::make_shared<AudioClip>(std::string(name), synth::kRate,
                                           Finish(e->make(), e->peak, e->loops))
             : nullptr;
}

// Built once on first call; the views point at the name constants, which last for the whole run.
const std::vector<std::string_view>& SoundNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v;
        for (const SoundEntry& e : kSounds) v.push_back(e.name);
        return v;
    }();
    return names;
}

// Uses the same rounding as the makers' own buffers, so the two lengths agree: 2.2 s gives 97020
// samples. It takes no lock, which lets Sound call it while holding the cache's.
int SoundFrames(std::string_view name) {
    const SoundEntry* e = Entry(name);
    return e && !e->loops ? synth::Frames(e->seconds) : 0;
}

// False also for an unknown name, so it cannot be used to test whether a sound exists.
bool SoundLoops(std::string_view name) {
    const SoundEntry* e = Entry(name);
    return e && e->loops;
}

}  // namespace rl::content
