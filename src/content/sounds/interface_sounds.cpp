// Menus and the mission clock: clicks, ticks and the jingles for a won or lost mission.
#include <cmath>

#include "content/sounds/sound_makers.h"

namespace rl::content::makers {

using namespace synth;

namespace {

// A two-operator FM note: the modulator's index falls as the note rings, so it starts bright.
Samples Bell(float hz, float seconds, float ratio, float index, float brightDecay, float attack,
             float decay) {
    Samples out(static_cast<size_t>(Frames(seconds)));
    float carrier = 0, mod = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float m = Sine(mod, hz * ratio) * index * std::exp(-t / brightDecay);
        out[i] = SinTurns(carrier + m / (2 * kPi)) * Hit(t, attack, decay);
        carrier += hz / kRate;
        if (carrier >= 1) carrier -= 1;
    }
    return out;
}

// A soft brass note: a sawtooth whose filter opens with the breath and closes again.
Samples Horn(float hz, float seconds, float vibrato) {
    Samples out(static_cast<size_t>(Frames(seconds)));
    float phase = 0, vib = 0;
    Biquad mellow = Biquad::LowPass(500, 0.9f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float env = Gate(t, seconds, 0.04f, 0.12f);
        if (i % 32 == 0)
            mellow.Retune(Biquad::LowPass(350 + 1500 * env * std::exp(-t / 0.5f) + 300 * env, 0.9f));
        const float depth = vibrato * std::min(1.f, t / 0.3f);
        out[i] = mellow(Saw(phase, hz * (1 + depth * Sine(vib, 5.2f)))) * env;
    }
    return out;
}

}  // namespace

Samples ButtonClick() {
    Rng rng(71);
    Samples out(static_cast<size_t>(Frames(seconds::kButtonClick)));
    MixInto(out, Noise(rng, 0.01f, Biquad::HighPass(2000), [](float t) { return Hit(t, 0.0001f, 0.0012f); }),
            0, 0.6f);
    MixInto(out, Ring(0.06f, {{1750, 0.5f, 0.008f}, {3400, 0.2f, 0.004f}}), 0);
    return out;
}

Samples TimerTick() {
    Rng rng(72);
    Samples out(static_cast<size_t>(Frames(seconds::kTimerTick)));
    // A woodblock: a hollow knock, more thud than ring.
    MixInto(out, Ring(0.09f, {{1250, 1, 0.016f}, {2780, 0.4f, 0.007f}, {4100, 0.15f, 0.004f}}), 0);
    MixInto(out,
            Noise(rng, 0.01f, Biquad::BandPass(2500, 1), [](float t) { return Hit(t, 0.0001f, 0.002f); }), 0,
            0.5f);
    return out;
}

Samples MissionSuccess() {
    Samples out(static_cast<size_t>(Frames(seconds::kMissionSuccess)));
    // A rising arpeggio in C major, then the full chord ringing out with a bright top note.
    const float arpeggio[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k)
        MixInto(out, Bell(Midi(arpeggio[k]), 0.8f, 2, 2.5f, 0.08f, 0.003f, 0.25f), 0.11f * k, 0.5f);
    for (float note : {60.f, 72.f, 76.f, 79.f, 84.f})
        MixInto(out, Bell(Midi(note), 1.8f, 1, 1.2f, 0.3f, 0.015f, 0.7f), 0.46f, note == 60 ? 0.45f : 0.3f);
    MixInto(out, Bell(Midi(96), 1.0f, 3.5f, 1.5f, 0.1f, 0.002f, 0.3f), 0.46f, 0.12f);
    return out;
}

Samples MissionFailed() {
    Samples out(static_cast<size_t>(Frames(seconds::kMissionFailed)));
    // Four falling half steps, the last one held and wavering.
    const float notes[] = {67, 66, 65, 64};
    for (int k = 0; k < 4; ++k) {
        const bool last = k == 3;
        MixInto(out, Horn(Midi(notes[k]), last ? 1.3f : 0.32f, last ? 0.012f : 0), 0.36f * k, 0.5f);
        MixInto(out, Horn(Midi(notes[k] - 12), last ? 1.3f : 0.32f, 0), 0.36f * k, 0.3f);
    }
    return out;
}

}  // namespace rl::content::makers
