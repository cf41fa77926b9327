#pragma once
// Where the hunt's fixed HUD items sit, spelled once: the screens that draw them and the button layout,
// which keeps the player's placed buttons off them, read the same rectangles. The running HUD (clock,
// counter, pause, shot card) lays out on its 1024 x 728 canvas, the night-vision button and the
// rangefinder on the 1024 x 768 one; both are stretched over the whole screen.
#include "platform/core/math.h"

namespace rl::HudPlaces {

inline constexpr float kHudW = 1024, kHudH = 728;

// ---- on the 1024 x 728 HUD canvas ----
inline constexpr Rect kClockPanel{10, 100, 236, 170};                // time left and health
inline constexpr Rect kCounterPanel{kHudW / 2 + 170, 100, 236, 96};  // kills / animals
inline constexpr Rect kPauseButton{kHudW - 120, 100, 108, 96};
inline constexpr Rect kShotCard{10, 282, 300, 128};   // under the clock, clear of the score line
inline constexpr Rect kShotReplay{10, 418, 146, 52};  // under the card
inline constexpr Rect kShotSave{164, 418, 146, 52};

// The result screens' number columns: the column's left edge and the top of each 20-unit row. The HUD
// writes the numbers there and the screens' backdrops carry the captions beside them. A career win has
// one row more, its level's reward, so its rows are closer together.
inline constexpr float kRewardColumnX = kHudW / 2 + 60;
inline constexpr float kSuccessRows[5] = {kHudH / 2 - 45, kHudH / 2 + 10, kHudH / 2 + 65, kHudH / 2 + 120,
                                          kHudH / 2 + 175};
inline constexpr float kCareerSuccessRows[6] = {kHudH / 2 - 45, kHudH / 2 + 3,   kHudH / 2 + 51,
                                                kHudH / 2 + 99, kHudH / 2 + 147, kHudH / 2 + 195};
inline constexpr float kFailureRows[4] = {kHudH / 2 - 45, kHudH / 2 + 10, kHudH / 2 + 65, kHudH / 2 + 120};

// ---- on the 1024 x 768 canvas ----
inline constexpr Rect kNightButton{1024 - 150, 240, 112, 112};  // a level may size its own
inline constexpr Rect kRangeReadout{532, 674, 140, 32};         // beside the scope's lower post
inline constexpr Rect kZoomReadout{352, 674, 140, 32};          // the zoom step, across the post from it

// ---- which lies over which (GUI depth: lower is drawn on top) ----
// The scope's black surround and the crosshair are part of the view: everything else lies over them.
inline constexpr int kScopeDepth = 2;
// A warning washed over the view, such as the bite's red edge: over the scope, under every readout and
// control, so the buttons keep their colours while it shows.
inline constexpr int kViewWarningDepth = 1;

// A HUD canvas rectangle on the 1024 x 768 canvas.
inline constexpr Rect FromHudCanvas(Rect r) {
    constexpr float s = 768 / kHudH;
    return {r.x, r.y * s, r.width, r.height * s};
}

}  // namespace rl::HudPlaces
