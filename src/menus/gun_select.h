#pragma once
// The weapon shop: the seven rifles one at a time, each turning on its stand, with its name, four
// stat lines and either its price and a buy button or its equip button. The equipped rifle is "Gun".
#include <array>

#include "menus/cash_pill.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/gui/gui.h"

namespace rl {

class AudioSource;

class Gun_Select : public Component {
public:
    int no = 1;  // the rifle shown, 1 to 7
    int cash = 0;
    bool nocashbox = false;

    // Scene-assigned: rifles 1 to 7 and an eighth object the shop keeps hidden.
    std::array<Ref<GameObject>, 8> guns;  // Gun1 ... Gun8
    TexturePtr labelBG, DescriptionBG, nocashbg;
    GuiStyle nextbtn, previousbtn, backbtn, lblstyle, Descriptionstyle, DescriptionTextstyle, equipStyle,
        equipedStyle, buyStyle1, priceStyle, closestyle;
    GuiStyle shortstyle;  // how much cash the rifle still needs, on the notice
    CashPill balance;     // the cash figure, as on the level screens
    Ref<AudioSource> buttonSound, weaponEquipSound;

    static constexpr Vec2 kCashAt{752, 120};
    static constexpr Rect kRibbon{262, 234, 500, 90};  // the rifle's name on its ribbon
    // The insufficient-cash notice and its close button, inside its top-right corner.
    static constexpr Rect kNotice{237, 222, 550, 324};
    static constexpr Rect kNoticeClose{703, 232, 70, 70};

    // Rifle k (1 to 7) belongs to the player.
    static bool Owned(int k);

    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    // The back button's action (to the main menu after its click); with the notice open, its close.
    void PressBack();

private:
    void DrawBrowsing();
    void DrawNotice();
    Routine waitforMenu();
    bool leaving_ = false;  // the back action has started; a second press adds nothing
};

}  // namespace rl
