#pragma once
// The hunt HUD's pictures and styles, painted once per process: the start panel with its "MISSION"
// title, the counter and health panels with their icons, the buttons, the pause screen and the two
// result screens whose backgrounds carry the captions of the number columns.
#include "platform/gui.h"
#include "platform/texture.h"

namespace rl::content {

struct HudArt {
    TexturePtr Startbg, counterbg, healthbg, upgradeweapongtexture, pausedTexture, vorlan, LVLCompleteTexture,
        gameoverTexture, completedtext, failedtext;
    GuiStyle startstyle, textstyle, Timerstyle, countstyle, rewardstyle, pausebtn, resumestyle, retrystyle,
        homestyle, nextstyle, upgradebtn, reasonstyle;
    TexturePtr shotcardbg;  // the shot card and the result screens' list of shots
    GuiStyle shotbigstyle, shotlinestyle;
    GuiStyle replaystyle, savestyle;  // the last shot's Replay and Save buttons
    // The red glow along one edge of the screen while the hunter is bitten from that side.
    TexturePtr biteLeft, biteRight, biteTop, biteBottom;
};

const HudArt& GetHudArt();
// Paints the next of the HUD's pictures not yet painted; false once all are. GetHudArt paints the rest.
bool PaintHudArtStep();

// Canvas rows of the result screens' number columns (y of each 20-unit row), shared by the HUD's
// layout and the captions painted beside them.
inline constexpr float kHudW = 1024, kHudH = 728;
inline constexpr float kRewardColumnX = kHudW / 2 + 60;
inline constexpr float kSuccessRows[5] = {kHudH / 2 - 45, kHudH / 2 + 10, kHudH / 2 + 65, kHudH / 2 + 120,
                                          kHudH / 2 + 175};
inline constexpr float kFailureRows[4] = {kHudH / 2 - 45, kHudH / 2 + 10, kHudH / 2 + 65, kHudH / 2 + 120};
inline constexpr const char* kSuccessCaptions[5] = {"HEAD SHOT BONUS", "BODY & KILL BONUS", "TIME BONUS",
                                                    "TOTAL", "BALANCE"};
inline constexpr const char* kFailureCaptions[4] = {"KILLS", "TIME BONUS", "TOTAL", "BALANCE"};

}  // namespace rl::content
