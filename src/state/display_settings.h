#pragma once
// The player's display settings, for battery and heat: how many frames a second the game draws,
// and at how many of the screen's pixels it draws the world (the buttons and words keep every
// pixel). A key never written means the device's own choice: 60 frames a second, and 75 % of the
// pixels on a screen of two or more pixels a point (a phone's, where the eye cannot tell them
// apart), every pixel elsewhere.
namespace rl::DisplaySettings {

// The frame-rate choices, in the order the settings page steps through them.
enum class FrameRate { Thirty, Sixty, Display };
FrameRate Rate();
void SetRate(FrameRate rate);
FrameRate NextRate(FrameRate rate);

// What the game sees at this moment, for the cap on its frames.
struct Moment {
    bool hunt = false;      // a map scene: the hunt, its start panel and its result screens
    bool touching = false;  // a finger is down: a drag or a press must follow it smoothly
    bool inView = true;
};
// Nothing on a menu moves faster than its buttons slide; a finger on it gets the player's rate.
inline constexpr int kMenuFramesPerSecond = 30;
// Out of view nobody sees the frames: a few a second keep the game answering.
inline constexpr int kAwayFramesPerSecond = 10;
// Frames a second the game draws at `moment`: 30, 60, the two caps above, or 0 for as many as the
// display shows.
int FramesPerSecond(const Moment& moment);

inline constexpr int kMinScale = 50, kMaxScale = 100, kScaleStep = 5, kDenseScale = 75;
inline constexpr float kDenseScreen = 2;  // pixels a point from which the world is drawn at kDenseScale
// The percent of the screen's pixels the world is drawn at, for a screen of `pixelDensity` pixels a
// point: the player's choice, clamped to the offered range, else the device's own.
int RenderScalePercent(float pixelDensity);
void SetRenderScalePercent(int percent);

}  // namespace rl::DisplaySettings
