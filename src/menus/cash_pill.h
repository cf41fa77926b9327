#pragma once
// The player's balance as the menu screens show it: a coin pill with the figure. A change of the
// stored cash (a reward, a purchase) is not swapped in silently: the figure counts to the new balance
// while the change itself ("+250", "-4000") shows under the pill and fades.
#include "platform/gui/gui.h"

namespace rl {

class CashPill {
public:
    // Scene-assigned.
    TexturePtr panel, icon;
    GuiStyle figurestyle;  // the balance; set smaller when a long balance would leave the pill
    GuiStyle gainstyle, spendstyle;

    static constexpr float kCountSeconds = 1.0f;   // how long the figure takes to reach a new balance
    static constexpr float kChangeSeconds = 2.5f;  // how long the change stays under the pill

    // Follows the stored cash; call once a frame.
    void Update(float dt);
    // The pill with its top-left corner at `at` (canvas units, laid out on a 4:3 canvas).
    void Draw(Vec2 at) const;
    static constexpr float kWidth = 272, kHeight = 70;

    int shown() const { return shown_; }
    int change() const { return change_; }  // 0 once the change has faded

private:
    bool started_ = false;
    int from_ = 0, target_ = 0, shown_ = 0, change_ = 0;
    float counting_ = 0, changeLeft_ = 0;
};

}  // namespace rl
