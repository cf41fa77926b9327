#pragma once
// The hunt HUD's pictures and styles, painted once per process: the start panel with its "MISSION"
// title, the counter and health panels with their icons, the buttons, the pause screen and the two
// result screens whose backgrounds carry the captions of the number columns.
#include "platform/gui/gui.h"
#include "platform/render/texture.h"
#include "platform/text/text.h"
#include "state/hud_places.h"

namespace rl::content {

struct HudArt {
    TexturePtr Startbg, counterbg, healthbg, upgradeweapongtexture, pausedTexture, vorlan, LVLCompleteTexture,
        gameoverTexture, completedtext, failedtext;
    TexturePtr careerCompleteTexture;  // the success screen of a career win, with its reward row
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

// The result screens' rows (state/hud_places.h) and the captions painted beside them.
inline constexpr float kHudW = HudPlaces::kHudW, kHudH = HudPlaces::kHudH;
using HudPlaces::kCareerSuccessRows;
using HudPlaces::kFailureRows;
using HudPlaces::kRewardColumnX;
using HudPlaces::kSuccessRows;
inline constexpr Txt kSuccessCaptions[5] = {Txt::kHeadShotBonus, Txt::kBodyKillBonus, Txt::kTimeBonus,
                                            Txt::kTotal, Txt::kBalance};
// A career win: its level's reward before the total.
inline constexpr Txt kCareerSuccessCaptions[6] = {Txt::kHeadShotBonus, Txt::kBodyKillBonus, Txt::kTimeBonus,
                                                  Txt::kLevelReward,   Txt::kTotal,         Txt::kBalance};
inline constexpr Txt kFailureCaptions[4] = {Txt::kKills, Txt::kTimeBonus, Txt::kTotal, Txt::kBalance};

}  // namespace rl::content
