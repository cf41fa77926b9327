#include "content/menus/app_icon.h"

#include <array>

#include "content/kit/paint.h"

namespace rl::content {

TexturePtr AppIcon(int size, bool maskable) {
    const float s = static_cast<float>(size);
    TexturePtr icon = paint::NewTexture(size, size, maskable ? "app icon maskable" : "app icon");
    // A plain icon is a rounded tile; a maskable one is the full square the phone cuts its own shape from.
    const float corner = maskable ? 0.f : s * 0.18f;
    const Rect tile{0, 0, s, s};
    auto inTile = [=](Vec2 p) { return paint::Box(p, tile, corner); };
    paint::Fill(*icon, inTile, paint::Vertical(tile, Color::Rgb(38, 52, 74), Color::Rgb(201, 138, 74)));
    // The ridge and the woods below it, dark against the sky.
    const std::array<Vec2, 7> ridge{Vec2{0, s * 0.66f},
                                    Vec2{s * 0.22f, s * 0.56f},
                                    Vec2{s * 0.41f, s * 0.63f},
                                    Vec2{s * 0.63f, s * 0.5f},
                                    Vec2{s, s * 0.62f},
                                    Vec2{s, s},
                                    Vec2{0, s}};
    paint::Fill(
        *icon, [&](Vec2 p) { return std::max(paint::Polygon(p, ridge), inTile(p)); }, Color::Rgb(20, 26, 18));
    // The reticle: a ring, its posts and the fine cross, in the middle of the safe zone.
    const Vec2 c{s * 0.5f, s * 0.5f};
    const float r = s * (maskable ? 0.3f : 0.34f), line = std::max(1.f, s * 0.018f);
    const Color ink = Color::Rgb(239, 230, 207);
    paint::Fill(
        *icon, [&](Vec2 p) { return paint::Ring(p, c, r, line * 1.4f); }, ink);
    for (const Vec2 d : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        paint::Fill(
            *icon, [&](Vec2 p) { return paint::Segment(p, c + d * (r * 0.55f), c + d * r, line * 1.6f); },
            ink);
        paint::Fill(
            *icon, [&](Vec2 p) { return paint::Segment(p, c, c + d * (r * 0.55f), line * 0.5f); }, ink);
    }
    paint::Fill(
        *icon, [&](Vec2 p) { return paint::Circle(p, c, line * 1.1f); }, Color::Rgb(214, 64, 48));
    return icon;
}

}  // namespace rl::content
