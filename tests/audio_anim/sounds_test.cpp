/*
 * Checks the game's sounds as plain sample data: loudness, length, loop seams, the decay of a shot
 * and sharing between threads. Tests take names from SoundNames, fetch clips through Sound and
 * read their samples directly or through Measure. Sound is expected to return the same stored clip
 * each time, so tests in one process may read clips that an earlier test caused to be made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "content/sounds/sounds.h"

using namespace rl;

namespace {

struct Stats {
    // A fraction of full scale, while the peak stays in raw sample units: a steady 16384 gives 0.5
    // here.
    double rms = 0;
    int peak = 0;
    int fullScale = 0;  // samples pinned at the int16 limits: clipping
};
Stats Measure(const AudioClip& c) {
    Stats s;
    double sum = 0;
    for (int16_t v : c.samples()) {
        // Widened to int because the magnitude of -32768 does not fit in int16_t. Both limits then
        // pass the 32767 test below.
        const int a = std::abs(static_cast<int>(v));
        s.peak = std::max(s.peak, a);
        s.fullScale += a >= 32767;
        sum += static_cast<double>(v) * v;
    }
    s.rms = c.samples().empty() ? 0 : std::sqrt(sum / c.samples().size()) / 32768.0;
    return s;
}

// Length bounds per kind of sound, in seconds.
struct LengthRule {
    // Looked for anywhere in the name, not just at its start: "_ambience" fits "water_ambience".
    const char* prefix;
    float lo, hi;
};
// The first row that fits ends the search, so order matters: a name fitting two rows is held to
// the earlier one.
const LengthRule kLengths[] = {
    {"button_click", 0.03f, 0.2f}, {"timer_tick", 0.03f, 0.2f}, {"mission_", 1.0f, 3.5f},
    {"music_loop", 20, 30},        {"_ambience", 5, 20},        {"impact_", 0.2f, 1.0f},
    {"shell_", 0.2f, 1.0f},        {"bolt_", 0.2f, 0.8f},       {"reload_", 0.2f, 0.8f},
    {"rifle_shot", 1.0f, 3.0f},    {"equip", 0.2f, 1.0f},       {"", 0.2f, 4.0f},
};

TEST(Sounds, EveryClipIsAudibleUnclippedAndOfASensibleLength) {
    std::set<std::string> seen;
    for (std::string_view name : content::SoundNames()) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(seen.insert(std::string(name)).second) << "listed twice";
        const AudioClipPtr& clip = content::Sound(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), name);
        // Compares the addresses of the returned references, so a fresh copy of the pointer on
        // each call would fail too.
        EXPECT_EQ(&clip, &content::Sound(name));  // made once
        // Must be read before Measure asks for the samples, or it would no longer test the length
        // known ahead.
        const float known = clip->length();
        const Stats s = Measure(*clip);
        if (!content::SoundLoops(name)) {
            // What a silent run plays it for, known without making it, is the length it has made.
            EXPECT_EQ(content::SoundFrames(name), static_cast<int>(clip->samples().size()));
            EXPECT_EQ(known, static_cast<float>(clip->samples().size()) / clip->sampleRate());
        }
        EXPECT_GT(s.rms, 0.01) << "too quiet";
        EXPECT_GT(s.peak, 8000);
        EXPECT_EQ(s.fullScale, 0) << "clipped";
        for (const LengthRule& r : kLengths)
            if (name.find(r.prefix) != std::string_view::npos) {
                EXPECT_GE(clip->length(), r.lo);
                EXPECT_LE(clip->length(), r.hi);
                break;
            }
    }
    // Adding or removing a sound means changing this count.
    EXPECT_EQ(seen.size(), 33u);
    EXPECT_EQ(content::Sound(content::sound::kWolfHowl)->name(), "wolf_howl");
}

TEST(Sounds, LoopsJoinWithoutAClick) {
    for (std::string_view name : content::SoundNames()) {
        if (!content::SoundLoops(name)) continue;
        SCOPED_TRACE(std::string(name));
        const auto& v = content::Sound(name)->samples();
        double typical = 0;
        for (size_t i = 1; i < v.size(); ++i) typical += std::abs(v[i] - v[i - 1]);
        typical /= static_cast<double>(v.size() - 1);
        // Going round, the last sample leads into the first like any other pair of neighbours.
        const double seam = std::abs(v.front() - v.back());
        // With a typical step of 100, the seam may jump by less than 450. The fixed 50 leaves room
        // in very quiet loops.
        EXPECT_LT(seam, 4 * typical + 50);
    }
    // Named outright, so the test cannot pass merely because no sound counts as a loop.
    for (std::string_view name : {"water_ambience", "wind_ambience", "night_ambience", "music_loop"})
        EXPECT_TRUE(content::SoundLoops(name)) << name;
    EXPECT_FALSE(content::SoundLoops("rifle_shot"));
}

TEST(Sounds, AShotCracksAtOnceThenRollsAway) {
    const auto& v = content::Sound("rifle_shot")->samples();
    // Root mean square between two times in seconds, at 44100 samples a second. The clip must
    // reach past `to`, as indexes are not checked.
    auto window = [&](float from, float to) {
        double sum = 0;
        const size_t a = static_cast<size_t>(from * 44100), b = static_cast<size_t>(to * 44100);
        for (size_t i = a; i < b; ++i) sum += static_cast<double>(v[i]) * v[i];
        return std::sqrt(sum / (b - a));
    };
    EXPECT_GT(window(0, 0.01f), 3 * window(0.3f, 0.6f));
    EXPECT_GT(window(0.3f, 0.6f), 2 * window(1.6f, 1.9f));
    EXPECT_GT(window(1.0f, 1.3f), 0);  // the tail is still there
}

// The start-up worker and the game thread may ask for the same sound, and play it, at once: it is
// made once, both get the very same clip, and its samples are those of a sound made at once.
TEST(Sounds, ASoundAskedForFromTwoThreadsAtOnceIsMadeOnce) {
    std::vector<const AudioClip*> ahead, game;
    std::thread worker([&] {
        for (std::string_view name : content::SoundNames()) {
            ahead.push_back(content::Sound(name).get());
            ahead.back()->samples();
        }
    });
    const auto& names = content::SoundNames();
    // Walks the list backwards while the worker goes forwards, so the two are likely to meet on
    // the same sounds.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        game.push_back(content::Sound(*it).get());
        game.back()->samples();
    }
    // The worker fills `ahead` without a lock, so it must finish before the vector is read.
    worker.join();
    ASSERT_EQ(ahead.size(), game.size());
    for (size_t i = 0; i < ahead.size(); ++i) {
        EXPECT_NE(ahead[i], nullptr);
        // The game list is reversed: with 33 names, ahead[0] pairs with game[32].
        EXPECT_EQ(ahead[i], game[game.size() - 1 - i]) << names[i];
    }
    // MakeSound is called afresh here, so equal samples also show that making a sound is
    // repeatable.
    for (std::string_view name : {content::sound::kRifleShot, content::sound::kNightAmbience})
        EXPECT_EQ(content::Sound(name)->samples(), content::MakeSound(name)->samples()) << name;
}

TEST(Sounds, UnknownNameIsAShortSilence) {
    const AudioClipPtr& clip = content::Sound("no_such_sound");
    ASSERT_TRUE(clip);
    // A wrong name still gives a clip with some length, not a null pointer.
    EXPECT_GT(clip->length(), 0);
    EXPECT_LT(clip->length(), 0.5f);
    EXPECT_EQ(Measure(*clip).peak, 0);
}

}  // namespace
