#include "content/maps/night_vision.h"

#include "content/menus/paint.h"
#include "shooting/scope_extras.h"

namespace rl::content {

namespace {

TexturePtr GogglesPicture(bool pressed) {
    using namespace paint;
    TexturePtr t = NewTexture(128, 128, pressed ? "nightvision_on" : "nightvision_off");
    const Rect band{6, 30, 116, 68};
    Shadow(
        *t, [&](Vec2 p) { return Box(p, band, 30); }, Color::Rgb(0, 0, 0, 120), 6);
    Fill(
        *t, [&](Vec2 p) { return Box(p, band, 30); },
        Vertical(band, Color::Rgb(70, 78, 72), Color::Rgb(28, 32, 30)));
    const Color lens = pressed ? Color::Rgb(90, 255, 110) : Color::Rgb(64, 140, 84);
    for (float x : {38.f, 90.f}) {
        Fill(
            *t,
            [&](Vec2 p) {
                return Circle(p, {x, 64}, 24);
            },
            Color::Rgb(18, 20, 18));
        Fill(
            *t,
            [&](Vec2 p) {
                return Circle(p, {x, 64}, 17);
            },
            lens);
        Fill(
            *t,
            [&](Vec2 p) {
                return Circle(p, {x - 6, 57}, 5);
            },
            Color::Rgb(220, 255, 220, 170));
    }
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

// Both cameras get the effect, so the rifle seen through the scope turns green with the world.
ImageEffect* AddNightVision(GameObject* camera) {
    if (!camera) return nullptr;
    auto& effect = camera->AddComponent<ImageEffect>("Image Effects/Night Vision");
    effect.SetEnabled(false);
    camera->AddComponent<NightVision>();
    return &effect;
}

}  // namespace rl::content
