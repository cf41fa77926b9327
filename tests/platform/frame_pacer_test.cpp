// The frame cap over the display's refreshes: on any display the frames come at the cap on average,
// a refresh that comes a hair early still shows its frame, a new cap holds from the next frame, and a
// stall does not bring a burst of frames after it.
#include <gtest/gtest.h>

#include "platform/core/frame_pacer.h"

namespace rl {
namespace {

// Frames shown in `seconds` of refreshes at `hz`, each refresh early or late by up to `jitter`
// seconds in turn.
int FramesShown(double hz, double cap, double jitter, double seconds = 10) {
    FramePacer pacer;
    int shown = 0;
    const int refreshes = static_cast<int>(seconds * hz);
    for (int i = 0; i < refreshes; ++i) {
        const double wobble = (i % 2 ? 1 : -1) * jitter * ((i * 7) % 5) / 4;
        shown += pacer.Due(i / hz + wobble, cap);
    }
    return shown;
}

TEST(FramePacer, FramesComeAtTheCapOnAverageOnAnyDisplay) {
    const struct {
        double hz, cap, perSecond;
    } cases[] = {
        {60, 30, 30},  {60, 60, 60}, {60, 0, 60},  {120, 60, 60}, {120, 30, 30},
        {120, 0, 120}, {90, 60, 60}, {90, 30, 30}, {144, 60, 60}, {144, 30, 30},
        {60, 10, 10},  {30, 60, 30}, {50, 60, 50}, {240, 60, 60},
    };
    for (const auto& c : cases)
        for (const double jitter : {0.0, 0.001}) {
            SCOPED_TRACE(testing::Message() << c.hz << " Hz, cap " << c.cap << ", jitter " << jitter);
            EXPECT_NEAR(FramesShown(c.hz, c.cap, jitter) / 10.0, c.perSecond, c.perSecond * 0.02);
        }
}

TEST(FramePacer, ANewCapHoldsFromTheNextFrame) {
    FramePacer pacer;
    int frames = 0;
    double lastShown = 0;
    // 30 a second on a 120 Hz display, then 60 from a moment between two frames.
    for (int i = 0; i < 118; ++i)
        if (pacer.Due(i / 120.0, 30)) lastShown = i / 120.0;
    ASSERT_DOUBLE_EQ(lastShown, 116 / 120.0);
    for (int i = 118; i < 238; ++i) {
        const double now = i / 120.0;
        if (!pacer.Due(now, 60)) continue;
        if (frames++ == 0) {
            EXPECT_LE(now - lastShown, 1 / 60.0 + 1e-9) << "the first frame at the new cap";
        }
    }
    EXPECT_NEAR(frames, 60, 1);
}

TEST(FramePacer, AStallBringsNoBurstAfterIt) {
    FramePacer pacer;
    for (int i = 0; i < 60; ++i) pacer.Due(i / 60.0, 60);
    // A scene loads for half a second: the refreshes after it show at the cap, not all at once.
    int burst = 0;
    for (int i = 0; i < 4; ++i) burst += pacer.Due(1.5 + i / 240.0, 60);
    EXPECT_EQ(burst, 1);
    EXPECT_GT(pacer.next(), 1.5);
}

}  // namespace
}  // namespace rl
