#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "content/sounds/sound_makers.h"
#include "content/sounds/sounds.h"
#include "platform/log.h"

namespace rl::content {
namespace {

using Maker = synth::Samples (*)();

struct SoundEntry {
    std::string_view name;
    Maker make;
    float peak;  // loudness against the others: a shot is loud, a menu click is not
    bool loops;
};

constexpr SoundEntry kSounds[] = {
    {"rifle_shot", sounds::RifleShot, 0.97f, false},
    {"bolt_start", sounds::BoltStart, 0.6f, false},
    {"bolt_end", sounds::BoltEnd, 0.6f, false},
    {"reload_start", sounds::ReloadStart, 0.55f, false},
    {"reload_end", sounds::ReloadEnd, 0.6f, false},
    {"shell_clink", sounds::ShellClink, 0.45f, false},
    {"impact_flesh", sounds::ImpactFlesh, 0.8f, false},
    {"impact_ground", sounds::ImpactGround, 0.75f, false},
    {"impact_snow", sounds::ImpactSnow, 0.6f, false},
    {"button_click", sounds::ButtonClick, 0.5f, false},
    {"equip", sounds::Equip, 0.55f, false},
    {"timer_tick", sounds::TimerTick, 0.5f, false},
    {"mission_success", sounds::MissionSuccess, 0.7f, false},
    {"mission_failed", sounds::MissionFailed, 0.7f, false},
    {"stag_call", sounds::StagCall, 0.85f, false},
    {"stag_death", sounds::StagDeath, 0.8f, false},
    {"wolf_howl", sounds::WolfHowl, 0.8f, false},
    {"wolf_death", sounds::WolfDeath, 0.8f, false},
    {"bear_roar", sounds::BearRoar, 0.9f, false},
    {"bear_death", sounds::BearDeath, 0.85f, false},
    {"lion_roar", sounds::LionRoar, 0.9f, false},
    {"lion_death", sounds::LionDeath, 0.85f, false},
    {"boar_grunt", sounds::BoarGrunt, 0.8f, false},
    {"boar_death", sounds::BoarDeath, 0.8f, false},
    {"rabbit_squeak", sounds::RabbitSqueak, 0.6f, false},
    {"bird_call", sounds::BirdCall, 0.55f, false},
    {"duck_quack", sounds::DuckQuack, 0.7f, false},
    {"eagle_cry", sounds::EagleCry, 0.7f, false},
    {"water_ambience", sounds::WaterAmbience, 0.4f, true},
    {"wind_ambience", sounds::WindAmbience, 0.4f, true},
    {"night_ambience", sounds::NightAmbience, 0.4f, true},
    {"music_loop", sounds::MusicLoop, 0.6f, true},
};

const SoundEntry* Entry(std::string_view name) {
    for (const SoundEntry& e : kSounds)
        if (e.name == name) return &e;
    return nullptr;
}

AudioClipPtr Finish(std::string_view name, synth::Samples s, float peak, bool loops) {
    if (!loops) {
        // Short fades at the edges keep a cut-off tail from clicking.
        const size_t edge = std::min<size_t>(s.size() / 4, synth::Frames(0.004f));
        for (size_t i = 0; i < edge; ++i)
            s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(edge);
    }
    float loudest = 0;
    for (float v : s) loudest = std::max(loudest, std::abs(v));
    const float scale = loudest > 0 ? peak * 32767.f / loudest : 0.f;
    std::vector<int16_t> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::clamp(std::lround(s[i] * scale), -32767l, 32767l));
    return std::make_shared<AudioClip>(std::string(name), synth::kRate, std::move(pcm));
}

struct Cache {
    std::mutex lock;
    std::map<std::string, AudioClipPtr, std::less<>> clips;
};
Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

const AudioClipPtr& Sound(std::string_view name) {
    Cache& cache = TheCache();
    std::lock_guard guard(cache.lock);
    if (auto it = cache.clips.find(name); it != cache.clips.end()) return it->second;
    AudioClipPtr clip = MakeSound(name);
    if (!clip) {
        Log::Warn("there is no sound named '{}'; playing a short silence instead", name);
        clip = std::make_shared<AudioClip>(std::string(name), synth::kRate,
                                           std::vector<int16_t>(static_cast<size_t>(synth::Frames(0.1f))));
    }
    return cache.clips.emplace(std::string(name), std::move(clip)).first->second;
}

AudioClipPtr MakeSound(std::string_view name) {
    const SoundEntry* e = Entry(name);
    return e ? Finish(name, e->make(), e->peak, e->loops) : nullptr;
}

const std::vector<std::string_view>& SoundNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> v;
        for (const SoundEntry& e : kSounds) v.push_back(e.name);
        return v;
    }();
    return names;
}

bool SoundLoops(std::string_view name) {
    const SoundEntry* e = Entry(name);
    return e && e->loops;
}

}  // namespace rl::content
