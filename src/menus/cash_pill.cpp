#include "menus/cash_pill.h"

#include "platform/text/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/store/prefs.h"
#include "state/fitted_text.h"
#include "state/panel_layout.h"
#include "state/pref_keys.h"

namespace rl {

void CashPill::Update(float dt) {
    const int stored = PlayerPrefs::GetInt(keys::Earnings);
    if (!started_) {
        // The balance the screen opens with is simply shown.
        started_ = true;
        from_ = target_ = shown_ = stored;
    } else if (stored != target_) {
        // A second change while the first still counts adds to what is shown under the pill.
        change_ = (changeLeft_ > 0 ? change_ : 0) + (stored - target_);
        changeLeft_ = kChangeSeconds;
        from_ = shown_;
        target_ = stored;
        counting_ = 0;
    }
    if (shown_ != target_) {
        counting_ = std::min(kCountSeconds, counting_ + dt);
        const double t = counting_ / kCountSeconds;
        const double eased = 1 - (1 - t) * (1 - t);
        shown_ = counting_ >= kCountSeconds
                     ? target_
                     : static_cast<int>(std::lround(from_ + (static_cast<double>(target_) - from_) * eased));
    }
    if (changeLeft_ > 0 && (changeLeft_ -= dt) <= 0) change_ = 0;
}

void CashPill::Draw(Vec2 at) const {
    const Rect pill{at.x, at.y, kWidth, kHeight};
    Gui::DrawTexture(pill, panel.get());
    // The coins stand over the pill's left end, taller than it; the figure fills the rest.
    Gui::DrawTexture(PictureInPanel(pill, {at.x + 42, at.y - 20, 220, 103}), icon.get());
    // Text keeps its shape too, so it is fitted to the width the pill gives it on a 4:3 screen.
    constexpr float kFigureLeft = 140, kFigureWidth = kWidth - kFigureLeft - 24;
    const std::array<std::string, 1> balance{Number(shown_)};
    Gui::Label(InPanel(pill, {at.x + kFigureLeft, at.y + 17, kFigureWidth, 36}), balance[0],
               FittedStyle(figurestyle, balance, kFigureWidth));
    if (change_ == 0) return;
    const std::array<std::string, 1> words{(change_ > 0 ? "+" : "") + Number(change_)};
    GuiStyle style = change_ > 0 ? gainstyle : spendstyle;
    // The change fades over its last second.
    style.normal.textColor.a *= std::clamp(changeLeft_, 0.f, 1.f);
    Gui::Label(InPanel(pill, {at.x + kFigureLeft, at.y + kHeight, kFigureWidth, 32}), words[0],
               FittedStyle(style, words, kFigureWidth));
}

}  // namespace rl
