/*
 * Paints the menus' buttons, icons, panels, maps and dialogs in code and hands them out as
 * textures or as styles with a texture for each state. Each picture function builds a key from
 * what changes its look and passes it to Cached with a painter, which runs only when that key has
 * no picture yet. Shapes are signed distances, negative inside: min joins two shapes, max keeps
 * their overlap, and adding or subtracting a number shrinks or grows one. Layers go on from back
 * to front, usually shadow, dark rim, face, then details. The textures are shared, so a caller
 * that wants to draw on one has to copy it first.
 */
#include "content/menus/menu_art.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/kit/paint.h"
#include "platform/text/text.h"

namespace rl::content {

using namespace paint;

namespace {

// Wide enough to hold the whole corner: the outer edge starts 4 in and bends over 18, ending at
// 22, and the inner face starts 9 in and bends over 14, ending at 23. A smaller margin would let
// the bend be stretched.
constexpr int kFrameMargin = 28;  // the corner radius and the frame, in picture pixels

// Pictures are painted once per process and language and shared by every scene that shows them: a
// picture with words is painted again in another language.
TexturePtr Cached(const std::string& key, const std::function<TexturePtr()>& make) {
    // Lives as long as the process and keeps its textures alive, so each further language adds its
    // own set.
    static std::map<std::string, TexturePtr> cache;
    const std::string named = std::string(CatalogueOf(CurrentLanguage()).code) + " " + key;
    // The reference is held while `make` runs, and `make` may come back here for another picture,
    // as NoCashPicture does for its panel. That works because a std::map keeps references to its
    // entries valid when others are inserted.
    auto& slot = cache[named];
    // A null result is not remembered as done: the next call with this key tries again.
    if (!slot) slot = Shelved("menu " + named, make);
    return slot;
}

struct Palette {
    Color top, bottom, rim;
};

// Gives a tint's gradient from top to bottom and the light line round its edge. Callers scale top
// and bottom for the hover and pressed states.
Palette PaletteOf(Tint tint) {
    switch (tint) {
        case Tint::Green:
            return {Color::Rgb(120, 176, 62), Color::Rgb(52, 102, 30), Color::Rgb(196, 232, 140)};
        case Tint::Gold:
            return {Color::Rgb(246, 196, 70), Color::Rgb(190, 112, 20), Color::Rgb(255, 236, 160)};
        case Tint::Slate:
            return {Color::Rgb(92, 104, 112), Color::Rgb(40, 46, 52), Color::Rgb(170, 182, 190)};
        case Tint::Red:
            return {Color::Rgb(214, 78, 52), Color::Rgb(132, 30, 22), Color::Rgb(255, 170, 140)};
        case Tint::Blue:
            return {Color::Rgb(78, 148, 206), Color::Rgb(28, 72, 128), Color::Rgb(170, 214, 250)};
    }
    // Reached only by a value outside the five cases above.
    return {};
}

const Color kInk = Color::Rgb(20, 16, 10, 230);
const Color kCream = Color::Rgb(250, 244, 226);

// The body of every button: a drop shadow, a dark rim, a glossy gradient and a top highlight.
void PaintButtonBody(Texture& t, Palette p, float brightness, float pressedShift) {
    const float w = static_cast<float>(t.width()), h = static_cast<float>(t.height());
    // Follows the height up to a limit: 70 high gives 22.4, while 84 would give 26.9 and is held
    // at 26.
    const float radius = std::min(h * 0.32f, 26.f);
    // Leaves 2 pixels above and 6 below, room for the shadow that falls 4 lower. At 70 high the
    // body ends at 64 and its shadow at 68; a press moves both down by 2, still within the
    // picture.
    const Rect outer{3, 2 + pressedShift, w - 6, h - 8};
    Shadow(
        t,
        [&](Vec2 q) {
            return Box(q, {outer.x, outer.y + 4, outer.width, outer.height}, radius);
        },
        Color{0, 0, 0, 0.55f}, 6);
    Fill(
        t, [&](Vec2 q) { return Box(q, outer, radius); }, kInk);
    // Three pixels in on each side, with the corner radius 3 smaller too, so the dark rim keeps an
    // even width round the bends.
    const Rect inner{outer.x + 3, outer.y + 3, outer.width - 6, outer.height - 6};
    Fill(
        t, [&](Vec2 q) { return Box(q, inner, radius - 3); },
        Vertical(inner, Scale(p.top, brightness), Scale(p.bottom, brightness)));
    // Covers the upper 42 % of the face and fades from 34 % white to 4 %, so its lower edge hardly
    // shows.
    const Rect gloss{inner.x + 6, inner.y + 3, inner.width - 12, inner.height * 0.42f};
    Fill(
        t, [&](Vec2 q) { return Box(q, gloss, radius - 6); },
        Vertical(gloss, Color{1, 1, 1, 0.34f}, Color{1, 1, 1, 0.04f}));
    Fill(
        t, [&](Vec2 q) { return std::abs(Box(q, inner, radius - 3)) - 0.8f; },
        Color{p.rim.r, p.rim.g, p.rim.b, 0.7f});
}

// Paints one state of a button: 0 is normal, 1 hover, 2 pressed. Hover brightens the face; a press
// darkens it and moves the body and its caption down together by 2 pixels.
TexturePtr ButtonPicture(Tint tint, int w, int h, std::string_view caption, float px, int state) {
    const std::string key = "button " + std::to_string(static_cast<int>(tint)) + " " + std::to_string(w) +
                            "x" + std::to_string(h) + " " + std::string(caption) + " " +
                            std::to_string(state);
    return Cached(key, [&] {
        auto t = NewTexture(w, h, key);
        const float brightness = state == 1 ? 1.15f : state == 2 ? 0.82f : 1.f;
        const float shift = state == 2 ? 2.f : 0.f;
        PaintButtonBody(*t, PaletteOf(tint), brightness, shift);
        if (!caption.empty()) {
            // A size of zero or less means 42 % of the height, 29.4 for a button 70 high.
            const float size = px > 0 ? px : static_cast<float>(h) * 0.42f;
            // The body sits a little above the picture's middle because of the shadow below it. At
            // 70 high its middle is at 33, and 0.47 of the height gives 32.9. The width of 86 %
            // keeps the words off the round ends.
            Text(*t, caption, {static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.47f + shift}, size,
                 kCream, Color{0.08f, 0.06f, 0.03f, 0.85f}, 2.5f, static_cast<float>(w) * 0.86f);
        }
        return t;
    });
}

// Icons drawn in a unit box (0..1) scaled into `area`.
void PaintIcon(Texture& t, std::string_view icon, Rect area, Color c) {
    // P places points by both sides of the area, but radii and thicknesses follow its width alone,
    // so the area should be square or the parts of an icon no longer meet. A name that matches no
    // branch paints nothing.
    auto P = [&](float u, float v) { return Vec2(area.x + u * area.width, area.y + v * area.height); };
    const float s = area.width;
    if (icon == "settings") {
        const Vec2 centre = P(0.5f, 0.5f);
        Fill(
            t,
            [&](Vec2 q) {
                const Vec2 d = q - centre;
                const float a = std::atan2(d.y, d.x);
                // Eight waves round the circle make eight teeth. The clamp below cuts the waves
                // flat: a crest of 1 gives 1.6, held at 1, for a tip at 0.39 of the width, and a
                // trough of 0 gives a gap at 0.30.
                const float teeth = 0.5f + 0.5f * std::cos(a * 8);
                const float r = s * (0.30f + 0.09f * std::clamp(teeth * 2.2f - 0.6f, 0.f, 1.f));
                // The negated inner circle cuts the hub's hole out of the wheel.
                return std::max(glm::length(d) - r, -(glm::length(d) - s * 0.13f));
            },
            c);
    } else if (icon == "rate") {
        std::array<Vec2, 10> star;
        for (int i = 0; i < 10; ++i) {
            // Starts straight up, since y grows downwards, and goes round in tenths of a turn.
            // Even points lie on the outer radius and odd ones on the inner, which gives five
            // tips.
            const float a = -1.5707963f + static_cast<float>(i) * 0.6283185f;
            const float r = (i % 2 == 0 ? 0.44f : 0.19f);
            // The centre lies at 0.53 because a star reaches further up than down: its top is at
            // 0.09 and its lower tips near 0.89, which leaves about the same margin at both ends.
            star[static_cast<size_t>(i)] = P(0.5f + std::cos(a) * r, 0.53f + std::sin(a) * r);
        }
        Fill(
            t, [&](Vec2 q) { return Polygon(q, star); }, c);
    } else if (icon == "more") {
        for (int i = 0; i < 4; ++i) {
            // The remainder picks the column and the quotient the row. Tiles start at 0.22 and
            // 0.54 and are 0.24 wide, which leaves a gap of 0.08 and equal margins of 0.22.
            const float u = 0.22f + 0.32f * static_cast<float>(i % 2),
                        v = 0.22f + 0.32f * static_cast<float>(i / 2);
            const Rect r{P(u, v).x, P(u, v).y, s * 0.24f, s * 0.24f};
            Fill(
                t, [&](Vec2 q) { return Box(q, r, s * 0.05f); }, c);
        }
    } else if (icon == "journal") {
        // An open book: two pages with a spine between them.
        const Rect left{P(0.16f, 0.26f).x, P(0.16f, 0.26f).y, s * 0.32f, s * 0.48f};
        // The left page ends at 0.48 and this one starts at 0.52; the background showing through
        // the gap is the spine.
        const Rect right{P(0.52f, 0.26f).x, P(0.52f, 0.26f).y, s * 0.32f, s * 0.48f};
        Fill(
            t, [&](Vec2 q) { return std::min(Box(q, left, s * 0.04f), Box(q, right, s * 0.04f)); }, c);
    } else if (icon == "share") {
        // Three linked dots, the sign every phone uses for sharing.
        const Vec2 from = P(0.28f, 0.5f), up = P(0.7f, 0.26f), down = P(0.7f, 0.74f);
        Fill(
            t,
            [&](Vec2 q) {
                // Lines and dots are joined into one distance and filled once, so their soft edges
                // do not blend twice where they overlap.
                float d = std::min(Segment(q, from, up, s * 0.04f), Segment(q, from, down, s * 0.04f));
                d = std::min(d, Circle(q, from, s * 0.13f));
                return std::min(d, std::min(Circle(q, up, s * 0.13f), Circle(q, down, s * 0.13f)));
            },
            c);
    } else if (icon == "close") {
        Fill(
            t,
            [&](Vec2 q) {
                return std::min(Segment(q, P(0.28f, 0.28f), P(0.72f, 0.72f), s * 0.07f),
                                Segment(q, P(0.72f, 0.28f), P(0.28f, 0.72f), s * 0.07f));
            },
            c);
    } else if (icon == "lock") {
        // The shackle is a full ring. The body painted next starts just below the ring's centre
        // and hides its lower half, so only the arch shows.
        Fill(
            t, [&](Vec2 q) { return Ring(q, P(0.5f, 0.42f), s * 0.17f, s * 0.055f); }, c);
        const Rect body{P(0.24f, 0.44f).x, P(0.24f, 0.44f).y, s * 0.52f, s * 0.38f};
        Fill(
            t,
            [&](Vec2 q) { return std::max(Box(q, body, s * 0.06f), -Circle(q, P(0.5f, 0.6f), s * 0.05f)); },
            c);
    } else if (icon == "rifle") {
        Fill(
            t,
            [&](Vec2 q) {
                float d = Segment(q, P(0.08f, 0.52f), P(0.92f, 0.46f), s * 0.035f);        // barrel
                d = std::min(d, Segment(q, P(0.30f, 0.36f), P(0.60f, 0.35f), s * 0.05f));  // scope
                const std::array<Vec2, 5> stock{P(0.06f, 0.50f), P(0.36f, 0.50f), P(0.34f, 0.60f),
                                                P(0.16f, 0.72f), P(0.05f, 0.68f)};
                return std::min(d, Polygon(q, stock));
            },
            c);
    } else if (icon == "crosshair") {
        Fill(
            t,
            [&](Vec2 q) {
                // The arms run from 0.08 to 0.34 and so cross the ring, whose line is at 0.2, then
                // stop short of the middle to leave clear space round the dot.
                float d = Ring(q, P(0.5f, 0.5f), s * 0.3f, s * 0.04f);
                d = std::min(d, Segment(q, P(0.5f, 0.08f), P(0.5f, 0.34f), s * 0.035f));
                d = std::min(d, Segment(q, P(0.5f, 0.66f), P(0.5f, 0.92f), s * 0.035f));
                d = std::min(d, Segment(q, P(0.08f, 0.5f), P(0.34f, 0.5f), s * 0.035f));
                d = std::min(d, Segment(q, P(0.66f, 0.5f), P(0.92f, 0.5f), s * 0.035f));
                return std::min(d, Circle(q, P(0.5f, 0.5f), s * 0.04f));
            },
            c);
    } else if (icon == "coin") {
        // The coin has its own colours and ignores `c`. The face sits slightly higher than the
        // dark disc under it, leaving 0.08 of rim below but only 0.04 above, which gives the coin
        // its thickness.
        Fill(
            t, [&](Vec2 q) { return Circle(q, P(0.5f, 0.5f), s * 0.42f); }, Color::Rgb(150, 96, 14));
        Fill(
            t, [&](Vec2 q) { return Circle(q, P(0.5f, 0.48f), s * 0.36f); },
            Vertical(area, Color::Rgb(255, 226, 110), Color::Rgb(214, 150, 30)));
        Fill(
            t, [&](Vec2 q) { return Ring(q, P(0.5f, 0.48f), s * 0.27f, s * 0.025f); },
            Color::Rgb(170, 110, 20));
    }
}

}  // namespace

// Uses one text colour in all three states, so only a background can show hover or press. Wrapping
// starts on; callers with single-line text switch it off.
GuiStyle TextStyle(float size, Color color, TextAnchor anchor, bool bold) {
    GuiStyle s;
    s.fontSize = size;
    s.fontStyle = bold ? FontStyle::Bold : FontStyle::Normal;
    s.alignment = anchor;
    s.normal.textColor = s.hover.textColor = s.active.textColor = color;
    s.wordWrap = true;
    return s;
}

// The caption is painted into the three pictures, while the font size set here, 0.4 of the height,
// is for words written over them. A button takes one or the other: an empty caption leaves the
// face blank for text that changes. `captionPx` affects only the painted words.
GuiStyle ButtonStyle(Tint tint, int w, int h, std::string_view caption, float captionPx) {
    GuiStyle s = TextStyle(static_cast<float>(h) * 0.4f, kCream);
    // Words written over the button keep off its rounded ends.
    s.padding.left = s.padding.right = static_cast<float>(h) * 0.1f;
    s.normal.background = ButtonPicture(tint, w, h, caption, captionPx, 0);
    s.hover.background = ButtonPicture(tint, w, h, caption, captionPx, 1);
    s.active.background = ButtonPicture(tint, w, h, caption, captionPx, 2);
    return s;
}

GuiStyle IconStyle(std::string_view icon, Tint tint, int size) {
    GuiStyle s;
    for (int state = 0; state < 3; ++state) {
        const std::string key = "icon " + std::string(icon) + " " + std::to_string(static_cast<int>(tint)) +
                                " " + std::to_string(size) + " " + std::to_string(state);
        // The painter borrows the loop's locals by reference, so it has to run before this call
        // returns and must not be kept for later.
        TexturePtr t = Cached(key, [&] {
            auto pic = NewTexture(size, size, key);
            const Palette p = PaletteOf(tint);
            const float k = state == 1 ? 1.15f : state == 2 ? 0.82f : 1.f;
            // The disc's radius is a share of the size but its rim is a fixed 3 pixels: at 74 the
            // dark disc is 33.3 and the face 30.3.
            const float sz = static_cast<float>(size);
            const Vec2 c(sz * 0.5f, sz * 0.5f);
            Shadow(
                *pic, [&](Vec2 q) { return Circle(q, c + Vec2(0, 3), sz * 0.44f); }, Color{0, 0, 0, 0.5f}, 5);
            Fill(
                *pic, [&](Vec2 q) { return Circle(q, c, sz * 0.45f); }, kInk);
            const Rect r{0, 0, sz, sz};
            Fill(
                *pic, [&](Vec2 q) { return Circle(q, c, sz * 0.45f - 3); },
                Vertical(r, Scale(p.top, k), Scale(p.bottom, k)));
            Fill(
                *pic, [&](Vec2 q) { return Ring(q, c, sz * 0.45f - 3, 0.8f); },
                Color{p.rim.r, p.rim.g, p.rim.b, 0.7f});
            // The icon takes the middle 60 % of the picture, which keeps its strokes on the face.
            PaintIcon(*pic, icon, {sz * 0.2f, sz * 0.2f, sz * 0.6f, sz * 0.6f}, kCream);
            return pic;
        });
        (state == 0 ? s.normal : state == 1 ? s.hover : s.active).background = t;
    }
    return s;
}

GuiStyle ArrowStyle(bool right) {
    GuiStyle s;
    for (int state = 0; state < 3; ++state) {
        const std::string key = std::string("arrow ") + (right ? "right " : "left ") + std::to_string(state);
        TexturePtr t = Cached(key, [&] {
            auto pic = NewTexture(53, 71, key);
            const float k = state == 1 ? 1.2f : state == 2 ? 0.8f : 1.f;
            // Points are written for the right arrow and mirrored across the width of 53 for the
            // left: the tip at 48 goes to 5, the base at 8 to 45.
            auto tip = [&](float u, float v) { return Vec2(right ? u : 53 - u, v); };
            const std::array<Vec2, 3> tri{tip(8, 6), tip(48, 35.5f), tip(8, 65)};
            Shadow(
                *pic, [&](Vec2 q) { return Polygon(q, tri) - 2; }, Color{0, 0, 0, 0.6f}, 5);
            // Taking 1.5 off grows the triangle by that much on all sides and rounds its corners,
            // so the gold one painted next has a dark border.
            Fill(
                *pic, [&](Vec2 q) { return Polygon(q, tri) - 1.5f; }, kInk);
            const std::array<Vec2, 3> in{tip(12, 13), tip(41, 35.5f), tip(12, 58)};
            const Palette p = PaletteOf(Tint::Gold);
            Fill(
                *pic, [&](Vec2 q) { return Polygon(q, in); },
                Vertical({0, 0, 53, 71}, Scale(p.top, k), Scale(p.bottom, k)));
            return pic;
        });
        (state == 0 ? s.normal : state == 1 ? s.hover : s.active).background = t;
    }
    return s;
}

// Three discs on one centre, with radii 50, 47 and 39, leave a dark edge of 3 and a gold band of 8
// round a green face. Only the green changes brightness with the state, and the level's number is
// part of the picture, so each level has three textures of its own.
GuiStyle LevelStyle(int level) {
    GuiStyle s = TextStyle(46, kCream);
    for (int state = 0; state < 3; ++state) {
        const std::string key = "level " + std::to_string(level) + " " + std::to_string(state);
        TexturePtr t = Cached(key, [&] {
            auto pic = NewTexture(112, 112, key);
            const float k = state == 1 ? 1.15f : state == 2 ? 0.82f : 1.f;
            const Vec2 c(56, 54);
            Shadow(
                *pic, [&](Vec2 q) { return Circle(q, c + Vec2(0, 5), 48); }, Color{0, 0, 0, 0.6f}, 7);
            Fill(
                *pic, [&](Vec2 q) { return Circle(q, c, 50); }, kInk);
            const Palette gold = PaletteOf(Tint::Gold), green = PaletteOf(Tint::Green);
            Fill(
                *pic, [&](Vec2 q) { return Circle(q, c, 47); },
                Vertical({0, 0, 112, 112}, gold.top, gold.bottom));
            Fill(
                *pic, [&](Vec2 q) { return Circle(q, c, 39); },
                Vertical({0, 0, 112, 112}, Scale(green.top, k), Scale(green.bottom, k)));
            Fill(
                *pic,
                [&](Vec2 q) {
                    // The corner radius is half the height of 26, so the highlight is a pill with
                    // fully round ends.
                    return Box(q, {30, 22, 52, 26}, 13);
                },
                Color{1, 1, 1, 0.18f});
            Text(*pic, std::to_string(level), {56, 54}, 50, kCream, Color{0.05f, 0.1f, 0.02f, 0.9f}, 3);
            return pic;
        });
        (state == 0 ? s.normal : state == 1 ? s.hover : s.active).background = t;
    }
    return s;
}

// The three states share one picture, so a locked level does not react to the pointer. The discs
// have the same centre and radii as in LevelStyle, so locked and open levels line up in a grid.
GuiStyle LockedLevelStyle() {
    GuiStyle s;
    s.normal.background = s.hover.background = s.active.background = Cached("level locked", [] {
        auto pic = NewTexture(112, 112, "level locked");
        const Vec2 c(56, 54);
        Shadow(
            *pic, [&](Vec2 q) { return Circle(q, c + Vec2(0, 5), 48); }, Color{0, 0, 0, 0.6f}, 7);
        Fill(
            *pic, [&](Vec2 q) { return Circle(q, c, 50); }, kInk);
        Fill(
            *pic, [&](Vec2 q) { return Circle(q, c, 47); },
            Vertical({0, 0, 112, 112}, Color::Rgb(120, 120, 116), Color::Rgb(62, 62, 60)));
        Fill(
            *pic, [&](Vec2 q) { return Circle(q, c, 39); },
            Vertical({0, 0, 112, 112}, Color::Rgb(70, 72, 72), Color::Rgb(36, 38, 38)));
        PaintIcon(*pic, "lock", {22, 18, 68, 68}, Color::Rgb(214, 206, 186));
        return pic;
    });
    return s;
}

// Whether it is framed is part of the key because the margins are stored on the shared texture:
// otherwise an unframed panel of the same size would get them too, or a framed one would miss
// them, depending on which was asked for first.
TexturePtr PanelPicture(int w, int h, bool framed) {
    const std::string key =
        (framed ? "framed panel " : "panel ") + std::to_string(w) + "x" + std::to_string(h);
    return Cached(key, [&] {
        auto t = NewTexture(w, h, key);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        const Rect outer{4, 4, fw - 8, fh - 8};
        Shadow(
            *t, [&](Vec2 q) { return Box(q, outer, 18); }, Color{0, 0, 0, 0.6f}, 8);
        Fill(
            *t, [&](Vec2 q) { return Box(q, outer, 18); }, Color::Rgb(150, 116, 60));
        const Rect inner{outer.x + 5, outer.y + 5, outer.width - 10, outer.height - 10};
        Fill(
            *t, [&](Vec2 q) { return Box(q, inner, 14); },
            [&](Vec2 q) {
                // The noise changes 7.5 times faster down than across, so it shows as streaks
                // along the panel. It shifts the gradient's position slightly and does not paint a
                // colour of its own.
                const float grain = Fbm({q.x * 0.02f, q.y * 0.15f}, 3, 7) * 0.08f;
                return Mix(Color::Rgb(34, 40, 30, 242), Color::Rgb(18, 22, 16, 242),
                           (q.y - inner.y) / inner.height + grain);
            });
        Fill(
            *t, [&](Vec2 q) { return std::abs(Box(q, inner, 14) + 4) - 0.7f; },
            Color::Rgb(200, 170, 100, 120));
        // The rounded frame as margins: the panel then fills its rectangle at any screen shape.
        if (framed)
            t->slice = {
                .left = kFrameMargin, .right = kFrameMargin, .top = kFrameMargin, .bottom = kFrameMargin};
        return t;
    });
}

TexturePtr StripPicture(int w, int h) {
    const std::string key = "strip " + std::to_string(w) + "x" + std::to_string(h);
    return Cached(key, [&] {
        auto t = NewTexture(w, h, key);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h);
        // Runs round the ribbon clockwise, with a notch of 0.35 of the height cut into each end. A
        // strip 40 high has its band from 6 to 34 and notches 14 deep.
        const std::array<Vec2, 6> ribbon{
            Vec2(0, fh * 0.15f),  Vec2(fw, fh * 0.15f), Vec2(fw - fh * 0.35f, fh * 0.5f),
            Vec2(fw, fh * 0.85f), Vec2(0, fh * 0.85f),  Vec2(fh * 0.35f, fh * 0.5f)};
        Shadow(
            *t, [&](Vec2 q) { return Polygon(q, ribbon); }, Color{0, 0, 0, 0.5f}, 5);
        Fill(
            *t, [&](Vec2 q) { return Polygon(q, ribbon); },
            Vertical({0, 0, fw, fh}, Color::Rgb(168, 48, 30), Color::Rgb(104, 22, 14)));
        Fill(
            *t, [&](Vec2 q) { return std::abs(Polygon(q, ribbon) + 4) - 0.8f; },
            Color::Rgb(255, 210, 150, 150));
        return t;
    });
}

TexturePtr CashPanelPicture() {
    return Cached("cash panel", [] {
        auto t = NewTexture(282, 70, "cash panel");
        // The radius of 27 is half the height, which makes a pill; the inner face is 48 high with
        // radius 24, so it stays one.
        const Rect r{4, 8, 274, 54};
        Shadow(
            *t, [&](Vec2 q) { return Box(q, r, 27); }, Color{0, 0, 0, 0.55f}, 6);
        Fill(
            *t, [&](Vec2 q) { return Box(q, r, 27); }, kInk);
        Fill(
            *t,
            [&](Vec2 q) {
                return Box(q, {r.x + 3, r.y + 3, r.width - 6, r.height - 6}, 24);
            },
            Vertical(r, Color::Rgb(60, 52, 36, 240), Color::Rgb(24, 20, 14, 240)));
        return t;
    });
}

TexturePtr CashIconPicture() {
    return Cached("cash icon", [] {
        auto t = NewTexture(220, 103, "cash icon");
        for (int i = 0; i < 3; ++i) {
            // Each coin goes 6 to the right of and 10 below the one before and covers part of it.
            // The last ends at x 76 and y 84, so the right side of the picture holds no coin.
            const float y = 30 + static_cast<float>(i) * 10;
            PaintIcon(*t, "coin", {6 + static_cast<float>(i) * 6, y - 24, 58, 58}, kCream);
        }
        return t;
    });
}

// Balance, gain and spending have a colour each and are all right-aligned, so digits line up at
// the right edge whatever their number. Wrapping is off in each, since a figure has to stay on one
// line.
CashPill CashPillArt() {
    CashPill pill;
    pill.panel = CashPanelPicture();
    pill.icon = CashIconPicture();
    pill.figurestyle = TextStyle(30, Color::Rgb(255, 210, 110), TextAnchor::MiddleRight);
    pill.figurestyle.wordWrap = false;
    pill.gainstyle = TextStyle(26, Color::Rgb(140, 232, 110), TextAnchor::MiddleRight);
    pill.gainstyle.wordWrap = false;
    pill.spendstyle = TextStyle(26, Color::Rgb(255, 130, 100), TextAnchor::MiddleRight);
    pill.spendstyle.wordWrap = false;
    return pill;
}

TexturePtr LogoPicture() {
    return Cached("logo", [] {
        auto t = NewTexture(542, 300, "logo");
        const Vec2 c(271, 150);
        // A scope ring framing a mountain ridge at dusk.
        Shadow(
            *t, [&](Vec2 q) { return Circle(q, c + Vec2(0, 6), 128); }, Color{0, 0, 0, 0.45f}, 12);
        Fill(
            *t, [&](Vec2 q) { return Circle(q, c, 124); },
            [&](Vec2 q) {
                // Orange low down turns violet at the top of the disc, y 26. Below y 226 the value
                // drops under zero, but the near ridge, whose line is never lower than y 212,
                // covers that part.
                return Mix(Color::Rgb(246, 152, 70), Color::Rgb(56, 44, 90), 1 - (q.y - 26) / 200);
            });
        Fill(
            *t,
            [&](Vec2 q) {
                // The skyline is two sine waves about y 140, between y 88 and 192. `ridge - q.y`
                // is negative below it, and max with the circle keeps the land inside the ring.
                const float ridge =
                    150 + 34 * std::sin((q.x - 150) * 0.035f) + 18 * std::sin(q.x * 0.11f) - 10;
                return std::max(Circle(q, c, 124), ridge - q.y);
            },
            Color::Rgb(30, 40, 36));
        Fill(
            *t,
            [&](Vec2 q) {
                const float ridge = 196 + 16 * std::sin(q.x * 0.05f + 1.3f);
                return std::max(Circle(q, c, 124), ridge - q.y);
            },
            Color::Rgb(16, 22, 20));
        // The wider dark ring goes first, so the brass one painted over it keeps a dark line on
        // both sides.
        Fill(
            *t, [&](Vec2 q) { return Ring(q, c, 124, 7); }, Color::Rgb(26, 24, 22));
        Fill(
            *t, [&](Vec2 q) { return Ring(q, c, 124, 3); }, Color::Rgb(196, 160, 96));
        Fill(
            *t,
            [&](Vec2 q) {
                // The arms run from 30 to 118 out from the centre: the middle stays open and their
                // ends stop just inside the ring at 124.
                float d = Segment(q, {c.x - 118, c.y}, {c.x - 30, c.y}, 2);
                d = std::min(d, Segment(q, {c.x + 30, c.y}, {c.x + 118, c.y}, 2));
                d = std::min(d, Segment(q, {c.x, c.y - 118}, {c.x, c.y - 30}, 2));
                return std::min(d, Segment(q, {c.x, c.y + 30}, {c.x, c.y + 118}, 2));
            },
            Color::Rgb(20, 16, 12, 220));
        // The name across the ring, with a thin tagline under it.
        Text(*t, "RIDGELINE", {271, 146}, 80, Color::Rgb(250, 236, 200), Color::Rgb(30, 20, 10, 240), 5);
        // Plain Text paints, from the paint namespace; rl::Text fetches the phrase in the current
        // language. The prefix is needed to tell them apart, here and in the pictures below.
        Text(*t, rl::Text(Txt::kLogoLine), {271, 222}, 28, Color::Rgb(236, 196, 120),
             Color::Rgb(20, 14, 8, 230), 3, 500);
        return t;
    });
}

TexturePtr ShowcaseFrame() {
    return Cached("showcase frame", [] {
        auto t = NewTexture(512, 384, "showcase frame");
        // A distance of -1 everywhere counts as inside, so the fill covers the whole picture and
        // the colour function alone decides what is seen.
        Fill(
            *t, [](Vec2) { return -1.f; },
            [](Vec2 q) {
                const Vec2 d((q.x - 256) / 256, (q.y - 192) / 192);
                // Clear up to 0.7 of the way out, then darker. The middle of a side, at 1, gets an
                // opacity of 0.48; a corner, at 1.41, would get 1.14 and is held at 0.85.
                const float v = std::clamp(glm::length(d) - 0.7f, 0.f, 1.f);
                return Color{0.02f, 0.02f, 0.03f, std::min(0.85f, v * 1.6f)};
            });
        Fill(
            *t,
            [](Vec2 q) {
                return Box(q, {0, 0, 512, 44});
            },
            Vertical({0, 0, 512, 44}, Color{0, 0, 0, 0.75f}, Color{0, 0, 0, 0}));
        // The last 60 rows, from 324 to 384, darken downwards, the reverse of the bar at the top.
        Fill(
            *t,
            [](Vec2 q) {
                return Box(q, {0, 324, 512, 60});
            },
            Vertical({0, 324, 512, 60}, Color{0, 0, 0, 0}, Color{0, 0, 0, 0.8f}));
        return t;
    });
}

TexturePtr LoadingPicture() {
    return Cached("loading", [] {
        auto t = NewTexture(512, 384, "loading");
        Fill(
            *t, [](Vec2) { return -1.f; },
            Vertical({0, 0, 512, 384}, Color::Rgb(26, 30, 24), Color::Rgb(8, 10, 8)));
        // The box of 120 starts at 196, so it is centred on x 256, the same as the words below.
        PaintIcon(*t, "crosshair", {196, 112, 120, 120}, Color::Rgb(200, 170, 100));
        Text(*t, rl::Text(Txt::kLoading), {256, 270}, 30, kCream, Color{0, 0, 0, 0.8f}, 2);
        return t;
    });
}

TexturePtr NoCashPicture() {
    return Cached("no cash", [] {
        auto t = NewTexture(550, 324, "no cash");
        const TexturePtr panel = PanelPicture(550, 324);
        // The panel is a shared picture, so the coin and the words go on a copy. The count is four
        // values per pixel, and its size has to agree with both textures.
        std::copy(panel->data(), panel->data() + 550 * 324 * 4, t->data());
        PaintIcon(*t, "coin", {60, 96, 110, 110}, kCream);
        Fill(
            *t,
            [](Vec2 q) {
                // The stroke's middle is {115, 151}, the middle of the coin's box, so it crosses
                // the coin from corner to corner.
                return Segment(q, {70, 196}, {160, 106}, 6);
            },
            Color::Rgb(214, 60, 40));
        // The words keep clear of the struck coin on their left, of the close button in the top-right
        // corner and of the panel's frame; the shop writes how much is missing under them.
        Text(*t, rl::Text(Txt::kNotEnoughCash), {350, 132}, 28, Color::Rgb(255, 214, 120),
             Color{0, 0, 0, 0.8f}, 2, 340);
        // A width of 340 about x 350 spans 180 to 520, ten pixels past the coin's box, which ends
        // at 170.
        Text(*t, rl::Text(Txt::kNotEnoughCashAdvice), {350, 195}, 22, kCream, {}, 0, 340);
        return t;
    });
}

TexturePtr ExitDialogPicture() {
    return Cached("exit dialog", [] {
        auto t = NewTexture(562, 350, "exit dialog");
        // Copied before writing, as in NoCashPicture, so that plain panels of this size stay
        // blank.
        const TexturePtr panel = PanelPicture(562, 350);
        std::copy(panel->data(), panel->data() + 562 * 350 * 4, t->data());
        Text(*t, rl::Text(Txt::kLeavingAlready), {281, 70}, 40, Color::Rgb(255, 214, 120),
             Color{0, 0, 0, 0.8f}, 2, 490);
        // The three texts share a width of 490 about x 281, from 36 to 526, which keeps them
        // inside the frame however a translation wraps.
        Text(*t, rl::Text(Txt::kLeavingAdvice), {281, 153}, 26, kCream, {}, 0, 490);
        Text(*t, rl::Text(Txt::kPressBackToStay), {281, 214}, 20, Color::Rgb(200, 190, 160), {}, 0, 490);
        return t;
    });
}

namespace {

// Each country has its own land, water and highland colours and its own lie of the land.
struct Country {
    Color low, high, water, peak;
    // Noise below this is water, and the rest of the range up to 1 is land: raising it floods more
    // of the map.
    float waterLevel;
    // Picks the noise's pattern: with the same seed and level, two countries would share their
    // coastlines.
    int seed;
};

TexturePtr PaintCountry(const Country& c, const std::string& key) {
    return Cached(key, [&] {
        auto t = NewTexture(384, 288, key);
        if (PaintingSkipped()) return t;  // the grid below is for the painting alone
        // The lie of the land on a grid of every other pixel, smoothly filled in between: the noise
        // is the costly part of the picture.
        constexpr int kGridW = 384 / 2 + 2, kGridH = 288 / 2 + 2;
        std::vector<float> grid(static_cast<size_t>(kGridW * kGridH));
        for (int j = 0; j < kGridH; ++j)
            for (int i = 0; i < kGridW; ++i)
                grid[static_cast<size_t>(j * kGridW + i)] =
                    Fbm(Vec2(static_cast<float>(i * 2), static_cast<float>(j * 2)) * 0.012f, 5, c.seed);
        auto heightAt = [&](Vec2 q) {
            // The grid has one cell for two pixels. The upper limit keeps i at 192 at most, so
            // that i + 1 is 193, the last column, and the reads below stay inside the grid; rows
            // work the same way.
            const float gx = std::clamp(q.x * 0.5f, 0.f, kGridW - 1.001f),
                        gy = std::clamp(q.y * 0.5f, 0.f, kGridH - 1.001f);
            const int i = static_cast<int>(gx), j = static_cast<int>(gy);
            const float fx = gx - static_cast<float>(i), fy = gy - static_cast<float>(j);
            auto at = [&](int x, int y) { return grid[static_cast<size_t>(y * kGridW + x)]; };
            // Blends along x on the rows above and below the pixel, then between the two along y.
            const float top = at(i, j) + (at(i + 1, j) - at(i, j)) * fx;
            const float bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fx;
            return top + (bottom - top) * fy;
        };
        Fill(
            *t, [](Vec2) { return -1.f; },
            [&](Vec2 q) {
                const float h = heightAt(q);
                Color col;
                if (h < c.waterLevel) {
                    // Deep water is darker: it starts at three quarters of the colour's brightness
                    // and reaches the full colour at the shore.
                    col = Mix(Scale(c.water, 0.75f), c.water, h / c.waterLevel);
                } else {
                    // Stretches what is above the water to 0 to 1, so the colour bands fit any
                    // water level. With the level at 0.32 a height of 0.66 gives 0.34 / 0.68, or
                    // 0.5, which is about 81 % of the way from low to high colour.
                    const float land = (h - c.waterLevel) / (1 - c.waterLevel);
                    col = land > 0.62f ? Mix(c.high, c.peak, (land - 0.62f) / 0.38f)
                                       : Mix(c.low, c.high, land / 0.62f);
                    // Contour lines every tenth of the height, as on a surveyor's map.
                    const float band = std::abs(std::fmod(land * 10, 1.f) - 0.5f);
                    // Only values close to a whole tenth pass: land of 0.302 gives 3.02 and a band
                    // of 0.48, so it is darkened, while 0.35 gives 0.
                    if (band > 0.46f) col = Scale(col, 0.78f);
                }
                // Parchment grain and a dark edge.
                const float grain = Noise(q * 0.1f, 5) * 0.1f - 0.05f;
                const Vec2 d((q.x - 192) / 192, (q.y - 144) / 144);
                // Starts 0.55 of the way out. The middle of a side keeps about 80 % of its
                // brightness and a corner about 61 %.
                const float vignette = 1 - 0.45f * std::clamp(glm::length(d) - 0.55f, 0.f, 1.f);
                return Scale(col, (1 + grain) * vignette);
            });
        // A faint map grid.
        Fill(
            *t,
            [](Vec2 q) {
                const float gx = std::abs(std::fmod(q.x, 48.f) - 24),
                            gy = std::abs(std::fmod(q.y, 48.f) - 24);
                return 23.6f - std::max(gx, gy);
            },
            Color{0.1f, 0.08f, 0.05f, 0.15f});
        return t;
    });
}

}  // namespace

TexturePtr MapPicture(int animal) {
    static const std::array<Country, 6> kCountries{{
        {Color::Rgb(70, 112, 50), Color::Rgb(150, 150, 90), Color::Rgb(60, 110, 140),
         Color::Rgb(240, 240, 236), 0.32f, 11},
        {Color::Rgb(120, 160, 70), Color::Rgb(200, 190, 110), Color::Rgb(80, 140, 170),
         Color::Rgb(230, 220, 170), 0.30f, 23},
        {Color::Rgb(176, 190, 196), Color::Rgb(226, 232, 238), Color::Rgb(110, 140, 170),
         Color::Rgb(255, 255, 255), 0.28f, 37},
        {Color::Rgb(96, 104, 52), Color::Rgb(150, 120, 70), Color::Rgb(70, 100, 110),
         Color::Rgb(210, 190, 150), 0.30f, 41},
        {Color::Rgb(110, 120, 84), Color::Rgb(150, 136, 120), Color::Rgb(70, 110, 150),
         Color::Rgb(250, 250, 250), 0.25f, 53},
        {Color::Rgb(80, 130, 70), Color::Rgb(130, 150, 90), Color::Rgb(50, 110, 160),
         Color::Rgb(200, 210, 170), 0.46f, 67},
    }};
    // Numbers outside 0 to 5 take the nearest end's country.
    return PaintCountry(kCountries[static_cast<size_t>(std::clamp(animal, 0, 5))],
                        "map " + std::to_string(animal));
}

TexturePtr CareerMapPicture(int stage) {
    // The country the career has reached: the night woods and the lake, then the snowfields and the
    // plain, then the high snow.
    static const std::array<Country, kCareerMapStages> kStages{{
        {Color::Rgb(52, 92, 48), Color::Rgb(110, 130, 80), Color::Rgb(48, 96, 130), Color::Rgb(200, 200, 180),
         0.34f, 101},
        {Color::Rgb(150, 150, 80), Color::Rgb(196, 170, 100), Color::Rgb(60, 116, 150),
         Color::Rgb(236, 236, 230), 0.30f, 103},
        {Color::Rgb(184, 160, 92), Color::Rgb(150, 170, 170), Color::Rgb(70, 120, 160),
         Color::Rgb(248, 248, 250), 0.24f, 107},
        {Color::Rgb(150, 166, 182), Color::Rgb(214, 224, 234), Color::Rgb(90, 120, 160),
         Color::Rgb(255, 255, 255), 0.22f, 109},
    }};
    // Stages count from 1 and the table from 0; a stage below 1 shows the first country and one
    // beyond the last shows the last.
    return PaintCountry(kStages[static_cast<size_t>(std::clamp(stage, 1, kCareerMapStages) - 1)],
                        "career map " + std::to_string(stage));
}

GuiStyle PinStyle(int level, bool locked) {
    GuiStyle s;
    for (int state = 0; state < 3; ++state) {
        const std::string key =
            (locked ? "locked pin " : "pin ") + std::to_string(level) + " " + std::to_string(state);
        TexturePtr t = Cached(key, [&] {
            auto pic = NewTexture(72, 98, key);
            const float k = state == 1 ? 1.15f : state == 2 ? 0.82f : 1.f;
            const Vec2 c(36, 34);
            const std::array<Vec2, 3> tip{{{14, 48}, {58, 48}, {36, 94}}};
            // The round head and the triangle below it overlap between y 48 and 64, and min makes
            // them one outline. Shadow, rim and face all use it, so they keep the same shape.
            auto pin = [&](Vec2 q) { return std::min(Circle(q, c, 30), Polygon(q, tip)); };
            // Looking up the point 3 pixels higher draws the shape 3 pixels lower.
            Shadow(
                *pic, [&](Vec2 q) { return pin(q - Vec2(0, 3)); }, Color{0, 0, 0, 0.55f}, 5);
            Fill(*pic, pin, kInk);
            const Palette face = PaletteOf(locked ? Tint::Slate : Tint::Red);
            // Adding 3 shrinks the whole outline evenly, which leaves the dark rim showing.
            Fill(
                *pic, [&](Vec2 q) { return pin(q) + 3; },
                Vertical({0, 0, 72, 98}, Scale(face.top, k), Scale(face.bottom, k)));
            Fill(
                *pic, [&](Vec2 q) { return Circle(q, c, 21); }, locked ? Color::Rgb(170, 166, 156) : kCream);
            // Two digits get a smaller size to fit on the disc of radius 21.
            Text(*pic, std::to_string(level), c, level < 10 ? 30 : 26, kInk);
            if (locked) {
                // A padlock on the pin's shoulder: this level is still to be bought.
                const Vec2 badge(55, 56);
                Fill(
                    *pic, [&](Vec2 q) { return Circle(q, badge, 15); }, kInk);
                Fill(
                    *pic, [&](Vec2 q) { return Circle(q, badge, 13); }, Color::Rgb(214, 170, 70));
                PaintIcon(*pic, "lock", {badge.x - 10, badge.y - 11, 20, 20}, kInk);
            }
            return pic;
        });
        (state == 0 ? s.normal : state == 1 ? s.hover : s.active).background = t;
    }
    return s;
}

// Returns one texture for the normal or the hover state; there is no pressed one. The names hunt,
// weapons and career give wide buttons with words, and any other name is taken as an icon for a
// round button, blue unless it is listed below.
TexturePtr MenuButtonPicture(std::string_view which, bool hover) {
    if (which != "hunt" && which != "weapons" && which != "career") {
        const int size = 84;
        const Tint tint = which == "rate"      ? Tint::Gold
                          : which == "share"   ? Tint::Green
                          : which == "journal" ? Tint::Red
                                               : Tint::Blue;
        // Asks for all three states though one is returned, so the first call for an icon also
        // gets its hover picture ready.
        GuiStyle icon = IconStyle(which, tint, size);
        return hover ? icon.hover.background : icon.normal.background;
    }
    const std::string key = "menu button " + std::string(which) + (hover ? " hover" : "");
    return Cached(key, [&] {
        const bool hunt = which == "hunt", career = which == "career";
        // The hunt button is taller than the other two, and its icon and words grow with it.
        const int w = 300, h = hunt ? 100 : 84;
        auto t = NewTexture(w, h, key);
        PaintButtonBody(*t,
                        PaletteOf(hunt     ? Tint::Green
                                  : career ? Tint::Red
                                           : Tint::Slate),
                        hover ? 1.18f : 1.f, 0);
        // The icon is 0.6 of the height wide and starts at x 18, so on the hunt button it ends at
        // 78. The words there have 252 - 78, or 174, about x 174, which spans 87 to 261 and clears
        // it.
        PaintIcon(
            *t,
            hunt     ? "crosshair"
            : career ? "rate"
                     : "rifle",
            {18, static_cast<float>(h) * 0.18f, static_cast<float>(h) * 0.6f, static_cast<float>(h) * 0.6f},
            kCream);
        // The words sit right of the icon, in what is left of the button.
        Text(*t,
             rl::Text(hunt     ? Txt::kHuntButton
                      : career ? Txt::kCareerButton
                               : Txt::kWeaponsButton),
             {static_cast<float>(w) * 0.58f, static_cast<float>(h) * 0.47f},
             static_cast<float>(h) * (hunt ? 0.42f : 0.36f), kCream, Color{0.08f, 0.06f, 0.03f, 0.85f}, 2.5f,
             static_cast<float>(w) * 0.84f - static_cast<float>(h) * 0.78f);
        return t;
    });
}

}  // namespace rl::content
