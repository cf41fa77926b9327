// The animals' calls and death cries: a throat (buzz and breath) through the resonances of its
// mouth, with the pitch, growl and mouth shape each animal has.
#include <cmath>

#include "content/sounds/sound_makers.h"

namespace rl::content::makers {

using namespace synth;

namespace {

using F3 = std::array<float, 3>;

// Glides each resonance in a straight line from one mouth shape to the other and holds the last
// shape after `seconds`, which must be above zero because it divides. Halfway through {420, 1050,
// 2100} to {300, 720, 1800} it gives {360, 885, 1950}. The shapes are captured by value, so the
// function can be kept after this call returns.
std::function<F3(float)> Mouth(F3 from, F3 to, float seconds) {
    return [=](float t) {
        const float u = std::clamp(t / seconds, 0.f, 1.f);
        return F3{from[0] + (to[0] - from[0]) * u, from[1] + (to[1] - from[1]) * u,
                  from[2] + (to[2] - from[2]) * u};
    };
}

// A short call: pitch from `hi` to `lo`, quick rise, fading.
Samples Grunt(Rng& rng, float seconds, float hi, float lo, F3 mouth, float rough, float breath) {
    VoiceShape v;
    v.seconds = seconds;
    // The drop is exponential with a time constant of half the call, so the pitch nears `lo`
    // without reaching it: 125 to 85 over 0.28 s ends at about 90 Hz.
    v.pitch = [=](float t) { return lo + (hi - lo) * std::exp(-t / (seconds * 0.5f)); };
    v.formants = [=](float) { return mouth; };
    // The third argument of Hit scales with the call, so short and long grunts keep the same
    // contour, while the rise and the closing 0.03 s stay fixed.
    v.amplitude = [=](float t) { return Hit(t, 0.015f, seconds * 0.35f) * Gate(t, seconds, 0.001f, 0.03f); };
    v.roughness = rough;
    v.breath = breath;
    v.body = 0.5f;
    return Voice(rng, v);
}

}  // namespace

Samples StagCall() {
    Rng rng(81);
    // The buffer takes the whole call, bellow and grunts, while each voice below keeps its own
    // shorter clock starting at zero.
    Samples out(static_cast<size_t>(Frames(seconds::kStagCall)));
    // The rut roar: one long bellow as the larynx drops (the mouth's resonances fall), then grunts.
    VoiceShape v;
    v.seconds = 1.15f;
    // The last knot matches `v.seconds`, and the mouth and the gate repeat the same 1.15 s. Change
    // the length in all four places, or the pitch, resonances and loudness no longer finish
    // together.
    v.pitch = Curve{{0, 95}, {0.3f, 140}, {0.8f, 118}, {1.15f, 82}};
    v.formants = Mouth({420, 1050, 2100}, {300, 720, 1800}, 1.15f);
    v.amplitude = [](float t) { return Gate(t, 1.15f, 0.09f, 0.25f); };
    v.formantGains = {1, 0.6f, 0.3f};
    v.roughness = 0.06f;
    v.breath = 0.28f;
    v.growlHz = 22;
    v.growlDepth = 0.25f;
    v.body = 0.6f;
    MixInto(out, Voice(rng, v), 0);
    // The grunts start at 1.35, 1.69 and 2.03 s with gains 0.8, 0.65 and 0.5. The bellow ends at
    // 1.15 s, which leaves a short pause before the first, and the last one is over at 2.31 s.
    for (int k = 0; k < 3; ++k)
        MixInto(out, Grunt(rng, 0.28f, 125, 85, {330, 760, 1850}, 0.08f, 0.3f), 1.35f + 0.34f * k,
                0.8f - 0.15f * k);
    return out;
}

Samples StagDeath() {
    Rng rng(82);
    VoiceShape v;
    // The curves below run to a written-out 1.7 s and are not derived from this constant, so a new
    // length means moving their last knots as well.
    v.seconds = seconds::kStagDeath;
    v.pitch = Curve{{0, 135}, {0.25f, 120}, {1.0f, 80}, {1.7f, 58}};
    v.formants = Mouth({480, 1000, 2200}, {300, 650, 1700}, 1.7f);
    v.amplitude = Curve{{0, 0}, {0.05f, 1}, {0.6f, 0.75f}, {1.2f, 0.35f}, {1.7f, 0}};
    v.roughness = 0.1f;
    v.breath = 0.35f;
    v.body = 0.5f;
    // The voice's own buffer serves as the output here. The rasp is laid over its tail from 1.15
    // to 1.65 s, where the amplitude curve is already down to about 0.4 and falling.
    Samples out = Voice(rng, v);
    // The last breath leaves as a rasp.
    MixInto(out,
            Noise(rng, 0.5f, Biquad::BandPass(900, 0.8f), [](float t) { return Gate(t, 0.5f, 0.1f, 0.35f); }),
            1.15f, 0.25f);
    return out;
}

Samples WolfHowl() {
    Rng rng(91);
    VoiceShape v;
    v.seconds = seconds::kWolfHowl;
    v.pitch = Curve{{0, 360}, {0.45f, 540}, {0.8f, 590}, {2.2f, 615}, {2.7f, 560}, {3.3f, 400}};
    // The two lower resonances follow the pitch, just above the fundamental and its octave, so the
    // howl stays a clear tone while it slides: at 615 Hz they sit near 646 and 1292 Hz. The lambda
    // holds `v` by reference and reads its pitch on each call, so `v` must stay alive, with
    // `pitch` set, for as long as the function is used.
    v.formants = [&](float t) {
        const float f0 = v.pitch(t);
        return F3{f0 * 1.05f, f0 * 2.1f, 2600};
    };
    v.amplitude = Curve{{0, 0}, {0.35f, 0.8f}, {0.9f, 1}, {2.5f, 0.9f}, {3.3f, 0}};
    v.formantGains = {1, 0.35f, 0.08f};
    v.formantQ = 4;
    v.tone = 0.7f;
    v.breath = 0.07f;
    v.vibratoHz = 5.5f;
    v.vibratoDepth = 0.012f;
    v.lowpass = 1800;
    return Voice(rng, v);
}

Samples WolfDeath() {
    Rng rng(92);
    Samples out(static_cast<size_t>(Frames(seconds::kWolfDeath)));
    // Two sharp yelps, then a whimper that trails off.
    for (int k = 0; k < 2; ++k) {
        VoiceShape y;
        y.seconds = 0.17f;
        y.pitch = Curve{{0, 950}, {0.04f, 1000}, {0.17f, 560}};
        y.formants = [](float) { return F3{1100, 2000, 3100}; };
        y.amplitude = [](float t) { return Gate(t, 0.17f, 0.008f, 0.07f); };
        y.tone = 0.45f;
        y.breath = 0.15f;
        // The yelps cover 0 to 0.17 s and 0.27 to 0.44 s, the second at gain 0.8.
        MixInto(out, Voice(rng, y), 0.27f * k, 1 - 0.2f * k);
    }
    VoiceShape w;
    w.seconds = 0.85f;
    w.pitch = Curve{{0, 720}, {0.3f, 640}, {0.85f, 430}};
    w.formants = [](float) { return F3{800, 1700, 2900}; };
    w.amplitude = Curve{{0, 0}, {0.06f, 0.6f}, {0.5f, 0.35f}, {0.85f, 0}};
    w.tone = 0.55f;
    w.breath = 0.25f;
    w.vibratoHz = 7;
    w.vibratoDepth = 0.035f;
    // Starting at 0.62 s leaves a gap after the second yelp, and the whimper's 0.85 s bring the
    // cry to its end at 1.47 s.
    MixInto(out, Voice(rng, w), 0.62f);
    return out;
}

Samples BearRoar() {
    Rng rng(101);
    VoiceShape v;
    v.seconds = seconds::kBearRoar;
    v.pitch = Curve{{0, 70}, {0.4f, 98}, {1.2f, 86}, {2.1f, 60}};
    v.formants = Mouth({560, 1050, 2300}, {420, 850, 2000}, 2.1f);
    v.amplitude = Curve{{0, 0}, {0.18f, 0.9f}, {0.5f, 1}, {1.4f, 0.8f}, {2.1f, 0}};
    v.formantQ = 3;
    v.roughness = 0.15f;
    v.breath = 0.32f;
    // The growl is at its deepest here among the two bear sounds; the death cry slows it to 20 and
    // cuts its depth to 0.35.
    v.growlHz = 28;
    v.growlDepth = 0.6f;
    v.body = 0.9f;
    return Voice(rng, v);
}

Samples BearDeath() {
    Rng rng(102);
    VoiceShape v;
    v.seconds = seconds::kBearDeath;
    // The pitch only falls, from 92 to 44 Hz, where the roar climbs to 98 Hz first. The mouth
    // closes further too, and the loudness peaks early, so the cry reads as a collapse.
    v.pitch = Curve{{0, 92}, {0.3f, 85}, {1.5f, 60}, {2.3f, 44}};
    v.formants = Mouth({520, 1000, 2200}, {300, 620, 1700}, 2.3f);
    v.amplitude = Curve{{0, 0}, {0.1f, 1}, {0.9f, 0.7f}, {1.7f, 0.3f}, {2.3f, 0}};
    v.formantQ = 3;
    v.roughness = 0.12f;
    v.breath = 0.4f;
    v.growlHz = 20;
    v.growlDepth = 0.35f;
    v.body = 0.8f;
    return Voice(rng, v);
}

Samples LionRoar() {
    Rng rng(111);
    Samples out(static_cast<size_t>(Frames(seconds::kLionRoar)));
    // The full-throated roar, then the run of grunts a lion ends it with.
    VoiceShape v;
    v.seconds = 1.45f;
    v.pitch = Curve{{0, 120}, {0.45f, 215}, {0.9f, 170}, {1.45f, 105}};
    v.formants = Mouth({720, 1150, 2500}, {420, 800, 2100}, 1.45f);
    v.amplitude = Curve{{0, 0}, {0.2f, 0.85f}, {0.55f, 1}, {1.1f, 0.7f}, {1.45f, 0}};
    v.formantQ = 3.5f;
    v.roughness = 0.07f;
    v.breath = 0.25f;
    v.growlHz = 18;
    v.growlDepth = 0.2f;
    v.body = 0.8f;
    MixInto(out, Voice(rng, v), 0);
    // The gaps between starts shrink from 0.40 to 0.37 to 0.34 s, so the run quickens while its
    // gain drops from 0.8 to 0.41. The loop count must match this list; the last grunt ends at
    // 3.03 s.
    const float grunts[] = {1.65f, 2.05f, 2.42f, 2.76f};
    for (int k = 0; k < 4; ++k)
        MixInto(out, Grunt(rng, 0.27f, 115, 78, {480, 900, 2100}, 0.1f, 0.3f), grunts[k], 0.8f - 0.13f * k);
    return out;
}

Samples LionDeath() {
    Rng rng(112);
    VoiceShape v;
    v.seconds = seconds::kLionDeath;
    v.pitch = Curve{{0, 125}, {0.4f, 110}, {1.3f, 72}, {2.0f, 52}};
    v.formants = Mouth({560, 1000, 2300}, {340, 700, 1800}, 2.0f);
    v.amplitude = Curve{{0, 0}, {0.08f, 1}, {0.8f, 0.6f}, {1.5f, 0.25f}, {2.0f, 0}};
    v.formantQ = 3.5f;
    v.roughness = 0.1f;
    v.breath = 0.45f;
    v.growlHz = 16;
    v.growlDepth = 0.3f;
    v.body = 0.7f;
    return Voice(rng, v);
}

Samples BoarGrunt() {
    Rng rng(121);
    Samples out(static_cast<size_t>(Frames(seconds::kBoarGrunt)));
    // Snorting grunts through the snout: low, pulsed and nasal.
    const float at[] = {0.0f, 0.21f, 0.4f, 0.68f};
    for (int k = 0; k < 4; ++k) {
        VoiceShape v;
        v.seconds = 0.16f;
        // Each grunt starts 6 Hz lower than the one before, at 105, 99, 93 and 87 Hz, and all of
        // them fall to 82 Hz.
        v.pitch = Curve{{0, 105 - 6.f * k}, {0.16f, 82}};
        v.formants = [](float) { return F3{450, 1350, 2600}; };
        v.amplitude = [](float t) { return Hit(t, 0.012f, 0.05f) * Gate(t, 0.16f, 0.001f, 0.03f); };
        v.roughness = 0.2f;
        v.breath = 0.4f;
        v.growlHz = 42;
        v.growlDepth = 0.55f;
        v.body = 0.6f;
        // The last grunt comes after the longest gap and at full gain, so the series ends on an
        // accent.
        MixInto(out, Voice(rng, v), at[k], k == 3 ? 1 : 0.8f);
    }
    return out;
}

Samples PredatorSnarl() {
    Rng rng(131);
    Samples out(static_cast<size_t>(Frames(seconds::kPredatorSnarl)));
    // Two snarls through bared teeth: low, harsh and fast-growling, the second shorter.
    for (int k = 0; k < 2; ++k) {
        const float seconds = k == 0 ? 0.5f : 0.3f;
        VoiceShape v;
        v.seconds = seconds;
        // The knots are fractions of the snarl's length, so both keep one contour: the pitch peaks
        // at 0.15 s of 0.5 s in the first and at 0.09 s of 0.3 s in the second.
        v.pitch = Curve{{0, 95}, {seconds * 0.3f, 130}, {seconds, 80}};
        v.formants = Mouth({650, 1300, 2600}, {520, 1100, 2400}, seconds);
        v.amplitude = [=](float t) {
            return Hit(t, 0.02f, seconds * 0.6f) * Gate(t, seconds, 0.001f, 0.05f);
        };
        v.formantQ = 3;
        v.roughness = 0.3f;
        v.breath = 0.45f;
        v.growlHz = 34;
        v.growlDepth = 0.7f;
        v.body = 0.7f;
        // The second snarl starts 0.06 s after the first has ended and is over at 0.86 s.
        MixInto(out, Voice(rng, v), k == 0 ? 0 : 0.56f, k == 0 ? 1 : 0.8f);
    }
    return out;
}

Samples BoarDeath() {
    Rng rng(122);
    Samples out(static_cast<size_t>(Frames(seconds::kBoarDeath)));
    // The squeal: high and harsh, breaking down into a last grunt.
    VoiceShape v;
    v.seconds = 1.1f;
    v.pitch = Curve{{0, 850}, {0.18f, 1300}, {0.6f, 1120}, {1.1f, 650}};
    v.formants = [](float) { return F3{1250, 2500, 3800}; };
    v.amplitude = Curve{{0, 0}, {0.04f, 1}, {0.7f, 0.8f}, {1.1f, 0}};
    v.formantQ = 4;
    v.roughness = 0.06f;
    v.breath = 0.2f;
    v.body = 0.1f;
    MixInto(out, Voice(rng, v), 0);
    // The grunt enters 0.05 s after the squeal's 1.1 s are up, and its 95 Hz start against the
    // squeal's closing 650 Hz makes the break in the voice.
    MixInto(out, Grunt(rng, 0.3f, 95, 70, {450, 1300, 2500}, 0.2f, 0.45f), 1.15f, 0.6f);
    return out;
}

Samples RabbitSqueak() {
    Rng rng(131);
    Samples out(static_cast<size_t>(Frames(seconds::kRabbitSqueak)));
    for (int k = 0; k < 2; ++k) {
        VoiceShape v;
        v.seconds = 0.15f;
        v.pitch = Curve{{0, 1800}, {0.05f, 2450}, {0.15f, 1600}};
        v.formants = [](float) { return F3{2500, 4200, 6200}; };
        v.amplitude = [](float t) { return Gate(t, 0.15f, 0.01f, 0.06f); };
        v.tone = 0.6f;
        v.breath = 0.3f;
        // Each squeak lasts 0.15 s, so a 0.2 s step leaves 0.05 s of silence between them; the
        // second has gain 0.7.
        MixInto(out, Voice(rng, v), 0.2f * k, 1 - 0.3f * k);
    }
    return out;
}

Samples BirdCall() {
    Samples out(static_cast<size_t>(Frames(seconds::kBirdCall)));
    // A songbird's phrase: three rising whistles, a trill, a falling slur.
    auto whistle = [](float seconds, float from, float to, float wobble) {
        Samples s(static_cast<size_t>(Frames(seconds)));
        // The fundamental and its octave each carry a running phase from sample to sample, which
        // keeps the wave continuous while `hz` changes. Working the phase out afresh from time and
        // the current pitch would bend the glide.
        float phase = 0, second = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const float u = Seconds(i) / seconds;
            const float hz = from + (to - from) * u + wobble * std::sin(2 * kPi * 35 * Seconds(i));
            // The half-sine envelope is zero at the start and almost zero at the last sample, so
            // whistles can be placed close together without clicks.
            s[i] = (Sine(phase, hz) + 0.12f * Sine(second, hz * 2)) * std::sin(kPi * u);
        }
        return s;
    };
    for (int k = 0; k < 3; ++k) MixInto(out, whistle(0.08f, 3200, 4600, 0), 0.14f * k, 0.8f);
    // Even notes rise from 5100 to 5300 Hz and odd ones fall from 4200 to 4000 Hz. Notes of 0.035
    // s every 0.04 s stay just separate, and the trill ends at 0.895 s, before the slur at 1.0 s.
    for (int k = 0; k < 10; ++k)
        MixInto(out, whistle(0.035f, k % 2 ? 4200 : 5100, k % 2 ? 4000 : 5300, 0), 0.5f + 0.04f * k, 0.6f);
    MixInto(out, whistle(0.24f, 4900, 2900, 60), 1.0f, 0.8f);
    return out;
}

Samples DuckQuack() {
    Rng rng(141);
    Samples out(static_cast<size_t>(Frames(seconds::kDuckQuack)));
    // A mallard's run of quacks, each falling away; the bill makes it nasal and buzzing.
    const struct {
        float at, seconds, gain;
    } quacks[] = {{0.0f, 0.22f, 1.0f}, {0.32f, 0.2f, 0.85f}, {0.6f, 0.26f, 0.75f}, {0.92f, 0.2f, 0.5f}};
    // The silences between quacks shrink from 0.10 to 0.08 to 0.06 s as the gain falls, and the
    // last quack ends at 1.12 s.
    for (const auto& q : quacks) {
        VoiceShape v;
        v.seconds = q.seconds;
        v.pitch = Curve{{0, 235}, {q.seconds * 0.6f, 225}, {q.seconds, 185}};
        v.formants = Mouth({950, 1850, 2950}, {780, 1350, 2700}, q.seconds);
        // On top of the gate, the level sags in a line towards 60% at the end of the quack. The
        // length is copied into the lambda, so it does not depend on `q`.
        v.amplitude = [s = q.seconds](float t) { return Gate(t, s, 0.012f, 0.08f) * (1 - 0.4f * t / s); };
        v.formantGains = {1, 0.9f, 0.4f};
        v.formantQ = 4;
        v.roughness = 0.04f;
        v.breath = 0.12f;
        MixInto(out, Voice(rng, v), q.at, q.gain);
    }
    return out;
}

Samples EagleCry() {
    Rng rng(151);
    Samples out(static_cast<size_t>(Frames(seconds::kEagleCry)));
    // The raptor's scream: a short "kee", then a long hoarse cry falling away.
    auto cry = [&](float seconds, Curve pitch) {
        VoiceShape v;
        v.seconds = seconds;
        v.pitch = pitch;
        v.formants = [](float) { return F3{3000, 5800, 8300}; };
        v.amplitude = [seconds](float t) { return Gate(t, seconds, 0.03f, seconds * 0.3f); };
        v.formantQ = 3;
        v.tone = 0.45f;
        v.breath = 0.35f;
        v.roughness = 0.03f;
        return Voice(rng, v);
    };
    MixInto(out, cry(0.12f, Curve{{0, 2600}, {0.12f, 3000}}), 0, 0.6f);
    // This cry starts 0.08 s after the "kee" ends, runs at full gain against its 0.6, and finishes
    // at 1.65 s.
    MixInto(out, cry(1.45f, Curve{{0, 2900}, {0.12f, 3250}, {1.0f, 2450}, {1.45f, 1800}}), 0.2f, 1);
    return out;
}

}  // namespace rl::content::makers
