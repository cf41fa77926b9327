#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/audio/audio.h"
#include "platform/core/runtime.h"

using namespace rl;

namespace {

constexpr float kDt = 1 / 60.f;
constexpr int kRate = 44100;

// Makes a mono sine wave. Its amplitude of 12000 stays well under the int16 limit of 32767, and
// its length is cut to whole samples: 0.5 s gives 22050.
AudioClipPtr Tone(float seconds, float hz = 440, const char* name = "tone") {
    std::vector<int16_t> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<int16_t>(12000 * std::sin(6.2831853f * hz * i / kRate));
    return std::make_shared<AudioClip>(name, kRate, std::move(s));
}

struct Scene {
    explicit Scene(bool loopback) {
        rt.time().fixedDeltaTime = 0;
        if (loopback)
            haveMixer = InstallLoopbackAudio(rt, kRate);
        else
            InstallAudio(rt, false);
        ear = &rt.CreateObject("Ear");
        ear->AddComponent<AudioListener>();
        emitter = &rt.CreateObject("Emitter");
        source = &emitter->AddComponent<AudioSource>();
        // Leaves the start of every sound to the test.
        source->playOnAwake = false;
    }
    // Frames until the source falls silent (at most `limit`).
    int FramesUntilQuiet(int limit = 600) {
        for (int f = 1; f <= limit; ++f) {
            rt.Step(kDt);
            if (!source->isPlaying()) return f;
        }
        // The limit is also the answer for a sound that never stopped, so a test of an endless
        // sound expects exactly the limit.
        return limit;
    }
    Runtime rt;
    bool haveMixer = false;
    GameObject *ear, *emitter;
    AudioSource* source;
};

struct Levels {
    double left = 0, right = 0;
};
// Takes interleaved samples, left at even and right at odd places, and returns the root mean
// square of each channel.
Levels Rms(const std::vector<float>& stereo) {
    Levels l;
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        l.left += stereo[i] * stereo[i];
        l.right += stereo[i + 1] * stereo[i + 1];
    }
    // At least 1, so an empty buffer gives 0 and not a division by zero.
    const double n = std::max<size_t>(1, stereo.size() / 2);
    return {std::sqrt(l.left / n), std::sqrt(l.right / n)};
}

// How long a play lasts, per kind of play; both backends must agree with each other and with
// length / pitch of real time.
struct PlayCase {
    float length, pitch;
    bool oneShot;
};
// At 60 frames a second these last 30, 15, 36 and 16 frames; the third is 0.3 / 0.5 = 0.6 s.
const PlayCase kPlays[] = {{0.5f, 1, false}, {0.5f, 2, false}, {0.3f, 0.5f, false}, {0.4f, 1.5f, true}};

TEST(NullAudio, PlaysForLengthOverPitchInRealTime) {
    for (const PlayCase& c : kPlays) {
        Scene s(false);
        s.rt.time().timeScale = 0.1f;  // slow motion does not stretch sound
        auto clip = Tone(c.length);
        if (c.oneShot)
            s.source->PlayOneShot(clip);
        else {
            s.source->clip = clip;
            s.source->pitch = c.pitch;
            s.source->Play();
        }
        // The one-shot is already playing when the pitch changes, so it must follow its source's
        // pitch and not keep the one it started with.
        if (c.oneShot) s.source->pitch = c.pitch;
        EXPECT_TRUE(s.source->isPlaying());
        // Taking off 1e-3 keeps a rounding error just above a whole number, such as 16.00001, from
        // adding a frame.
        const int expected = static_cast<int>(std::ceil(c.length / c.pitch / kDt - 1e-3));
        EXPECT_NEAR(s.FramesUntilQuiet(), expected, 1) << "length " << c.length << " pitch " << c.pitch;
        // A finished sound must give its voice back.
        EXPECT_EQ(s.rt.Get<AudioSystem>().voiceCount(), 0);
    }
}

TEST(NullAudio, MatchesTheRealMixer) {
    for (const PlayCase& c : kPlays) {
        // Index 0 is the null backend, index 1 the loopback mixer.
        int frames[2];
        for (int loopback = 0; loopback < 2; ++loopback) {
            Scene s(loopback);
            if (loopback && !s.haveMixer) GTEST_SKIP() << "no loopback mixer here";
            auto clip = Tone(c.length);
            s.source->pitch = c.pitch;
            if (c.oneShot)
                s.source->PlayOneShot(clip);
            else {
                s.source->clip = clip;
                s.source->Play();
            }
            frames[loopback] = s.FramesUntilQuiet();
        }
        EXPECT_NEAR(frames[0], frames[1], 1) << "length " << c.length << " pitch " << c.pitch;
    }
}

TEST(NullAudio, PauseHoldsEverySoundOnBothMixers) {
    for (int loopback = 0; loopback < 2; ++loopback) {
        Scene s(loopback);
        if (loopback && !s.haveMixer) GTEST_SKIP() << "no loopback mixer here";
        AudioSystem& sys = s.rt.Get<AudioSystem>();
        s.source->clip = Tone(0.2f);
        s.source->Play();
        // Six frames are 0.1 s, half of the clip.
        for (int i = 0; i < 6; ++i) s.rt.Step(kDt);
        sys.SetPaused(true);
        s.source->PlayOneShot(Tone(0.1f));  // waits with the rest
        // A full second, far longer than either sound, so only a real pause can keep them going.
        for (int i = 0; i < 60; ++i) s.rt.Step(kDt);
        EXPECT_TRUE(s.source->isPlaying()) << "loopback " << loopback;
        if (loopback) {
            // Throws away what was rendered so far, so that the next take holds the paused frame
            // alone.
            sys.TakeRendered();
            s.rt.Step(kDt);
            EXPECT_LT(Rms(sys.TakeRendered()).left, 1e-6);
        }
        sys.SetPaused(false);
        // 0.1 s of the clip was heard before the pause: the rest plays out after it.
        EXPECT_NEAR(s.FramesUntilQuiet(), 7, 1) << "loopback " << loopback;
    }
}

TEST(NullAudio, LoopStopAndRemoval) {
    Scene s(false);
    s.source->clip = Tone(0.1f);
    s.source->loop = true;
    s.source->Play();
    s.source->PlayOneShot(Tone(0.05f));
    EXPECT_EQ(s.FramesUntilQuiet(60), 60);  // a loop plays on
    // Stop ends both the loop and whatever one-shots the source started.
    s.source->Stop();
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_EQ(s.rt.Get<AudioSystem>().voiceCount(), 0);

    s.source->Play();
    s.rt.Step(kDt);
    s.source->Play();  // restarts, not a second voice
    EXPECT_EQ(s.rt.Get<AudioSystem>().voiceCount(), 1);
    // This sound belongs to no source, so destroying the emitter must leave it playing.
    s.rt.Get<AudioSystem>().PlayClipAtPoint(Tone(0.5f), Vec3(3, 0, 0));  // e.g. a death cry
    s.rt.Destroy(*s.emitter);
    EXPECT_EQ(s.rt.Get<AudioSystem>().voiceCount(), 1);  // only the sound at a point outlives it
    // 31 frames are a little over the 0.5 s of the sound.
    for (int i = 0; i < 31; ++i) s.rt.Step(kDt);
    EXPECT_EQ(s.rt.Get<AudioSystem>().voiceCount(), 0);

    auto& other = s.rt.CreateObject("Horn");
    auto& horn = other.AddComponent<AudioSource>();
    horn.clip = Tone(1);
    other.SetActive(false);
    horn.Play();  // inactive: warns, plays nothing
    EXPECT_FALSE(horn.isPlaying());
    other.SetActive(true);  // play on awake
    EXPECT_TRUE(horn.isPlaying());
    other.SetActive(false);
    EXPECT_FALSE(horn.isPlaying());
}

// A clip made on first use renders once, when its samples or length are first asked for; the silent
// mixer asks for neither while a loop repeats, so a headless run never renders its ambience. A loop
// that stops repeating ends with the round it is in.
TEST(NullAudio, ALoopNeedsNoSamplesUntilItStopsRepeating) {
    Scene s(false);
    int renders = 0;
    s.source->clip = std::make_shared<AudioClip>("made later", kRate, [&renders] {
        ++renders;
        return std::vector<int16_t>(static_cast<size_t>(kRate / 10), 100);  // 0.1 s
    });
    s.source->loop = true;
    s.source->Play();
    for (int i = 0; i < 25; ++i) s.rt.Step(kDt);  // 0.417 s: in the fifth round
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_EQ(renders, 0);
    s.source->loop = false;
    const int left = s.FramesUntilQuiet(60);
    EXPECT_EQ(renders, 1);
    EXPECT_NEAR(left, 5, 1) << "the fifth round ends at 0.5 s";
    EXPECT_FLOAT_EQ(s.source->clip->length(), 0.1f);
    EXPECT_EQ(renders, 1);
}

// A one-shot whose length is known ahead plays for that long on the silent mixer without being made;
// a maker that makes another length is held to the known one.
TEST(NullAudio, AOneShotOfKnownLengthPlaysWithoutBeingMade) {
    for (const size_t made : {size_t(kRate / 10), size_t(kRate / 4), size_t(0)}) {
        SCOPED_TRACE(made);
        Scene s(false);
        int renders = 0;
        auto clip = std::make_shared<AudioClip>("known", kRate, kRate / 10, [&renders, made] {
            ++renders;
            return std::vector<int16_t>(made, 100);
        });
        s.source->PlayOneShot(clip);
        EXPECT_NEAR(s.FramesUntilQuiet(60), 6, 1) << "0.1 s";
        EXPECT_EQ(renders, 0);
        EXPECT_EQ(clip->samples().size(), size_t(kRate / 10));
        EXPECT_EQ(renders, 1);
    }
}

TEST(NullAudio, ReinstallingKeepsTheEar) {
    Scene s(false);
    s.source->clip = Tone(1);
    s.source->Play();
    InstallAudio(s.rt, false);
    // The listener was not added again, so the new audio system has to pick up the one already in
    // the scene.
    EXPECT_EQ(s.rt.Get<AudioSystem>().activeListener(), s.ear->GetComponent<AudioListener>());
    EXPECT_FALSE(s.source->isPlaying());  // the old mixer took its sounds with it
    s.source->Play();
    EXPECT_TRUE(s.source->isPlaying());
}

TEST(NullAudio, VoicesAreCappedByStealingOldOneShots) {
    Scene s(false);
    auto clip = Tone(2);
    // No frame is run in between, so no voice ends by itself and the last ten plays have to take
    // the place of earlier ones.
    for (int i = 0; i < AudioSystem::kMaxVoices + 10; ++i) s.source->PlayOneShot(clip);
    EXPECT_EQ(s.rt.Get<AudioSystem>().voiceCount(), AudioSystem::kMaxVoices);
}

TEST(LoopbackAudio, PansMutesAndFadesWithDistance) {
    Scene s(true);
    if (!s.haveMixer) GTEST_SKIP() << "no loopback mixer here";
    AudioSystem& sys = s.rt.Get<AudioSystem>();
    s.source->clip = Tone(5);
    s.source->loop = true;
    // Measures the levels of the current settings: two frames to settle, a take to drop them, then
    // 0.1 s of sound by default.
    auto listen = [&](int frames = 6) {
        // Settings reach the mixer at the end of a frame, and it eases into them over the next.
        s.rt.Step(kDt);
        s.rt.Step(kDt);
        sys.TakeRendered();
        for (int i = 0; i < frames; ++i) s.rt.Step(kDt);
        return Rms(sys.TakeRendered());
    };
    s.source->Play();
    const Levels flat = listen();
    EXPECT_GT(flat.left, 0.01);
    EXPECT_NEAR(flat.left, flat.right, flat.left * 0.01);

    s.emitter->transform().SetPosition(Vec3(1, 0, 0));  // to the right of an ear facing +Z
    s.source->spatialBlend = 1;
    const Levels right = listen();
    EXPECT_GT(right.right, right.left * 2);

    // A newer listener facing the other way hears it on the left.
    auto& back = s.rt.CreateObject("BackEar");
    back.transform().SetEulerAngles(Vec3(0, 180, 0));
    back.AddComponent<AudioListener>();
    const Levels left = listen();
    EXPECT_GT(left.left, left.right * 2);
    back.GetComponent<AudioListener>()->SetEnabled(false);  // back to the first ear
    EXPECT_GT(listen().right, listen().left * 2);

    s.emitter->transform().SetPosition(Vec3(10, 0, 0));
    const Levels far = listen();
    // Ten times the distance gives a tenth of the level.
    EXPECT_NEAR(far.right / right.right, 0.1, 0.02);

    s.source->mute = true;
    EXPECT_LT(listen().right, 1e-6);
    s.source->mute = false;
    sys.SetMasterVolume(0);
    EXPECT_LT(listen().right, 1e-6);
}

TEST(LoopbackAudio, PitchRaisesTheTone) {
    Scene s(true);
    if (!s.haveMixer) GTEST_SKIP() << "no loopback mixer here";
    AudioSystem& sys = s.rt.Get<AudioSystem>();
    s.source->clip = Tone(2, 441);
    s.source->pitch = 2;
    s.source->Play();
    // A third of a second; at pitch 2 the 2 s clip lasts one second, so it is still sounding.
    for (int i = 0; i < 20; ++i) s.rt.Step(kDt);
    const auto out = sys.TakeRendered();
    int crossings = 0;
    // Counts sign changes in the left channel only, which is why the index moves by two.
    for (size_t i = 2; i < out.size(); i += 2) crossings += (out[i - 2] < 0) != (out[i] < 0);
    const float seconds = out.size() / 2.f / kRate;
    // A sine crosses zero twice in each cycle, so half the crossings per second is the frequency:
    // 441 Hz at pitch 2 gives 882.
    EXPECT_NEAR(crossings / 2.f / seconds, 882, 20);
}

TEST(AudioInstall, NoDeviceMeansSilentWithOneWarning) {
    // This style runs the test program afresh for the child, so the driver setting is made before
    // any audio is opened there and does not touch the other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 only if it fell back to the null backend and the source still counts
    // as playing; the last argument must be found in its error output.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
            Runtime rt;
            InstallAudio(rt, true);
            auto& sys = rt.Get<AudioSystem>();
            auto& obj = rt.CreateObject("Gun");
            auto& src = obj.AddComponent<AudioSource>();
            src.clip = Tone(0.2f);
            src.Play();
            rt.Step(kDt);
            std::exit(std::string(sys.backendName()) == "null" && src.isPlaying() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "no sound device");
}

TEST(AudioInstall, NullDriverDeviceOpens) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Here "null" is a driver of OpenAL Soft that opens without hardware, so the real backend must
    // be chosen and not the silent one.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "null", 1);
            Runtime rt;
            InstallAudio(rt, true);
            std::exit(std::string(rt.Get<AudioSystem>().backendName()) == "OpenAL Soft" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
