// Where the bullet lands: in an animal, in the dirt, in snow.
#include <cmath>

#include "content/sounds/sound_makers.h"

namespace rl::content::makers {

using namespace synth;

namespace {

// Many tiny bursts of filtered noise: thrown dirt, crunching snow.
void Scatter(Samples& out, Rng& rng, int count, float from, float spread, float loHz, float hiHz,
             float grainSeconds, float gain) {
    for (int k = 0; k < count; ++k) {
        const float t = from - spread * std::log(1 - rng.Unit() * 0.98f);  // thick at first, thinning out
        const float hz = loHz * std::pow(hiHz / loHz, rng.Unit());
        const float len = grainSeconds * rng.Range(0.5f, 1.5f);
        const float level = gain * rng.Range(0.3f, 1) * std::exp(-(t - from) / (spread * 2));
        MixInto(out,
                Noise(rng, len, Biquad::BandPass(hz, 2), [len](float u) { return Hit(u, 0.0003f, len / 3); }),
                t, level);
    }
}

}  // namespace

Samples ImpactFlesh() {
    Rng rng(61);
    Samples out(static_cast<size_t>(Frames(seconds::kImpactFlesh)));
    MixInto(out, Thump(0.35f, 105, 52, 0.03f, 0.0015f, 0.06f), 0, 1.0f);  // the body takes the blow
    MixInto(out, Noise(rng, 0.25f, Biquad::LowPass(380), [](float t) { return Hit(t, 0.001f, 0.045f); }), 0,
            2.2f);
    MixInto(out,
            Noise(rng, 0.05f, Biquad::BandPass(1800, 1.2f), [](float t) { return Hit(t, 0.0003f, 0.006f); }),
            0,
            0.6f);  // the wet slap of the hide
    MixInto(out,
            Noise(rng, 0.12f, Biquad::BandPass(850, 2.5f), [](float t) { return Hit(t, 0.004f, 0.03f); }),
            0.01f, 0.35f);
    return out;
}

Samples ImpactGround() {
    Rng rng(62);
    Samples out(static_cast<size_t>(Frames(seconds::kImpactGround)));
    MixInto(out, Noise(rng, 0.15f, Biquad::LowPass(2600), [](float t) { return Hit(t, 0.0004f, 0.02f); }), 0,
            1.0f);
    MixInto(out, Thump(0.2f, 80, 45, 0.02f, 0.001f, 0.045f), 0, 0.7f);
    Scatter(out, rng, 70, 0.015f, 0.08f, 700, 3200, 0.006f, 0.35f);  // the dirt comes down
    MixInto(out, Noise(rng, 0.5f, Biquad::LowPass(3000), [](float t) { return Hit(t, 0.01f, 0.12f); }), 0.01f,
            0.1f);
    return out;
}

Samples ImpactSnow() {
    Rng rng(63);
    Samples out(static_cast<size_t>(Frames(seconds::kImpactSnow)));
    MixInto(out, Noise(rng, 0.3f, Biquad::LowPass(1100), [](float t) { return Hit(t, 0.004f, 0.05f); }), 0,
            1.4f);
    MixInto(out, Thump(0.15f, 70, 50, 0.02f, 0.003f, 0.035f), 0, 0.35f);
    Scatter(out, rng, 160, 0.0f, 0.04f, 1500, 4500, 0.0018f, 0.3f);  // the crust crunches
    return out;
}

}  // namespace rl::content::makers
