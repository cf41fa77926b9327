#include "platform/gui/gui_focus.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/screen_elements.h"
#include "platform/input/input.h"

namespace rl {

namespace {

Vec2 Centre(Rect r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

bool Same(const FocusTarget& a, const FocusTarget& b) {
    return a.button ? b.button && *a.button == *b.button : !b.button && a.picture && a.picture == b.picture;
}

// Rows first, each row from the left; buttons whose middles are within half a height share a row.
bool ReadsBefore(const FocusTarget& a, const FocusTarget& b) {
    const Vec2 ca = Centre(a.screenRect), cb = Centre(b.screenRect);
    const float row = std::min(a.screenRect.height, b.screenRect.height) / 2;
    if (std::abs(ca.y - cb.y) > row) return ca.y < cb.y;
    return ca.x < cb.x;
}

}  // namespace

void GuiFocus::Resolve(const std::vector<FocusTarget>& targets) {
    if (targets.empty()) {
        focus_.reset();
        beforePress_.clear();
        openers_.clear();
        return;
    }
    // A GUI button's press that only changed buttons where they stand (a size made smaller in the
    // layout editor redraws that button at its new size) brought nothing up: the pressed button
    // keeps the focus for the next press. A GUI button's press shows in the same pass; a picture
    // button's (the gear's panel) may show a frame later, so those keep the rule below.
    const bool pressedStays =
        focus_ && focus_->button &&
        std::any_of(targets.begin(), targets.end(), [&](const auto& t) { return Same(t, *focus_); });
    if (pressedStays && targets.size() <= beforePress_.size()) beforePress_.clear();
    if (!beforePress_.empty()) {
        // A press that brought up buttons (a panel, a page, a notice) hands the focus to the first
        // of them, where the player looks next.
        std::vector<FocusTarget> brought;
        for (const FocusTarget& t : targets)
            if (std::none_of(beforePress_.begin(), beforePress_.end(),
                             [&](const auto& b) { return Same(t, b); }))
                brought.push_back(t);
        beforePress_.clear();
        if (!brought.empty() && focus_) {
            openers_.push_back(*focus_);
            if (openers_.size() > kMaxOpeners) openers_.erase(openers_.begin());
            focus_ = *std::min_element(brought.begin(), brought.end(), ReadsBefore);
            return;
        }
    }
    if (focus_) {
        for (const FocusTarget& t : targets)
            if (Same(t, *focus_)) {
                focus_ = t;
                return;
            }
        // What closed with the focus on it gives it back to the button that opened it.
        while (!openers_.empty()) {
            const FocusTarget opener = openers_.back();
            openers_.pop_back();
            for (const FocusTarget& t : targets)
                if (Same(t, opener)) {
                    focus_ = t;
                    return;
                }
        }
        // A button sliding in is found again nearby; a button gone with its screen (a panel closed,
        // a new page) leaves the new screen to start from its first button.
        const Vec2 was = Centre(focus_->screenRect);
        const float reach = std::max(focus_->screenRect.width, focus_->screenRect.height);
        const auto nearest =
            std::min_element(targets.begin(), targets.end(), [&](const auto& a, const auto& b) {
                return glm::distance(Centre(a.screenRect), was) < glm::distance(Centre(b.screenRect), was);
            });
        if (glm::distance(Centre(nearest->screenRect), was) <= reach) {
            focus_ = *nearest;
            return;
        }
    }
    focus_ = *std::min_element(targets.begin(), targets.end(), ReadsBefore);
}

void GuiFocus::Move(Vec2 direction, const std::vector<FocusTarget>& targets) {
    if (!focus_) return;
    const Vec2 from = Centre(focus_->screenRect);
    // Within 45 degrees of the way pressed, nearest by distance along it with the sideways offset
    // counting four times; nothing that way leaves the focus where it is.
    const FocusTarget* best = nullptr;
    float bestScore = 0;
    for (const FocusTarget& t : targets) {
        if (Same(t, *focus_)) continue;
        const Vec2 d = Centre(t.screenRect) - from;
        const float along = glm::dot(d, direction);
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        if (along <= 0.5f || across > along) continue;
        const float score = along + 4 * across;
        if (!best || score < bestScore) {
            best = &t;
            bestScore = score;
        }
    }
    if (best) focus_ = *best;
}

bool GuiFocus::Step(const Input& input, const std::vector<FocusTarget>& targets, double now) {
    // Touching the screen, or aiming and firing with the pad, is not picking buttons.
    if (!input.pointerEvents().empty() || input.GetPadButtonDown(PadButton::LeftTrigger) ||
        input.GetPadButtonDown(PadButton::RightTrigger) || input.padRightStick() != Vec2(0))
        shown_ = false;
    struct Way {
        PadButton pad, stick;
        Vec2 direction;
    };
    static constexpr Way kWays[] = {{PadButton::DpadUp, PadButton::LeftStickUp, {0, -1}},
                                    {PadButton::DpadDown, PadButton::LeftStickDown, {0, 1}},
                                    {PadButton::DpadLeft, PadButton::LeftStickLeft, {-1, 0}},
                                    {PadButton::DpadRight, PadButton::LeftStickRight, {1, 0}}};
    std::optional<Vec2> way, held;
    for (const Way& w : kWays) {
        if (input.GetPadButtonDown(w.pad) || input.GetPadButtonDown(w.stick)) way = w.direction;
        if (input.GetPadButton(w.pad) || input.GetPadButton(w.stick)) held = w.direction;
    }
    // A way held down walks on: first after a pause, then steadily, as long as it is held.
    if (way) {
        heldWay_ = way;
        nextRepeat_ = now + kRepeatDelay;
    } else if (!held || held != heldWay_) {
        heldWay_.reset();
    } else if (now >= nextRepeat_) {
        way = held;
        nextRepeat_ = now + kRepeatEvery;
    }
    const bool press = input.GetPadButtonDown(PadButton::A);
    if (!way && !press) return false;
    Resolve(targets);
    if (!shown_) {
        shown_ = true;  // the first press shows where the focus is
        return false;
    }
    if (way) Move(*way, targets);
    if (press && focus_) beforePress_ = targets;
    return press && focus_.has_value();
}

void GuiFocus::Paint(GuiDrawList& list, Vec2 screen) const {
    if (!shown()) return;
    const float t = std::max(3.f, std::round(screen.y / 180.f));
    // Round the button, kept on screen where the button meets its edge.
    const Rect& b = focus_->screenRect;
    const float x0 = std::max(0.f, b.x - t), y0 = std::max(0.f, b.y - t);
    const float x1 = std::min(screen.x, b.x + b.width + t), y1 = std::min(screen.y, b.y + b.height + t);
    if (x1 - x0 < 2 * t || y1 - y0 < 2 * t) return;
    const Vec4 amber{1.f, 0.78f, 0.15f, 1.f};
    const Mat4 identity(1);
    const Rect edges[] = {{x0, y0, x1 - x0, t},
                          {x0, y1 - t, x1 - x0, t},
                          {x0, y0 + t, t, y1 - y0 - 2 * t},
                          {x1 - t, y0 + t, t, y1 - y0 - 2 * t}};
    for (const Rect& e : edges) GuiPaint::Quad(list, identity, e, nullptr, {0, 0}, {1, 1}, amber);
}

}  // namespace rl
