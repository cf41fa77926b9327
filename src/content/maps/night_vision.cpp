#include "content/maps/night_vision.h"

#include "content/kit/paint.h"
#include "shooting/scope_extras.h"

namespace rl::content {

namespace {

// Night-vision goggles as a hunter wears them, seen from the front: a head strap across, the mount
// plate and arm above, a bridge holding two short tubes with their green-lit lenses and the small
// infrared lamp between them. Pressed, the lenses glow.
TexturePtr GogglesPicture(bool pressed) {
    using namespace paint;
    TexturePtr t = NewTexture(128, 128, pressed ? "nightvision_on" : "nightvision_off");
    const Color strap = Color::Rgb(58, 62, 48);
    const Color body = Color::Rgb(66, 72, 66), bodyDark = Color::Rgb(30, 34, 31);
    const Rect strapBand{4, 69, 120, 11};
    Fill(
        *t, [&](Vec2 p) { return Box(p, strapBand, 5); }, Vertical(strapBand, strap, Scale(strap, 0.6f)));
    const Rect plate{44, 10, 40, 20}, arm{57, 26, 14, 22}, bridge{22, 42, 84, 22};
    for (const Rect& r : {plate, arm, bridge})
        Shadow(
            *t, [&](Vec2 p) { return Box(p, r, 6); }, Color::Rgb(0, 0, 0, 110), 4);
    for (const Rect& r : {plate, arm, bridge})
        Fill(
            *t, [&](Vec2 p) { return Box(p, r, 6); }, Vertical(r, body, bodyDark));
    Fill(
        *t,
        [&](Vec2 p) {
            return Segment(p, {52, 20}, {76, 20}, 1.5f);
        },
        Color::Rgb(120, 128, 120));
    const Color glass = pressed ? Color::Rgb(110, 255, 120) : Color::Rgb(46, 110, 60);
    for (float x : {42.f, 86.f}) {
        const Vec2 c{x, 76};
        if (pressed)
            Shadow(
                *t, [&](Vec2 p) { return Circle(p, c, 16); }, Color::Rgb(120, 255, 130, 150), 8);
        Fill(
            *t, [&](Vec2 p) { return Circle(p, c, 22); }, Color::Rgb(16, 18, 16));
        Fill(
            *t, [&](Vec2 p) { return Ring(p, c, 19, 2); }, Color::Rgb(104, 112, 104));
        Fill(
            *t, [&](Vec2 p) { return Circle(p, c, 14); }, glass);
        Fill(
            *t,
            [&](Vec2 p) {
                return Circle(p, c + Vec2{-5, -5}, 4);
            },
            Color::Rgb(230, 255, 230, 170));
    }
    // The infrared lamp on the bridge, between the tubes.
    Fill(
        *t,
        [&](Vec2 p) {
            return Circle(p, {64, 53}, 5);
        },
        Color::Rgb(14, 14, 14));
    Fill(
        *t,
        [&](Vec2 p) {
            return Circle(p, {64, 53}, 2.5f);
        },
        pressed ? Color::Rgb(255, 90, 70) : Color::Rgb(110, 40, 34));
    Fill(
        *t,
        [&](Vec2 p) {
            return Ring(p, {64, 64}, 62, 2);
        },
        Color::Rgb(150, 170, 150, pressed ? 255 : 120));
    return t;
}

}  // namespace

GuiStyle NightVisionButtonStyle() {
    GuiStyle style;
    style.normal.background = GogglesPicture(false);
    style.active.background = GogglesPicture(true);
    style.hover.background = style.normal.background;
    return style;
}

GuiStyle NightVisionHintStyle() {
    GuiStyle style;
    style.normal.textColor = Color::Rgb(196, 255, 188);
    style.fontSize = 13;
    style.fontStyle = FontStyle::Bold;
    style.alignment = TextAnchor::LowerCenter;
    style.wordWrap = true;
    style.padding = {.left = 2, .right = 2, .top = 0, .bottom = 0};
    return style;
}

// Both cameras get the effect, so the rifle seen through the scope turns green with the world.
ImageEffect* AddNightVision(GameObject* camera, float gain) {
    if (!camera) return nullptr;
    auto& effect = camera->AddComponent<ImageEffect>("Image Effects/Night Vision");
    effect.SetEnabled(false);
    auto& tube = camera->AddComponent<NightVision>();
    if (gain > 0) tube.luminence.g = gain;
    return &effect;
}

}  // namespace rl::content
