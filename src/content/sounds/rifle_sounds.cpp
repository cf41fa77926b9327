// The rifle: the shot with its roll across the valley, the bolt, reloading, the spent case.
#include <cmath>

#include "content/sounds/sound_makers.h"

namespace rl::content::makers {

using namespace synth;

namespace {

// A hard metal-on-metal stop: a knock in the stock and the ring of the steel.
Samples Clack(Rng& rng, float pitch, float weight) {
    Samples s = Ring(0.12f,
                     {{1500 * pitch, 1, 0.018f},
                      {2650 * pitch, 0.8f, 0.013f},
                      {4150 * pitch, 0.6f, 0.009f},
                      {6100 * pitch, 0.4f, 0.006f},
                      {8300 * pitch, 0.25f, 0.004f}},
                     0.03f, &rng);
    MixInto(s, Noise(rng, 0.01f, Biquad::HighPass(2500), [](float t) { return Hit(t, 0.0001f, 0.0015f); }), 0,
            0.8f);
    MixInto(s, Thump(0.06f, 260 * pitch, 170 * pitch, 0.01f, 0.0005f, 0.012f), 0, weight);
    return s;
}

// A light latch or sear: small and high.
Samples Click(Rng& rng, float pitch) {
    Samples s =
        Ring(0.05f, {{2900 * pitch, 1, 0.006f}, {4700 * pitch, 0.7f, 0.004f}, {7200 * pitch, 0.4f, 0.003f}},
             0.04f, &rng);
    MixInto(s, Noise(rng, 0.006f, Biquad::HighPass(3500), [](float t) { return Hit(t, 0.0001f, 0.001f); }), 0,
            0.7f);
    return s;
}

// Steel sliding on steel: bright hiss with a fine rattle, over `seconds`, rising or falling.
Samples Slide(Rng& rng, float seconds, float hz, bool rising) {
    Wander grain(180);
    Biquad band = Biquad::BandPass(hz, 1.6f);
    Biquad air = Biquad::HighPass(6000);
    Samples s(static_cast<size_t>(Frames(seconds)));
    for (size_t i = 0; i < s.size(); ++i) {
        const float u = Seconds(i) / seconds;
        const float shape = std::sin(kPi * u) * (rising ? 0.4f + 0.6f * u : 1 - 0.6f * u);
        const float rattle = 0.4f + 0.6f * std::abs(grain(rng));
        const float n = rng.Bipolar();
        s[i] = (band(n) + 0.3f * air(n)) * shape * rattle;
    }
    return s;
}

}  // namespace

Samples RifleShot() {
    Rng rng(11);
    const float length = seconds::kRifleShot;
    Samples out(static_cast<size_t>(Frames(length)));
    // The crack: the supersonic report and the muzzle blast front, a few milliseconds of everything.
    MixInto(out, Noise(rng, 0.02f, Biquad::HighPass(1200), [](float t) { return Hit(t, 0.0001f, 0.0022f); }),
            0, 1.6f);
    MixInto(out,
            Noise(rng, 0.05f, Biquad::BandPass(2400, 0.7f), [](float t) { return Hit(t, 0.0002f, 0.006f); }),
            0, 1.0f);
    // The boom: the blast in the chest.
    Biquad low1 = Biquad::LowPass(220, 0.8f), low2 = Biquad::LowPass(220, 0.8f);
    Samples boom = Noise(rng, 0.7f, Biquad::LowPass(900), [&](float t) { return Hit(t, 0.0008f, 0.085f); });
    for (float& v : boom) v = low2(low1(v)) * 3.2f;
    MixInto(boom, Thump(0.6f, 120, 42, 0.035f, 0.0006f, 0.11f), 0, 0.9f);
    MixInto(boom,
            Noise(rng, 0.2f, Biquad::BandPass(650, 0.9f), [](float t) { return Hit(t, 0.0004f, 0.03f); }), 0,
            0.8f);
    MixInto(out, boom, 0);
    // The tail: the report rolling back off the hills, darker and later each time.
    Biquad roll = Biquad::LowPass(1400, 0.7f);
    Wander swell(3);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        if (i % 64 == 0) roll.Retune(Biquad::LowPass(250 + 1100 * std::exp(-t / 0.5f), 0.7f));
        const float rumble = 0.6f + 0.5f * std::abs(swell(rng));
        out[i] += roll(rng.Bipolar()) * 0.38f * rumble * (1 - std::exp(-t / 0.03f)) * std::exp(-t / 0.55f);
    }
    const struct {
        float at, gain, cutoff;
    } echoes[] = {{0.23f, 0.26f, 1400}, {0.52f, 0.16f, 900}, {0.9f, 0.1f, 600}, {1.35f, 0.05f, 450}};
    for (const auto& e : echoes) {
        Biquad dull = Biquad::LowPass(e.cutoff, 0.7f);
        Samples echo = boom;
        for (float& v : echo) v = dull(v);
        MixInto(out, echo, e.at, e.gain);
    }
    // A little saturation makes the crack feel as loud as it is.
    for (float& v : out) v = std::tanh(1.6f * v);
    return out;
}

Samples BoltStart() {
    Rng rng(21);
    Samples out(static_cast<size_t>(Frames(seconds::kBoltStart)));
    MixInto(out, Click(rng, 0.9f), 0.005f, 0.9f);               // the handle lifts
    MixInto(out, Slide(rng, 0.17f, 4200, true), 0.06f, 0.35f);  // the bolt draws back
    MixInto(out, Clack(rng, 1.15f, 0.5f), 0.235f, 1.0f);        // and hits its stop
    return out;
}

Samples BoltEnd() {
    Rng rng(22);
    Samples out(static_cast<size_t>(Frames(seconds::kBoltEnd)));
    MixInto(out, Slide(rng, 0.12f, 3600, false), 0.0f, 0.35f);  // the bolt runs home, chambering the round
    MixInto(out, Clack(rng, 0.9f, 0.8f), 0.12f, 1.0f);
    MixInto(out, Click(rng, 0.8f), 0.25f, 0.8f);  // the handle turns down and locks
    return out;
}

Samples ReloadStart() {
    Rng rng(31);
    Samples out(static_cast<size_t>(Frames(seconds::kReloadStart)));
    MixInto(out, Click(rng, 1.1f), 0.0f, 0.9f);  // the magazine catch
    // The magazine drags out over the follower spring: a scrape with ratchet ticks.
    MixInto(out, Slide(rng, 0.22f, 2600, false), 0.05f, 0.4f);
    for (int k = 0; k < 6; ++k) MixInto(out, Click(rng, 1.4f), 0.07f + 0.032f * k, 0.15f);
    MixInto(out, Clack(rng, 0.75f, 0.4f), 0.33f, 0.45f);  // out, knocking the receiver
    return out;
}

Samples ReloadEnd() {
    Rng rng(32);
    Samples out(static_cast<size_t>(Frames(seconds::kReloadEnd)));
    MixInto(out, Slide(rng, 0.11f, 2300, true), 0.0f, 0.35f);  // in along the well
    // Seated: a palm slap on the floor plate and the latch.
    MixInto(out, Noise(rng, 0.1f, Biquad::LowPass(700), [](float t) { return Hit(t, 0.0008f, 0.018f); }),
            0.12f, 1.2f);
    MixInto(out, Clack(rng, 0.85f, 0.7f), 0.125f, 0.9f);
    MixInto(out, Click(rng, 1.2f), 0.19f, 0.6f);
    return out;
}

Samples ShellClink() {
    Rng rng(41);
    Samples out(static_cast<size_t>(Frames(seconds::kShellClink)));
    // A brass case bouncing on rock: each bounce rings its bell modes, a little differently as it turns.
    const struct {
        float at, gain, decay;
    } bounces[] = {{0.0f, 1.0f, 1.0f},    {0.15f, 0.55f, 0.8f},  {0.26f, 0.38f, 0.6f},
                   {0.33f, 0.25f, 0.45f}, {0.38f, 0.15f, 0.35f}, {0.415f, 0.09f, 0.3f}};
    for (const auto& b : bounces) {
        Samples ring = Ring(0.3f,
                            {{4150, 1, 0.09f * b.decay},
                             {6820, 0.6f, 0.06f * b.decay},
                             {9870, 0.35f, 0.04f * b.decay},
                             {2930, 0.3f, 0.05f * b.decay},
                             {12300, 0.15f, 0.02f * b.decay}},
                            0.015f, &rng);
        MixInto(ring,
                Noise(rng, 0.005f, Biquad::HighPass(5000), [](float t) { return Hit(t, 0.0001f, 0.0008f); }),
                0, 0.6f);
        MixInto(out, ring, b.at, b.gain);
    }
    return out;
}

Samples Equip() {
    Rng rng(51);
    Samples out(static_cast<size_t>(Frames(seconds::kEquip)));
    // The sling and jacket as the rifle comes up...
    Wander flutter(25);
    Biquad cloth = Biquad::BandPass(1300, 0.6f);
    for (size_t i = 0; i < static_cast<size_t>(Frames(0.34f)); ++i) {
        const float t = Seconds(i);
        const float swell = std::sin(kPi * t / 0.34f);
        out[i] += cloth(rng.Bipolar()) * swell * swell * (0.5f + 0.8f * std::abs(flutter(rng))) * 0.35f;
    }
    // ...the swivel chinks, and the stock meets the shoulder.
    MixInto(out, Noise(rng, 0.08f, Biquad::BandPass(5200, 2), [](float t) { return Hit(t, 0.002f, 0.02f); }),
            0.26f, 0.25f);
    MixInto(out, Clack(rng, 1.05f, 0.9f), 0.35f, 0.7f);
    return out;
}

}  // namespace rl::content::makers
