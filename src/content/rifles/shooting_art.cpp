/*
 * Paints the shooting screen's pictures in code from distance shapes (circles, rings, segments)
 * and wraps the button pictures in GUI styles. A picture or style is made on the first request and
 * kept in a static, so later callers share it. Layers go down in order, ground first and marks
 * last, because a later fill covers an earlier one. ScopeOverlay keeps one picture per width and
 * hands its lens circle to Reticle, while FireButtonStyle takes its pictures from
 * FireButtonPicture.
 */
#include "content/rifles/shooting_art.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "content/kit/paint.h"
#include "shooting/gun.h"

namespace rl::content {

namespace {
using paint::Circle;
using paint::Fill;
using paint::Ring;
using paint::Segment;

const Color kInk{0, 0, 0, 1};

void Reticle(Texture& t, Vec2 c, float r) {
    // Ten mils span the radius: with r = 200 a mil is 20 pixels, the dots fall at 20 to 100, and
    // the fifth meets the inner end of the post at half the radius.
    const float mil = r / 10;
    // Thick posts from the lens edge in to half the radius, fine wires across the middle.
    for (Vec2 dir : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        // The wire stops 0.6 mil short of the centre, outside the 0.35 mil ring, so no wire
        // crosses the aiming point.
        const Vec2 outer = c + dir * r, inner = c + dir * (r * 0.5f), wire = c + dir * (mil * 0.6f);
        // min and abs give a valid box whichever way the arm points; the 6 pixel border leaves
        // room for the post's 3.2 half width.
        const Rect area{std::min(outer.x, wire.x) - 6, std::min(outer.y, wire.y) - 6,
                        std::abs(outer.x - wire.x) + 12, std::abs(outer.y - wire.y) + 12};
        Fill(
            t, [&](Vec2 p) { return Segment(p, outer, inner, 3.2f); }, kInk, area);
        Fill(
            t, [&](Vec2 p) { return Segment(p, inner, wire, 0.7f); }, kInk, area);
        // A dot every mil out to five, on each arm.
        for (int k = 1; k <= 5; ++k) {
            const Vec2 d = c + dir * (mil * static_cast<float>(k));
            Fill(
                t, [&](Vec2 p) { return Circle(p, d, 2.2f); }, kInk, Rect{d.x - 4, d.y - 4, 8, 8});
        }
    }
    // The aiming point: a tiny open circle, so the target stays visible under it.
    Fill(
        t, [&](Vec2 p) { return Ring(p, c, mil * 0.35f, 0.6f); }, {0.75f, 0.05f, 0.05f, 1},
        Rect{c.x - mil, c.y - mil, mil * 2, mil * 2});
}
}  // namespace

TexturePtr ScopeOverlay(int screenWidth, int screenHeight) {
    // The painted height is fixed, so the width alone identifies a shape.
    static std::map<int, TexturePtr> cache;
    const float aspect =
        screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 4.f / 3;
    const int h = 512;
    // A 1920 x 1080 screen gives 512 * 1.778, so 910 pixels. Screens narrower than 1:2 or wider
    // than 4:1 share the picture at the limit.
    const int w = std::clamp(static_cast<int>(std::round(h * aspect)), 256, 2048);
    TexturePtr& slot = cache[w];
    if (slot) return slot;
    slot = paint::NewTexture(w, h, "scope overlay");
    Texture& t = *slot;
    const Vec2 c{w * 0.5f, h * 0.5f};
    const float r = h * Gun::kScopeLensRadius;
    // The negated circle is inside-out: the fill covers everything beyond the lens and leaves the
    // middle clear.
    Fill(
        t, [&](Vec2 p) { return -Circle(p, c, r); }, kInk);
    // The inside of the tube darkens toward the lens edge.
    paint::Shadow(
        t, [&](Vec2 p) { return -Circle(p, c, r - 4); }, {0, 0, 0, 0.7f}, 48,
        Rect{c.x - r, c.y - r, r * 2, r * 2});
    // Painted over the seam where the surround meets the shading.
    Fill(
        t, [&](Vec2 p) { return Ring(p, c, r, 3.5f); }, {0.16f, 0.17f, 0.18f, 1},
        Rect{c.x - r - 6, c.y - r - 6, r * 2 + 12, r * 2 + 12});
    Reticle(t, c, r);
    return slot;
}

TexturePtr CrosshairPicture() {
    static TexturePtr pic;
    if (pic) return pic;
    pic = paint::NewTexture(64, 64, "crosshair");
    const Vec2 c{32, 32};
    // The wide dark pass goes first; the white one on top leaves 1.4 pixels of it showing on each
    // side as an outline.
    for (float halfWidth : {2.6f, 1.2f}) {
        const Color col = halfWidth > 2 ? Color{0, 0, 0, 0.8f} : Color{1, 1, 1, 1};
        for (Vec2 dir : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
            Fill(
                *pic, [&](Vec2 p) { return Segment(p, c + dir * 7.f, c + dir * 22.f, halfWidth); }, col);
        Fill(
            *pic, [&](Vec2 p) { return Circle(p, c, halfWidth); }, col);
    }
    return pic;
}

TexturePtr FireButtonPicture(bool pressed) {
    static TexturePtr pics[2];
    TexturePtr& pic = pics[pressed ? 1 : 0];
    if (pic) return pic;
    pic = paint::NewTexture(160, 160, pressed ? "fire button pressed" : "fire button");
    const Vec2 c{80, 80};
    const float k = pressed ? 0.94f : 1.f;  // a pressed button sinks a little
    paint::Shadow(
        *pic, [&](Vec2 p) { return Circle(p, c + Vec2(0, 4), 70 * k); }, {0, 0, 0, 0.45f}, 10);
    Fill(
        *pic, [&](Vec2 p) { return Circle(p, c, 68 * k); },
        pressed ? Color{0.55f, 0.08f, 0.06f, 0.9f} : Color{0.12f, 0.12f, 0.13f, 0.75f});
    Fill(
        *pic, [&](Vec2 p) { return Ring(p, c, 64 * k, 4); },
        pressed ? Color{1, 0.75f, 0.4f, 1} : Color{0.85f, 0.2f, 0.15f, 1});
    // A target mark: a ring and a cross, white.
    const Color mark = pressed ? Color{1, 0.95f, 0.85f, 1} : Color{0.95f, 0.95f, 0.95f, 1};
    Fill(
        *pic, [&](Vec2 p) { return Ring(p, c, 26 * k, 3); }, mark);
    // The arms run from 14 to 40, across the ring at 26.
    for (Vec2 dir : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
        Fill(
            *pic, [&](Vec2 p) { return Segment(p, c + dir * (14.f * k), c + dir * (40.f * k), 3); }, mark);
    Fill(
        *pic, [&](Vec2 p) { return Circle(p, c, 4 * k); }, mark);
    return pic;
}

const GuiStyle& FireButtonStyle() {
    static GuiStyle style = [] {
        GuiStyle s;
        // Hover uses the released picture, so only a press changes the look.
        s.normal.background = s.hover.background = FireButtonPicture(false);
        s.active.background = FireButtonPicture(true);
        return s;
    }();
    return style;
}

const GuiStyle& BreathButtonStyle() {
    static GuiStyle style = [] {
        GuiStyle s;
        TexturePtr t = paint::NewTexture(100, 100, "breath button");
        const Vec2 c{50, 50};
        Fill(
            *t, [&](Vec2 p) { return Circle(p, c, 44); }, Color{0.12f, 0.12f, 0.13f, 0.75f});
        Fill(*t, [&](Vec2 p) { return Ring(p, c, 41, 3); }, {0.85f, 0.85f, 0.85f, 1});
        s.normal.background = s.hover.background = s.active.background = t;
        s.fontSize = 20;
        s.fontStyle = FontStyle::Bold;
        s.alignment = TextAnchor::MiddleCenter;
        return s;
    }();
    return style;
}

const GuiStyle& ReplayLabelStyle() {
    static GuiStyle style = [] {
        GuiStyle s;
        s.fontStyle = FontStyle::Bold;
        s.normal.textColor = s.hover.textColor = s.active.textColor = {1, 1, 1, 0.92f};
        return s;
    }();
    return style;
}

const GuiStyle& ZoomButtonStyle() {
    static GuiStyle style = [] {
        GuiStyle s;
        for (bool pressed : {false, true}) {
            TexturePtr t = paint::NewTexture(120, 140, pressed ? "zoom button pressed" : "zoom button");
            const Vec2 c{60, 70};
            Fill(
                *t, [&](Vec2 p) { return Circle(p, c, 54); },
                pressed ? Color{0.3f, 0.45f, 0.6f, 0.9f} : Color{0.12f, 0.12f, 0.13f, 0.75f});
            Fill(*t, [&](Vec2 p) { return Ring(p, c, 50, 3); }, {0.85f, 0.85f, 0.85f, 1});
            // Set off centre to balance the handle: lens and handle together reach from -28 to +26
            // about the middle.
            const Vec2 lens = c + Vec2(-8, -8);
            Fill(*t, [&](Vec2 p) { return Ring(p, lens, 20, 4); }, {1, 1, 1, 1});
            // (14, 14) lies 19.8 from the lens centre, so the handle starts on the ring of radius
            // 20.
            Fill(*t, [&](Vec2 p) { return Segment(p, lens + Vec2(14, 14), lens + Vec2(34, 34), 5); },
                 {1, 1, 1, 1});
            Fill(*t, [&](Vec2 p) { return Segment(p, lens - Vec2(10, 0), lens + Vec2(10, 0), 2.5f); },
                 {1, 1, 1, 1});
            Fill(*t, [&](Vec2 p) { return Segment(p, lens - Vec2(0, 10), lens + Vec2(0, 10), 2.5f); },
                 {1, 1, 1, 1});
            (pressed ? s.active : s.normal).background = t;
        }
        // Copied after the loop, once the released picture is in place; any earlier and hover
        // would have no background.
        s.hover = s.normal;
        return s;
    }();
    return style;
}

}  // namespace rl::content
