// The beds under each level: running water, wind, a night of crickets. Each repeats without a seam:
// its noise and its events repeat with the loop, so rendering twice over and keeping the second
// pass leaves no join.
#include <cmath>

#include "content/sounds/sound_makers.h"

namespace rl::content::makers {

using namespace synth;

namespace {

// A slow swell in 0..1 that repeats `cycles` times per loop, made of a few periodic parts.
float Swell(float t, float loop, std::initializer_list<std::pair<int, float>> parts) {
    float v = 0, total = 0;
    for (auto [cycles, phase] : parts) {
        v += std::sin(2 * kPi * (cycles * t / loop + phase));
        total += 1;
    }
    return 0.5f + 0.5f * v / total;
}

}  // namespace

Samples WaterAmbience() {
    constexpr float kLoop = 10;
    Rng rng(161);
    LoopNoise noise(rng, Frames(kLoop));
    // Bubbles and splashes: each a sine rising in pitch as it closes.
    struct Bubble {
        float at, hz, decay, gain;
    };
    std::vector<Bubble> bubbles(420);
    for (auto& b : bubbles)
        b = {rng.Range(0, kLoop), 350 * std::pow(5.f, rng.Unit()), rng.Range(0.008f, 0.035f),
             rng.Range(0.03f, 0.16f)};
    return Looped(kLoop, [&](Samples& out) {
        Biquad rush = Biquad::BandPass(550, 0.5f), hiss = Biquad::HighPass(2200),
               hissTop = Biquad::LowPass(7000);
        Biquad gurgle = Biquad::BandPass(260, 1.2f);
        float flow = 1;
        for (size_t i = 0; i < out.size(); ++i) {
            const float n = noise(i);
            if (i % 64 == 0) flow = 0.8f + 0.2f * Swell(Seconds(i), kLoop, {{3, 0}, {7, 0.3f}});
            out[i] = (rush(n) * 0.35f + hissTop(hiss(n)) * 0.1f + gurgle(noise(i + 7919)) * 0.25f) * flow;
        }
        for (int pass = 0; pass < 2; ++pass)
            for (const Bubble& b : bubbles) {
                Samples s(static_cast<size_t>(Frames(b.decay * 5)));
                float phase = 0;
                for (size_t i = 0; i < s.size(); ++i) {
                    const float t = Seconds(i);
                    s[i] = Sine(phase, b.hz * (1 + 2.5f * t)) * Hit(t, 0.0008f, b.decay);
                }
                MixInto(out, s, b.at + pass * kLoop, b.gain, true);
            }
    });
}

Samples WindAmbience() {
    constexpr float kLoop = 12;
    Rng rng(171);
    LoopNoise noise(rng, Frames(kLoop));
    return Looped(kLoop, [&](Samples& out) {
        Biquad body = Biquad::BandPass(400, 0.7f), whistle = Biquad::BandPass(900, 12),
               low = Biquad::LowPass(120);
        float gust = 0, push = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            if (i % 64 == 0) {
                // Gusts: a few slow swells that line up now and then.
                gust = Swell(Seconds(i), kLoop, {{1, 0}, {2, 0.2f}, {3, 0.55f}, {5, 0.1f}});
                push = 0.25f + 0.75f * std::pow(gust, 1.5f);
                body.Retune(Biquad::BandPass(260 + 420 * gust, 0.7f));
                whistle.Retune(Biquad::BandPass(700 + 500 * gust, 12));
            }
            const float n = noise(i);
            out[i] = body(n) * push + whistle(n) * 0.5f * gust * gust + low(noise(i + 104729)) * 0.5f;
        }
    });
}

Samples NightAmbience() {
    constexpr float kLoop = 10;
    Rng rng(181);
    LoopNoise noise(rng, Frames(kLoop));
    // Field crickets: each chirp is three or four quick pulses of one pure pitch; three of them,
    // each keeping its own rate (a whole number of chirps per loop).
    struct Cricket {
        float hz;
        int chirps;
        int pulses;
        float gain, offset;
    };
    const Cricket crickets[] = {
        {4450, 20, 3, 0.3f, 0.0f}, {4780, 16, 4, 0.2f, 0.21f}, {5150, 12, 3, 0.14f, 0.37f}};
    return Looped(kLoop, [&](Samples& out) {
        Biquad breeze = Biquad::LowPass(380), chorus = Biquad::BandPass(4600, 3);
        for (size_t i = 0; i < out.size(); ++i) {
            const float t = Seconds(i);
            // Far-off crickets blur into a shimmer.
            const float shimmer = 0.5f + 0.5f * SinTurns(30 * t);
            out[i] = breeze(noise(i)) * 0.18f + chorus(noise(i + 3571)) * 0.03f * shimmer;
        }
        for (const Cricket& c : crickets) {
            Samples chirp(static_cast<size_t>(Frames(0.11f)));
            float phase = 0;
            for (size_t i = 0; i < chirp.size(); ++i) {
                const float t = Seconds(i);
                const float slot = std::fmod(t, 0.028f);
                const bool on = t < c.pulses * 0.028f && slot < 0.016f;
                chirp[i] = on ? Sine(phase, c.hz) * std::sin(kPi * slot / 0.016f) : 0.f;
                if (!on) phase = 0;
            }
            const float period = kLoop / c.chirps;
            for (int k = 0; k < 2 * c.chirps; ++k) MixInto(out, chirp, c.offset + k * period, c.gain, true);
        }
        // An owl, twice a loop: "hoo... hoo-hoo".
        for (int pass = 0; pass < 2; ++pass)
            for (float at : {3.1f, 3.75f, 4.0f}) {
                Samples hoot(static_cast<size_t>(Frames(0.32f)));
                float phase = 0;
                for (size_t i = 0; i < hoot.size(); ++i) {
                    const float t = Seconds(i);
                    hoot[i] = Sine(phase, 370 - 40 * t) * std::pow(std::sin(kPi * t / 0.32f), 2.f);
                }
                MixInto(out, hoot, at + pass * kLoop, 0.12f, true);
            }
    });
}

}  // namespace rl::content::makers
