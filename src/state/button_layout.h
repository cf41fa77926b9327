#pragma once
// Where the hunt's touch buttons sit: the fire button, the zoom button and the HOLD (breath) button
// that follows the zoom button. Places are on the controls' 1024 x 768 canvas, which is stretched
// over the whole screen, so a place kept as a fraction of it is the same place at every screen shape
// and a button kept inside the canvas is wholly on screen. The player may drag the fire and zoom
// buttons elsewhere and size them; the left-handed layout mirrors all of it, a custom placement
// included, across the screen's middle. Keys never written mean the game's own places and sizes.
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace rl::ButtonLayout {

inline constexpr float kCanvasW = 1024, kCanvasH = 768;
inline constexpr Rect kFireHome{1024 - 141, 768 - 171, 120, 140};
inline constexpr Rect kZoomHome{30, 600, 120, 140};
inline constexpr Rect kBreathHome{170, 630, 100, 100};  // beside the zoom button, towards the middle
inline constexpr int kMinSize = 60, kMaxSize = 160, kSizeStep = 10;  // percent of the own size
inline constexpr int kPlaceUnits = 10000;  // a stored centre counts ten-thousandths of the canvas

// In the left-handed layout the night-vision button goes with the other buttons to the left: beside
// the fire button's own place, level with its foot, where the zoom and HOLD buttons sit right-handed.
// The left column above is the clock's, the shot card's and its Replay button's.
inline constexpr float kLeftHandNightX = kCanvasW - kFireHome.x + 20;
inline constexpr float kLeftHandNightFoot = kFireHome.y + kFireHome.height;

enum class Control { Fire, Zoom };

struct Placement {
    Rect fire, zoom;  // right-handed
};

bool LeftHanded();
// Switching hands moves a placed button that would show over a HUD item of the new hand to the nearest
// place clear of it; one already clear keeps its (mirrored) place.
void SetLeftHanded(bool on);
int SizePercent(Control c);

// Where the player put it, in the right-handed layout, wholly on the canvas, clear of the HUD items
// kept clear and of the other button's centre however the keys were written.
Rect Placed(Control c);
Placement Placed();
// The HOLD button beside a zoom button at `zoom`: at its own offset and size scaled by the zoom
// button's size, on the side of it that faces the middle of the screen.
Rect BreathBeside(Rect zoom);
Rect Mirror(Rect r);
// As the hunt shows it: placed, then mirrored for the left hand.
Rect Shown(Control c);
Rect BreathShown();

// Where a night-vision button whose own place is `button` shows for that hand.
Rect NightButtonFor(Rect button, bool leftHanded);
// The HUD items the player's buttons stay off, as they show for that hand: those that take presses
// (pause, the night-vision button of every level that has one, the shot card's REPLAY and SAVE) and
// those that show figures the hunter reads at a glance (clock and health, kill counter, shot card,
// rangefinder and zoom readouts).
std::vector<Rect> KeptClear(bool leftHanded);
// The same places with the names the layout editor writes on them.
struct KeptItem {
    Rect place;
    std::string_view name;
};
std::vector<KeptItem> KeptClearItems(bool leftHanded);
// True when `shown` covers none of `kept` (touching edges is fine).
bool ClearOf(Rect shown, const std::vector<Rect>& kept);

// No button covers the centre of another (fire against zoom and against HOLD), so a finger aimed at
// the middle of one button never presses a second one.
bool ClearOfEachOther(const Placement& p);
Rect ClampToCanvas(Rect r);

// Puts a button's centre as near `shownCentre` (where the player sees it, left-handed or not) as the
// canvas, the other buttons' centres and the HUD items kept clear allow, and stores it.
void Place(Control c, Vec2 shownCentre);
// Stores a size within the bounds; a button that grew over another's centre moves off it.
void Resize(Control c, int percent);
// Back to the game's own places and sizes (the left-handed switch stays as it is).
void Reset();

inline Vec2 Centre(Rect r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}
// A canvas rectangle as screen pixels from the bottom-left corner, as touches and screen pictures
// count them: the canvas lies over the screen's safe area (pixels from the top-left corner).
inline Rect PixelsFromBottom(Rect r, Rect safeArea, int screenH) {
    const float sx = safeArea.width / kCanvasW, sy = safeArea.height / kCanvasH;
    const float top = safeArea.y + r.y * sy;
    return {safeArea.x + r.x * sx, static_cast<float>(screenH) - top - r.height * sy, r.width * sx,
            r.height * sy};
}

}  // namespace rl::ButtonLayout
