// The menu and hunting music: a calm loop of eight bars in D major at 80 beats a minute (24 s):
// a soft chord pad, a round bass and a plucked melody with an echo.
#include <cmath>
#include <map>

#include "content/sounds/sound_makers.h"

namespace rl::content::makers {

using namespace synth;

namespace {

constexpr float kBeat = 60.f / 80.f;
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 8;
constexpr float kLoop = kBars * kBar;

struct Bar {
    std::array<float, 4> chord;  // pad voicing
    float bass;
    float approach;  // the bass's pick-up into the next bar
};
// Dmaj7, Bm7, Gmaj7, Asus4, D, Bm7, Em7, A.
constexpr Bar kBarsOfTheLoop[kBars] = {
    {{50, 57, 61, 66}, 38, 45}, {{47, 54, 57, 62}, 35, 42}, {{43, 50, 54, 59}, 43, 43},
    {{45, 52, 57, 62}, 45, 40}, {{50, 57, 61, 66}, 38, 45}, {{47, 54, 57, 62}, 35, 42},
    {{52, 55, 59, 62}, 40, 47}, {{45, 52, 57, 61}, 45, 44},
};

struct MelodyNote {
    int bar, eighth;
    float note;
};
constexpr MelodyNote kMelody[] = {
    {0, 0, 69}, {0, 2, 71}, {0, 3, 74}, {0, 6, 71},              //
    {1, 0, 66}, {1, 2, 69}, {1, 4, 71}, {1, 7, 69},              //
    {2, 0, 71}, {2, 2, 74}, {2, 4, 78}, {2, 6, 76},              //
    {3, 0, 76}, {3, 2, 73}, {3, 4, 69},                          //
    {4, 0, 69}, {4, 1, 71}, {4, 2, 74}, {4, 4, 78}, {4, 6, 76},  //
    {5, 0, 74}, {5, 2, 71}, {5, 3, 69}, {5, 4, 66},              //
    {6, 0, 67}, {6, 2, 71}, {6, 4, 74}, {6, 6, 71},              //
    {7, 0, 73}, {7, 2, 71}, {7, 4, 69}, {7, 6, 64},              //
};

Samples PadNote(float hz, float seconds) {
    Samples s(static_cast<size_t>(Frames(seconds)));
    float a = 0, b = 0.37f, sub = 0, breath = 0;
    Biquad warm = Biquad::LowPass(1000, 0.6f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Seconds(i);
        // Two saws a few cents apart beat slowly against each other: the pad's shimmer; it swells
        // and eases twice a bar.
        const float v = Saw(a, hz * 1.0035f) + Saw(b, hz * 0.9965f) + 0.6f * Sine(sub, hz);
        const float swell = 0.85f + 0.15f * Sine(breath, 2 / kBar);
        s[i] = warm(v) * Gate(t, seconds, 0.6f, 0.9f) * swell;
    }
    return s;
}

Samples BassNote(float hz, float seconds) {
    Samples s(static_cast<size_t>(Frames(seconds)));
    float phase = 0;
    Biquad round = Biquad::LowPass(600, 0.7f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = Seconds(i);
        const float p = phase;
        const float v = Sine(phase, hz);
        const float warm = SinTurns(2 * p) * 0.25f + SinTurns(3 * p) * 0.08f;
        s[i] = round(v + warm) * Hit(t, 0.01f, 0.7f) * Gate(t, seconds, 0.001f, 0.08f);
    }
    return s;
}

}  // namespace

Samples MusicLoop() {
    // Every note is placed twice, a loop apart; the second pass already holds the tails and echoes
    // that come round from the end of the first, so it is kept as the loop. Notes are rendered once.
    std::map<std::pair<float, float>, Samples> pads, basses;
    auto pad = [&](float note, float seconds) -> const Samples& {
        auto& s = pads[{note, seconds}];
        if (s.empty()) s = PadNote(Midi(note), seconds);
        return s;
    };
    auto bassNote = [&](float note, float seconds) -> const Samples& {
        auto& s = basses[{note, seconds}];
        if (s.empty()) s = BassNote(Midi(note), seconds);
        return s;
    };
    Rng rng(191);
    std::vector<Samples> plucks;
    for (const MelodyNote& m : kMelody) plucks.push_back(Pluck(rng, Midi(m.note), 1.6f, 0.55f));
    return Looped(kLoop, [&](Samples& out) {
        Samples pluck(out.size());
        for (int pass = 0; pass < 2; ++pass) {
            const float offset = pass * kLoop;
            for (int bar = 0; bar < kBars; ++bar) {
                const Bar& b = kBarsOfTheLoop[bar];
                const float at = offset + bar * kBar;
                for (float note : b.chord) MixInto(out, pad(note, kBar + 0.6f), at, 0.05f, true);
                MixInto(out, bassNote(b.bass, 1.35f), at, 0.5f, true);
                MixInto(out, bassNote(b.bass, 0.7f), at + 2 * kBeat, 0.4f, true);
                MixInto(out, bassNote(b.approach, 0.35f), at + 3.5f * kBeat, 0.3f, true);
            }
            for (size_t k = 0; k < plucks.size(); ++k) {
                const MelodyNote& m = kMelody[k];
                MixInto(pluck, plucks[k], offset + m.bar * kBar + m.eighth * kBeat / 2, 0.3f, true);
            }
        }
        // A dotted-eighth echo on the melody, darker on each repeat.
        const size_t delay = static_cast<size_t>(Frames(0.75f * kBeat));
        Biquad dark = Biquad::LowPass(2500, 0.6f);
        for (size_t i = delay; i < pluck.size(); ++i) pluck[i] += 0.32f * dark(pluck[i - delay]);
        for (size_t i = 0; i < out.size(); ++i) out[i] += pluck[i];
    });
}

}  // namespace rl::content::makers
