#pragma once
// Building blocks of the game's synthesised sounds: seeded noise, band-limited oscillators,
// filters, envelopes, struck-metal partials, plucked strings and a formant voice for animal calls.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace rl::content::synth {

inline constexpr int kRate = 44100;
inline constexpr float kPi = 3.14159265358979f;
using Samples = std::vector<float>;

inline int Frames(float seconds) {
    return static_cast<int>(seconds * kRate + 0.5f);
}
inline float Seconds(size_t frame) {
    return static_cast<float>(frame) / kRate;
}
float Midi(float note);  // 69 = A4 = 440 Hz

// Noise that is the same on every run, so a sound never changes between plays or builds.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    float Unit();  // 0..1
    float Bipolar() { return Unit() * 2 - 1; }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    uint64_t s_;
};

class Biquad {
public:
    static Biquad LowPass(float hz, float q = 0.707f);
    static Biquad HighPass(float hz, float q = 0.707f);
    static Biquad BandPass(float hz, float q);  // unit gain at the centre
    // New coefficients, same memory: for filters that sweep while they run.
    void Retune(const Biquad& shape);
    float operator()(float x);

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Slowly wandering noise for wobbles, rattles and gusts: white noise smoothed so it changes at
// about `hz`, scaled back up so it swings about +-1 however slow it is.
class Wander {
public:
    explicit Wander(float hz);
    float operator()(Rng& rng) { return (y_ += k_ * (rng.Bipolar() - y_)) * gain_; }

private:
    float k_, gain_, y_ = 0;
};

// Rises over `attack`, then falls exponentially with time constant `decay`.
float Hit(float t, float attack, float decay);
// Fades in over `attack`, holds, fades out over `release` before `length`.
float Gate(float t, float length, float attack, float release);

// Straight lines through (time, value) points; flat beyond the ends.
class Curve {
public:
    Curve(std::initializer_list<std::pair<float, float>> points) : points_(points) {}
    float operator()(float t) const;

private:
    std::vector<std::pair<float, float>> points_;
};

// Band-limited sawtooth (poly-BLEP); phase runs 0..1.
float Saw(float& phase, float hz);
float Sine(float& phase, float hz);
// sin(2 pi turns): folded to a quarter turn either side of zero, then an odd polynomial. About 1e-5
// off, and far cheaper than the library sine in loops that run millions of times.
inline float SinTurns(float turns) {
    float u = turns - static_cast<float>(static_cast<long>(turns));  // -1..1
    if (u >= 0.5f) u -= 1;
    if (u < -0.5f) u += 1;
    if (u > 0.25f) u = 0.5f - u;
    if (u < -0.25f) u = -0.5f - u;
    const float z = 2 * kPi * u, z2 = z * z;
    return z * (1 + z2 * (-1 / 6.f + z2 * (1 / 120.f + z2 * (-1 / 5040.f + z2 * (1 / 362880.f)))));
}

// Adds src into dst starting at `at` seconds; with wrap, what runs past the end comes round to the start.
void MixInto(Samples& dst, const Samples& src, float at, float gain = 1, bool wrap = false);

// A struck metal part: inharmonic partials, each fading at its own rate.
struct Partial {
    float hz, gain, decay;
};
Samples Ring(float seconds, std::initializer_list<Partial> partials, float detune = 0, Rng* rng = nullptr);
// Noise through a filter under an envelope of time.
Samples Noise(Rng& rng, float seconds, Biquad filter, const std::function<float(float)>& envelope);
// A sine whose pitch glides from `from` to `to` with time constant `glide`, under Hit(attack, decay).
Samples Thump(float seconds, float from, float to, float glide, float attack, float decay);
// A plucked string (Karplus-Strong); brightness 0..1.
Samples Pluck(Rng& rng, float hz, float seconds, float brightness);

// A throat and mouth: a buzzing source (sawtooth, breath noise) shaped by three formant resonances.
struct VoiceShape {
    float seconds = 1;
    std::function<float(float)> pitch;                    // fundamental, Hz
    std::function<std::array<float, 3>(float)> formants;  // resonances, Hz
    std::function<float(float)> amplitude;
    std::array<float, 3> formantGains{1, 0.5f, 0.25f};
    float formantQ = 5;
    float breath = 0.1f;  // share of noise in the source
    float roughness = 0;  // random wobble of pitch and loudness (growls, rasp)
    float growlHz = 0;    // pulsing of the throat
    float growlDepth = 0;
    float vibratoHz = 0;
    float vibratoDepth = 0;  // fraction of the pitch
    float tone = 0;          // share of a pure sine at the fundamental (whistles, howls)
    float body = 0;          // low, unfiltered chest resonance
    float lowpass = 0;       // Hz; softens pure calls (0 = open)
};
Samples Voice(Rng& rng, const VoiceShape& shape);

// Renders a loop of `seconds` without a seam: `render` fills twice the length with the same
// material (its noise and events repeating every `seconds`), and the second half is kept, so
// tails and filter memory coming round from the end are already in its start.
Samples Looped(float seconds, const std::function<void(Samples& twice)>& render);
// Noise that repeats every `frames` samples, for loops.
class LoopNoise {
public:
    LoopNoise(Rng& rng, int frames);
    float operator()(size_t frame) const { return table_[frame % table_.size()]; }

private:
    std::vector<float> table_;
};

}  // namespace rl::content::synth
