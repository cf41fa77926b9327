/*
 * Synthesises sound into float buffers from oscillators, filtered noise, envelopes and a
 * plucked-string model. Oscillator phases, filters and random sources carry state from sample to
 * sample, so each must be stepped in order, once per output sample. Ring, Noise, Thump, Pluck and
 * Voice each render a layer, MixInto adds layers together, and Looped cuts out a seamless repeat.
 * Nothing here limits the sum, so levels may pass 1.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace rl::content::synth {

// Note 69 is 440 Hz and twelve steps double it: 81 gives 880, 57 gives 220.
float Midi(float note) {
    return 440.f * std::pow(2.f, (note - 69.f) / 12.f);
}

float Rng::Unit() {
    // xorshift64*: fast, and ours, so sounds do not depend on the game's random stream.
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    // Keeps the top 24 bits, which a float holds exactly, so the result can be 0 but never reaches
    // 1.
    return static_cast<float>((s_ * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1 << 24);
}

namespace {
struct Shape {
    float cosw, alpha;
};
Shape ShapeOf(float hz, float q) {
    // The clamp keeps swept frequencies below half the sample rate, and the floor on q below
    // avoids a division by zero.
    const float w = 2 * kPi * std::clamp(hz, 10.f, kRate * 0.45f) / kRate;
    return {std::cos(w), std::sin(w) / (2 * std::max(q, 0.05f))};
}
}  // namespace

// Passes a constant input at gain 1, whatever hz and q are.
Biquad Biquad::LowPass(float hz, float q) {
    const auto [c, a] = ShapeOf(hz, q);
    const float a0 = 1 + a;
    Biquad f;
    f.b0_ = (1 - c) / 2 / a0;
    f.b1_ = (1 - c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - a) / a0;
    return f;
}

Biquad Biquad::HighPass(float hz, float q) {
    const auto [c, a] = ShapeOf(hz, q);
    const float a0 = 1 + a;
    Biquad f;
    f.b0_ = (1 + c) / 2 / a0;
    f.b1_ = -(1 + c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - a) / a0;
    return f;
}

// The gain is 1 at the centre for any q; a higher q narrows the band, so noise through it comes
// out quieter.
Biquad Biquad::BandPass(float hz, float q) {
    const auto [c, a] = ShapeOf(hz, q);
    const float a0 = 1 + a;
    Biquad f;
    f.b0_ = a / a0;
    f.b1_ = 0;
    f.b2_ = -a / a0;
    f.a1_ = -2 * c / a0;
    f.a2_ = (1 - a) / a0;
    return f;
}

// Leaves z1_ and z2_ alone: clearing the filter's memory in mid-sound would click.
void Biquad::Retune(const Biquad& s) {
    b0_ = s.b0_;
    b1_ = s.b1_;
    b2_ = s.b2_;
    a1_ = s.a1_;
    a2_ = s.a2_;
}

float Biquad::operator()(float x) {
    // Transposed direct form II: steady while the coefficients sweep.
    const float y = b0_ * x + z1_;
    // Reads the old z2_, so it must come before the next line.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
}

Wander::Wander(float hz) : k_(1 - std::exp(-2 * kPi * hz / kRate)) {
    // A one-pole smoother passes k / (2 - k) of its input's variance (1/3 for uniform noise).
    gain_ = 1 / std::sqrt(k_ / (2 - k_) / 3);
}

// Rises in a straight line to 1, then falls to about 0.37 after each `decay` seconds. It doesn't
// reach zero, so the buffer's end cuts the tail.
float Hit(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float Gate(float t, float length, float attack, float release) {
    if (t < 0 || t >= length) return 0;
    float g = 1;
    if (t < attack) g = t / attack;
    if (t > length - release) g = std::min(g, (length - t) / release);
    return g;
}

// Points must be in ascending time; outside them the end values hold. Between (0, 100) and (2,
// 200), t = 0.5 gives 125.
float Curve::operator()(float t) const {
    if (points_.empty()) return 0;
    if (t <= points_.front().first) return points_.front().second;
    for (size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        if (t <= t1) {
            const auto& [t0, v0] = points_[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return points_.back().second;
}

namespace {
// A correction for the saw's jump, spread over one step either side of the wrap. It is -1 at phase
// 0, which lifts the saw there from -1 to the midpoint, 0; a bare jump would add harsh aliasing.
float Blep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
}  // namespace

float Saw(float& phase, float hz) {
    // A step of at most half a turn means one subtraction is enough to wrap the phase.
    const float dt = std::clamp(hz / kRate, 0.f, 0.5f);
    const float y = 2 * phase - 1 - Blep(phase, dt);
    phase += dt;
    if (phase >= 1) phase -= 1;
    return y;
}

float Sine(float& phase, float hz) {
    const float y = SinTurns(phase);
    phase += hz / kRate;
    if (phase >= 1) phase -= std::floor(phase);
    return y;
}

// Adds to dst without ever growing it; without wrap, what runs past the end is dropped.
void MixInto(Samples& dst, const Samples& src, float at, float gain, bool wrap) {
    const auto n = static_cast<long>(dst.size());
    if (n == 0) return;
    long j = Frames(at);
    size_t i = 0;
    if (j < 0) {
        if (!wrap) {
            // A start three frames early skips three source samples, so src[3] lands on dst[0].
            i = static_cast<size_t>(-j);
            j = 0;
        } else {
            // The remainder of a negative number is negative in C++: with n = 10, -3 becomes 7.
            j = (j % n + n) % n;
        }
    }
    if (wrap) j %= n;
    if (j >= n) return;
    while (i < src.size()) {
        // Runs up to the end of dst, then (wrapping) goes round from its start.
        const size_t run = std::min(src.size() - i, static_cast<size_t>(n - j));
        float* d = dst.data() + j;
        const float* s = src.data() + i;
        for (size_t k = 0; k < run; ++k) d[k] += s[k] * gain;
        i += run;
        if (!wrap) break;
        j = 0;
    }
}

// Without an rng the partials are exact and start at phase 0; with one, each draws its own
// detuning and phase, so repeated strikes differ.
Samples Ring(float seconds, std::initializer_list<Partial> partials, float detune, Rng* rng) {
    Samples out(static_cast<size_t>(Frames(seconds)));
    for (const Partial& p : partials) {
        const float hz = p.hz * (1 + (rng ? rng->Bipolar() * detune : 0));
        float phase = rng ? rng->Unit() : 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i);
            out[i] += p.gain * Sine(phase, hz) * Hit(t, 0.0003f, p.decay);
        }
    }
    return out;
}

Samples Noise(Rng& rng, float seconds, Biquad filter, const std::function<float(float)>& envelope) {
    Samples out(static_cast<size_t>(Frames(seconds)));
    for (size_t i = 0; i < out.size(); ++i) out[i] = filter(rng.Bipolar()) * envelope(Seconds(i));
    return out;
}

Samples Thump(float seconds, float from, float to, float glide, float attack, float decay) {
    Samples out(static_cast<size_t>(Frames(seconds)));
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // Going from 105 to 52 with a glide of 0.03, the pitch is about 71.5 Hz after 0.03 s.
        const float hz = to + (from - to) * std::exp(-t / glide);
        out[i] = Sine(phase, hz) * Hit(t, attack, decay);
    }
    return out;
}

Samples Pluck(Rng& rng, float hz, float seconds, float brightness) {
    Samples out(static_cast<size_t>(Frames(seconds)));
    // The loop is the delay line plus half a sample of the averaging filter; the fraction is made up
    // by reading between two neighbours.
    const float delay = kRate / hz - 0.5f;
    // A delay of 99.7 gives 100 slots and a fraction of 0.3, read from the oldest sample towards
    // the next.
    const auto n = static_cast<size_t>(std::ceil(delay));
    const float frac = static_cast<float>(n) - delay;
    std::vector<float> line(std::max<size_t>(n, 2));
    Biquad shape = Biquad::LowPass(hz * (2 + 14 * brightness), 0.6f);
    for (auto& v : line) v = shape(rng.Bipolar());
    size_t at = 0;
    float last = 0;
    // Stays below 1 so the string dies away: 0.998 at brightness 1, 0.992 at 0.
    const float damp = 0.998f - 0.006f * (1 - brightness);
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t next = (at + 1) % line.size();
        const float y = line[at] + (line[next] - line[at]) * frac;
        out[i] = y;
        // Averaging two neighbours is the string losing its high partials.
        line[at] = damp * 0.5f * (y + last);
        last = y;
        at = next;
    }
    // The line starts out full of noise, so the first sample could be a step; this ramp removes
    // the click.
    for (size_t i = 0; i < out.size() && i < 64; ++i) out[i] *= static_cast<float>(i) / 64.f;
    return out;
}

// A saw mixed with breath noise goes through three moving formant filters; a pure tone and a low
// chest layer are then blended in, and growl and rasp shape the level.
Samples Voice(Rng& rng, const VoiceShape& v) {
    Samples out(static_cast<size_t>(Frames(v.seconds)));
    // Placeholder frequencies: the first pass of the loop retunes all three before any sound goes
    // through.
    Biquad f[3] = {Biquad::BandPass(500, v.formantQ), Biquad::BandPass(1500, v.formantQ),
                   Biquad::BandPass(2500, v.formantQ)};
    Biquad chest = Biquad::LowPass(300, 0.7f);
    Biquad soften = Biquad::LowPass(v.lowpass > 0 ? v.lowpass : 20000, 0.7f);
    Wander wobble(14), flutter(30);
    float saw = 0, sine = 0, vib = 0, growl = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float amp = v.amplitude(t);
        if (i % 32 == 0) {
            const auto fr = v.formants(t);
            for (int k = 0; k < 3; ++k) f[k].Retune(Biquad::BandPass(fr[static_cast<size_t>(k)], v.formantQ));
        }
        // The same jitter moves pitch and, three times as strongly, growl rate, so they waver
        // together.
        const float jitter = wobble(rng) * v.roughness;
        float hz = v.pitch(t) * (1 + jitter);
        if (v.vibratoHz > 0) hz *= 1 + v.vibratoDepth * Sine(vib, v.vibratoHz);
        const float buzz = Saw(saw, hz);
        const float pure = Sine(sine, hz);
        const float noise = rng.Bipolar();
        const float source = buzz * (1 - v.breath) + noise * v.breath;
        float y = 0;
        for (int k = 0; k < 3; ++k) y += v.formantGains[static_cast<size_t>(k)] * f[k](source);
        y = y * (1 - v.tone) + pure * v.tone * 0.5f + chest(buzz) * v.body;
        float pulse = 1;
        if (v.growlHz > 0)
            pulse = 1 - v.growlDepth * (0.5f + 0.5f * Sine(growl, v.growlHz * (1 + jitter * 3)));
        // Held at zero, since a large negative flutter would otherwise flip the signal's sign.
        const float rasp = std::max(0.f, 1 + flutter(rng) * v.roughness * 2);
        if (v.lowpass > 0) y = soften(y);
        out[i] = y * amp * pulse * rasp;
    }
    return out;
}

// The render must place its material twice, `seconds` apart. The second half is kept because it
// already holds the tails of the first: a 24 s loop is cut from 24 to 48 s.
Samples Looped(float seconds, const std::function<void(Samples&)>& render) {
    const auto n = static_cast<size_t>(Frames(seconds));
    Samples twice(2 * n);
    render(twice);
    return Samples(twice.begin() + static_cast<long>(n), twice.end());
}

// The table has at least one entry, even when asked for none.
LoopNoise::LoopNoise(Rng& rng, int frames) : table_(static_cast<size_t>(std::max(1, frames))) {
    for (auto& v : table_) v = rng.Bipolar();
}

}  // namespace rl::content::synth
