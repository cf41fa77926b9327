/*
 * Runs a full-screen advert card and a banner strip, from opening through input to painting. Show
 * picks the next creative and grabs the input; Grabbed then turns touches and keys into clicks or
 * a close, and Close lets the grab go. BeginFrame notices when a rewarded video has run its full
 * time. Callbacks are not called on the spot but queued in due_ and run by EndFrame, so they never
 * run in the middle of input handling. Painting only reads this state.
 */
#include "platform/services/advert_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/runtime.h"
#include "platform/gui/gui_context.h"
#include "platform/text/text.h"

namespace rl {

namespace {

// One source shared by every screen; each screen calls it at most once and keeps the result.
AdvertScreen::CreativeSource g_source = nullptr;

double Now() {
    return Runtime::Current().time().unscaledTime;
}

// The right and bottom edges are outside, so rectangles that touch never both claim a point.
bool Inside(Rect r, Vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

// The identity matrix: all rectangles here are already in window pixels.
const Mat4 kPixels(1);

void Solid(GuiDrawList& list, Rect r, Vec4 colour) {
    GuiPaint::Quad(list, kPixels, r, nullptr, {0, 0}, {1, 1}, colour);
}

void Words(GuiDrawList& list, Rect r, std::string_view text, float px, Vec4 colour, long frame,
           TextAnchor anchor = TextAnchor::MiddleCenter) {
    GuiPaint::TextStyle style;
    style.fontSize = px;
    style.fontStyle = FontStyle::Bold;
    style.alignment = anchor;
    style.wordWrap = true;
    GuiPaint::Text(list, kPixels, r, text, style, colour, frame);
}

// A bar from `a` to `b`, `width` pixels thick.
void Bar(GuiDrawList& list, Vec2 a, Vec2 b, float width, Vec4 colour) {
    const Vec2 d = b - a;
    // The floor keeps two equal ends from dividing by zero.
    const float length = std::max(1e-3f, std::sqrt(d.x * d.x + d.y * d.y));
    // Perpendicular to the bar and half its width long. From (0, 0) to (10, 0) at width 4 this is
    // (0, 2), which gives corners at y = -2 and y = 2.
    const Vec2 side = Vec2(-d.y, d.x) * (width * 0.5f / length);
    const Vec2 corners[4] = {a - side, b - side, b + side, a + side};
    GuiPaint::Corners(list, corners, nullptr, {0, 0}, {1, 1}, colour);
}

// The picture over `area`, cropped to keep its shape; `zoom` above 1 shows less of it, shifted by `pan`
// (a fraction of what is left over).
void Picture(GuiDrawList& list, const Texture& picture, Rect area, float zoom, Vec2 pan) {
    // Shapes are width over height, and the longer side of the picture is cropped. A 1600 by 900
    // picture over a square area keeps 0.5625 of its width, so without zoom or pan u runs from
    // about 0.22 to 0.78.
    const float pictureShape = static_cast<float>(picture.width()) / std::max(1, picture.height());
    const float areaShape = area.width / std::max(1.f, area.height);
    Vec2 span{1, 1};
    if (areaShape > pictureShape)
        span.y = pictureShape / areaShape;
    else
        span.x = areaShape / pictureShape;
    span /= zoom;
    const Vec2 spare = Vec2(1) - span;
    // A pan of 0 centres the visible part, and -1 and 1 push it to the picture's edges, so values
    // within that range never sample outside.
    const Vec2 uv0 = spare * 0.5f + spare * 0.5f * pan;
    GuiPaint::Quad(list, kPixels, area, &picture, uv0, uv0 + span, {1, 1, 1, 1});
}

Vec4 Shade(Vec4 c, float f) {
    return {c.x * f, c.y * f, c.z * f, c.w};
}

const Vec4 kGold{1, 0.78f, 0.28f, 1};
const Vec4 kCream{1, 0.96f, 0.88f, 1};
const Vec4 kInk{0.05f, 0.05f, 0.04f, 1};

}  // namespace

void AdvertScreen::SetCreatives(CreativeSource source) {
    g_source = source;
}

// Loading is tried once, even if no source is set yet, so SetCreatives has to come before the
// first request.
const std::vector<AdCreative>& AdvertScreen::creatives() {
    if (!loadedCreatives_ && g_source) creatives_ = g_source();
    loadedCreatives_ = true;
    return creatives_;
}

// Refuses when a card is already open or none is asked for, leaving the open card and its
// callbacks untouched.
bool AdvertScreen::Show(Card card, Events events) {
    if (showing() || card == Card::None) return false;
    card_ = card;
    events_ = std::move(events);
    openedAt_ = Now();
    watched_ = false;
    pressedFinger_ = -1;
    // Creatives take turns: three of them show as 0, 1, 2 and then 0 again. An empty list leaves
    // shown_ alone, and creative() then returns null.
    if (const auto& all = creatives(); !all.empty()) shown_ = next_++ % all.size();
    Runtime::Current().Get<Input>().SetGrab(this);
    return true;
}

// Painting is const and reads creatives_ directly, so the list is loaded here.
void AdvertScreen::ShowBanner() {
    creatives();
    banner_ = true;
}
void AdvertScreen::HideBanner() {
    banner_ = false;
}

float AdvertScreen::shownFor() const {
    return showing() ? static_cast<float>(Now() - openedAt_) : 0.f;
}

bool AdvertScreen::closable() const {
    // A rewarded video may be left at any moment; only watching it to the end earns the reward.
    return card_ == Card::RewardedVideo || (card_ == Card::Interstitial && shownFor() >= kCloseAfter);
}

const AdCreative* AdvertScreen::creative() const {
    return showing() && shown_ < creatives_.size() ? &creatives_[shown_] : nullptr;
}

// Grabbed and PaintCard both use this rectangle, so the button is hit where it is drawn. At 1280
// by 720 the side is 64.8 and the gap to the right and top edges is 0.4 of that, about 26 pixels.
Rect AdvertScreen::CloseRect(int w, int h) {
    const float side = std::max(40.f, static_cast<float>(std::min(w, h)) * 0.09f);
    return {static_cast<float>(w) - side * 1.4f, side * 0.4f, side, side};
}

Rect AdvertScreen::BannerRect(int w, int h) {
    const float height = std::max(32.f, static_cast<float>(h) * 0.08f);
    return {0, 0, static_cast<float>(w), height};
}

void AdvertScreen::Close() {
    if (!showing()) return;
    // The callback is moved out before events_ is cleared. It runs from EndFrame, when the card is
    // already gone, so it can open another one.
    if (events_.closed) due_.push_back(std::move(events_.closed));
    events_ = {};
    card_ = Card::None;
    pressedFinger_ = -1;
    Runtime::Current().Get<Input>().ReleaseGrab(this);
}

// Follows one finger at a time, from its press to its release; other fingers are ignored
// meanwhile.
void AdvertScreen::Grabbed(const std::vector<PointerEvent>& events,
                           const std::vector<std::string>& keysDown) {
    if (!showing()) return;
    const Input& input = Runtime::Current().Get<Input>();
    const Rect close = CloseRect(input.screenWidth(), input.screenHeight());
    for (const PointerEvent& e : events) {
        if (e.type == PointerEvent::Type::Down && pressedFinger_ < 0) {
            pressedFinger_ = e.finger;
            pressedOnClose_ = Inside(close, e.position);
        } else if (e.type == PointerEvent::Type::Up && e.finger == pressedFinger_) {
            pressedFinger_ = -1;
            // Closing needs both press and release on the button, so sliding off cancels it. A
            // press that began elsewhere counts as a click on the advert wherever it ends.
            if (pressedOnClose_ && Inside(close, e.position)) {
                // A tap on the button before the card may close does nothing, and it is not taken
                // for a click on the advert.
                if (closable()) Close();
            } else if (!pressedOnClose_ && events_.clicked) {
                due_.push_back(events_.clicked);
            }
            // Once the card has closed, the remaining events of this batch must not act on it.
            if (!showing()) return;
        }
    }
    // The phone's back key leaves the card when its close button would.
    for (const std::string& key : keysDown)
        if ((key == "back" || key == "escape") && closable()) return Close();
}

void AdvertScreen::BeginFrame() {
    // watched_ lets the reward be queued only once per showing. A video closed before its full
    // time never gets here, since Close resets card_.
    if (card_ == Card::RewardedVideo && !watched_ && shownFor() >= kVideoSeconds) {
        watched_ = true;
        if (events_.completed) due_.push_back(events_.completed);
    }
}

void AdvertScreen::EndFrame() {
    std::vector<std::function<void()>> due;
    // A callback may queue more events, for instance by closing a card. Swapping first keeps the
    // loop's list unchanged and leaves the new events for the next call.
    due.swap(due_);
    for (auto& event : due) event();
}

void AdvertScreen::Paint(GuiDrawList& list, int w, int h, long frame) const {
    // The banner goes first so that an open card covers it.
    if (banner_) PaintBanner(list, w, h, frame);
    if (showing()) PaintCard(list, w, h, frame);
}

void AdvertScreen::PaintBanner(GuiDrawList& list, int w, int h, long frame) const {
    const Rect strip = BannerRect(w, h);
    Solid(list, strip, {0.08f, 0.09f, 0.07f, 0.92f});
    Solid(list, {strip.x, strip.y + strip.height - 2, strip.width, 2}, kGold);
    // The banner previews the creative that the next Show will take, so it changes each time a
    // card opens.
    const AdCreative* pick = creatives_.empty() ? nullptr : &creatives_[next_ % creatives_.size()];
    float textLeft = strip.height * 0.4f;
    if (pick && pick->picture) {
        // The thumbnail is 8 pixels lower than the strip and keeps the picture's shape. A 57.6
        // pixel strip gives 49.6, and a 16 by 9 picture is then about 88 wide.
        const float thumbH = strip.height - 8;
        const float thumbW = thumbH * static_cast<float>(pick->picture->width()) /
                             static_cast<float>(std::max(1, pick->picture->height()));
        GuiPaint::Quad(list, kPixels, {strip.x + 6, strip.y + 4, thumbW, thumbH}, pick->picture.get(), {0, 0},
                       {1, 1}, {1, 1, 1, 1});
        textLeft = thumbW + 20;
    }
    const std::string_view line = pick ? std::string_view(pick->line) : std::string_view("Ridgeline");
    Words(list, {textLeft, strip.y, strip.width - textLeft - 10, strip.height - 2}, line, strip.height * 0.4f,
          kCream, frame, TextAnchor::MiddleLeft);
}

void AdvertScreen::PaintDesign(GuiDrawList& list, const AdCreative& pick, float fw, float fh,
                               long frame) const {
    // Text and borders scale with the shorter side, so they suit both portrait and landscape
    // windows.
    const float unit = std::min(fw, fh);
    // The video drifts slowly across its picture; the interstitial stands still.
    const float progress = card_ == Card::RewardedVideo ? std::min(1.f, shownFor() / kVideoSeconds) : 0.f;
    // Over the video the zoom grows from 1 to 1.18 while the pan crosses from (-0.7, 0.2) to (0.7,
    // -0.2), passing the centre halfway. An interstitial stays at the starting values.
    const float zoom = 1 + 0.18f * progress;
    const Vec2 pan{progress * 1.4f - 0.7f, 0.2f - progress * 0.4f};
    // A call to action: a pill of the card's colour with its words in ink.
    auto action = [&](Rect r) {
        if (pick.action.empty()) return;
        // A darker copy, 8 percent of the height lower, shows as an edge beneath the pill.
        Solid(list, {r.x, r.y + r.height * 0.08f, r.width, r.height}, Shade(pick.accent, 0.45f));
        Solid(list, r, pick.accent);
        Words(list, r, pick.action, r.height * 0.46f, kInk, frame);
    };
    switch (pick.design) {
        case AdDesign::Scene: {
            // A creative without a picture leaves the backdrop from PaintCard visible.
            if (pick.picture) Picture(list, *pick.picture, {0, 0, fw, fh}, zoom, pan);
            // The line about the picture, on a dark band along the foot.
            const Rect band{0, fh * 0.8f, fw, fh * 0.2f};
            Solid(list, band, {0, 0, 0, 0.62f});
            Words(list, {fw * 0.06f, band.y, fw * 0.88f, band.height}, pick.line, unit * 0.055f, kCream,
                  frame);
            break;
        }
        case AdDesign::Poster: {
            // The card's colour, darker toward the foot, with the picture framed in the middle.
            Solid(list, {0, 0, fw, fh}, Shade(pick.accent, 0.22f));
            Solid(list, {0, fh * 0.5f, fw, fh * 0.5f}, {0, 0, 0, 0.35f});
            // Under the marks along the top: the headline, the framed picture, the line.
            const float frameH = fh * 0.42f, frameW = std::min(fw * 0.8f, frameH * 16 / 9);
            // In a 1280 by 720 window the frame is 537.6 by 302.4, a 16 by 9 shape. In a 720 by
            // 1280 one the width is capped at 576 while the height stays 537.6, so Picture crops
            // more from the sides.
            const Rect window{(fw - frameW) / 2, fh * 0.26f, frameW, frameH};
            const float edge = std::max(3.f, unit * 0.012f);
            // Painted before the picture and slightly larger, so that only a border of it remains
            // visible.
            Solid(list, {window.x - edge, window.y - edge, window.width + 2 * edge, window.height + 2 * edge},
                  pick.accent);
            if (pick.picture) Picture(list, *pick.picture, window, zoom, pan);
            Words(list, {fw * 0.1f, fh * 0.13f, fw * 0.8f, fh * 0.11f}, pick.headline, unit * 0.09f,
                  pick.accent, frame);
            Words(list, {fw * 0.08f, fh * 0.7f, fw * 0.84f, fh * 0.12f}, pick.line, unit * 0.046f, kCream,
                  frame);
            action({fw / 2 - unit * 0.24f, fh * 0.84f, unit * 0.48f, fh * 0.1f});
            break;
        }
        case AdDesign::Split: {
            // The picture on the left, a panel of the card's colour on the right with a stripe between.
            const float cut = fw * 0.58f;
            if (pick.picture) Picture(list, *pick.picture, {0, 0, cut, fh}, zoom, pan);
            Solid(list, {cut, 0, fw - cut, fh}, Shade(pick.accent, 0.18f));
            Solid(list, {cut, 0, std::max(3.f, unit * 0.01f), fh}, pick.accent);
            // The text column leaves 8 percent of the panel free on either side.
            const float left = cut + (fw - cut) * 0.08f, width = (fw - cut) * 0.84f;
            Words(list, {left, fh * 0.16f, width, fh * 0.22f}, pick.headline, unit * 0.085f, pick.accent,
                  frame);
            Solid(list, {left + width * 0.3f, fh * 0.4f, width * 0.4f, std::max(2.f, unit * 0.004f)},
                  Shade(pick.accent, 0.8f));
            Words(list, {left, fh * 0.44f, width, fh * 0.28f}, pick.line, unit * 0.047f, kCream, frame);
            action({left + width * 0.1f, fh * 0.76f, width * 0.8f, fh * 0.1f});
            break;
        }
    }
}

void AdvertScreen::PaintCard(GuiDrawList& list, int w, int h, long frame) const {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float t = shownFor();
    const bool video = card_ == Card::RewardedVideo;
    // An opaque backdrop hides the game, even when there is no creative to paint.
    Solid(list, {0, 0, fw, fh}, {0.04f, 0.05f, 0.04f, 1});
    const float unit = std::min(fw, fh);
    const AdCreative* pick = creative();
    if (pick) PaintDesign(list, *pick, fw, fh, frame);

    // The "AD" mark every advert carries.
    const Rect mark{unit * 0.04f, unit * 0.04f, unit * 0.09f, unit * 0.055f};
    Solid(list, mark, kGold);
    Words(list, mark, Text(Txt::kAdMark), unit * 0.036f, kInk, frame);

    const Rect close = CloseRect(w, h);
    Solid(list, close, {0, 0, 0, 0.6f});
    if (closable()) {
        // Insets the cross by 30 percent of the button on every side.
        const float in = close.width * 0.3f;
        const Vec2 a{close.x + in, close.y + in}, b{close.x + close.width - in, close.y + close.height - in};
        Bar(list, a, b, close.width * 0.09f, kCream);
        Bar(list, {b.x, a.y}, {a.x, b.y}, close.width * 0.09f, kCream);
    } else {
        // Only an interstitial gets here, as a rewarded video can be closed at any time. Rounding
        // up shows 3 with 2.3 seconds left, and the floor of 1 keeps 0 from appearing.
        const int left = static_cast<int>(std::ceil(kCloseAfter - t));
        Words(list, close, std::to_string(std::max(1, left)), close.height * 0.55f, kCream, frame);
    }

    if (!video) return;
    // The video's own marks: a reticle sweeping the picture, the countdown and the progress bar.
    const float progress = std::min(1.f, t / kVideoSeconds);
    // The aim crosses from 30 to 70 percent of the width as the video runs, swaying between 34 and
    // 50 percent of the height.
    const Vec2 aim{fw * (0.3f + 0.4f * progress), fh * (0.42f + 0.08f * std::sin(t * 2.1f))};
    const float r = unit * 0.07f, thick = std::max(2.f, unit * 0.005f);
    // Once the video is watched the reticle turns fully transparent; its bars are still submitted.
    const Vec4 reticle{1, 1, 1, watched_ ? 0.f : 0.8f};
    // Four bars start 0.4 r from the aim point and end at 1.6 r, which leaves the centre open.
    Bar(list, {aim.x - r * 1.6f, aim.y}, {aim.x - r * 0.4f, aim.y}, thick, reticle);
    Bar(list, {aim.x + r * 0.4f, aim.y}, {aim.x + r * 1.6f, aim.y}, thick, reticle);
    Bar(list, {aim.x, aim.y - r * 1.6f}, {aim.x, aim.y - r * 0.4f}, thick, reticle);
    Bar(list, {aim.x, aim.y + r * 0.4f}, {aim.x, aim.y + r * 1.6f}, thick, reticle);
    const Rect count{mark.x + mark.width + unit * 0.02f, mark.y - unit * 0.01f, unit * 0.6f,
                     mark.height + unit * 0.02f};
    if (!watched_) {
        const int left = std::max(1, static_cast<int>(std::ceil(kVideoSeconds - t)));
        Words(list, count, Text(Txt::kRewardIn, {{"seconds", Number(left)}}), unit * 0.045f, kCream, frame,
              TextAnchor::MiddleLeft);
    }
    const float barH = std::max(4.f, fh * 0.012f);
    Solid(list, {0, fh - barH, fw, barH}, {1, 1, 1, 0.25f});
    // Progress is capped at 1, so the bar stays full while the finished card remains open.
    Solid(list, {0, fh - barH, fw * progress, barH}, kGold);
    // BeginFrame sets watched_ as it queues the reward, so the panel replaces the countdown from
    // that moment on.
    if (watched_) {
        const Rect panel{fw * 0.25f, fh * 0.36f, fw * 0.5f, fh * 0.2f};
        Solid(list, panel, {0, 0, 0, 0.7f});
        Words(list, {panel.x, panel.y, panel.width, panel.height * 0.62f}, Text(Txt::kRewardEarned),
              unit * 0.08f, kGold, frame);
        Words(list, {panel.x, panel.y + panel.height * 0.55f, panel.width, panel.height * 0.4f},
              Text(Txt::kCloseTheVideo), unit * 0.04f, kCream, frame);
    }
}

}  // namespace rl
