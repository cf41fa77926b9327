/*
 * Draws anti-aliased shapes and block-letter captions on the CPU, straight into a texture's
 * four-byte pixels. A shape is described by a signed distance; Shape walks its bounding box, turns
 * the distance at each pixel centre into coverage and passes that to Blend, which lays the colour
 * over what is already there. Square fills on whole pixels skip the distance and go straight to
 * Blend, and Text reaches the pixels through one RoundRect per lit font cell. Later calls cover
 * earlier ones, so callers paint from back to front. Blend leaves the texture unmarked; the loops
 * that call it mark the change once at their end.
 */
#include "content/hud/hud_paint.h"

#include <algorithm>
#include <cmath>

#include "content/hud/pixel_font.h"

namespace rl::content::paint {

// Adding 0.5 before the cast rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, where a
// bare cast would give 127.
static uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

void Blend(Texture& t, int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) return;
    const float a = std::clamp(c.a * coverage, 0.f, 1.f);
    if (a <= 0) return;
    uint8_t* p =
        t.data() + (static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4;
    const float dstA = p[3] * (1 / 255.f);
    if (a >= 1 || dstA <= 0) {  // nothing shows through: a plain write
        p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(a);
        return;
    }
    // Colours are stored unmultiplied, so the weighted sum is divided by the new alpha. With a =
    // 0.5 over dstA = 0.5, outA is 0.75 and the old colour weighs 0.25, giving (0.5 new + 0.25
    // old) / 0.75.
    const float outA = a + dstA * (1 - a);
    const float keep = dstA * (1 - a) * (1 / 255.f), inv = 1 / outA;
    p[0] = Byte((c.r * a + p[0] * keep) * inv);
    p[1] = Byte((c.g * a + p[1] * keep) * inv);
    p[2] = Byte((c.b * a + p[2] * keep) * inv);
    p[3] = Byte(outA);
}

void Shape(Texture& t, Rect b, const std::function<float(float, float)>& distance,
           const std::function<Color(float)>& shade) {
    // The box grows by a pixel on each side because coverage reaches half a pixel past the edge,
    // and is then cut to the texture, so a shape may hang off the picture.
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x - 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y - 1)));
    const int x1 = std::min(t.width(), static_cast<int>(std::ceil(b.x + b.width + 1)));
    const int y1 = std::min(t.height(), static_cast<int>(std::ceil(b.y + b.height + 1)));
    for (int y = y0; y < y1; ++y) {
        // The shade is asked for once per row, so a gradient can run only from top to bottom.
        const float v = b.height > 0 ? std::clamp((y + 0.5f - b.y) / b.height, 0.f, 1.f) : 0;
        const Color c = shade(v);
        for (int x = x0; x < x1; ++x) {
            // Distance becomes coverage over one pixel's width: -0.5 or less is full, 0 (the edge
            // through the pixel's centre) is half, 0.5 or more is none.
            const float cover = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.f, 1.f);
            if (cover > 0) Blend(t, x, y, c, cover);
        }
    }
    t.MarkChanged();
}

// Measures to a core rectangle shrunk by the radius, then subtracts the radius, which rounds the
// corners. For a 20 x 10 box at the origin with radius 2, the point (21, 5) has qx = 3 and qy =
// -3, so the result is 3 - 2 = 1 pixel outside.
static float RoundRectDistance(Rect r, float radius, float x, float y) {
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    const float qx = std::abs(x - cx) - (r.width / 2 - radius);
    const float qy = std::abs(y - cy) - (r.height / 2 - radius);
    const float outside = glm::length(Vec2{std::max(qx, 0.f), std::max(qy, 0.f)});
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

static Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void FillRect(Texture& t, Rect r, Color c) {
    RoundRect(t, r, 0, c, c);
}

void RoundRect(Texture& t, Rect r, float radius, Color top, Color bottom) {
    // A radius over half the shorter side would turn the core rectangle inside out; at the limit
    // the ends become half circles.
    radius = std::min({radius, r.width / 2, r.height / 2});
    const bool pixelAligned = r.x == std::floor(r.x) && r.y == std::floor(r.y) &&
                              r.width == std::floor(r.width) && r.height == std::floor(r.height);
    if (radius <= 0 && pixelAligned) {
        // Square corners on whole pixels cover every pixel fully: no edge to smooth.
        const int x0 = std::max(0, static_cast<int>(r.x)),
                  x1 = std::min(t.width(), static_cast<int>(r.x + r.width));
        const int y0 = std::max(0, static_cast<int>(r.y)),
                  y1 = std::min(t.height(), static_cast<int>(r.y + r.height));
        for (int y = y0; y < y1; ++y) {
            const Color c = Mix(top, bottom, r.height > 0 ? (y + 0.5f - r.y) / r.height : 0);
            for (int x = x0; x < x1; ++x) Blend(t, x, y, c);
        }
        t.MarkChanged();
        return;
    }
    Shape(
        t, r, [&](float x, float y) { return RoundRectDistance(r, radius, x, y); },
        [&](float v) { return Mix(top, bottom, v); });
}

void RoundRectOutline(Texture& t, Rect r, float radius, float width, Color c) {
    radius = std::min({radius, r.width / 2, r.height / 2});
    auto distance = [&](float x, float y) {
        // Folds the distance about the middle of the rim, so the stroke lies wholly inside the
        // box. With width 4, distances 0 and -4 both give 0 and -2 gives -2.
        return std::abs(RoundRectDistance(r, radius, x, y) + width / 2) - width / 2;
    };
    auto shade = [&](float) { return c; };
    // Only the rim can be touched: paint four bands along the edges, not the whole inside.
    const float band = std::max(radius, width) + 2;
    // A box no more than two bands wide or high has no inside worth skipping, so one pass covers
    // it.
    if (r.width <= 2 * band || r.height <= 2 * band) {
        Shape(t, r, distance, shade);
        return;
    }
    Shape(t, {r.x, r.y, r.width, band}, distance, shade);
    Shape(t, {r.x, r.y + r.height - band, r.width, band}, distance, shade);
    Shape(t, {r.x, r.y + band, band, r.height - 2 * band}, distance, shade);
    Shape(t, {r.x + r.width - band, r.y + band, band, r.height - 2 * band}, distance, shade);
}

void Circle(Texture& t, Vec2 o, float radius, Color c) {
    Shape(
        t, {o.x - radius, o.y - radius, 2 * radius, 2 * radius},
        [&](float x, float y) {
            return glm::length(Vec2{x - o.x, y - o.y}) - radius;
        },
        [&](float) { return c; });
}

// The stroke straddles the radius: radius 10 with width 4 covers 8 to 12 from the centre.
void Ring(Texture& t, Vec2 o, float radius, float width, Color c) {
    Shape(
        t, {o.x - radius - width, o.y - radius - width, 2 * (radius + width), 2 * (radius + width)},
        [&](float x, float y) {
            return std::abs(glm::length(Vec2{x - o.x, y - o.y}) - radius) - width / 2;
        },
        [&](float) { return c; });
}

void Line(Texture& t, Vec2 a, Vec2 b, float width, Color c) {
    const Rect box{std::min(a.x, b.x) - width, std::min(a.y, b.y) - width, std::abs(b.x - a.x) + 2 * width,
                   std::abs(b.y - a.y) + 2 * width};
    const Vec2 ab = b - a;
    // The floor keeps a line whose ends coincide from dividing by zero; it then draws as a dot
    // `width` across.
    const float len2 = std::max(glm::dot(ab, ab), 1e-6f);
    Shape(
        t, box,
        [&](float x, float y) {
            const Vec2 p{x, y};
            // Clamping to the nearest point on the segment gives the line round ends.
            const float h = std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f);
            return glm::length(p - a - ab * h) - width / 2;
        },
        [&](float) { return c; });
}

float TextWidth(std::string_view text, float cell) {
    return static_cast<float>(TextCells(text)) * cell;
}

static void Letters(Texture& t, std::string_view text, float x, float y, float cell, Color c) {
    // Each font cell is a square with slightly rounded corners, so large captions look drawn, not pixelated.
    float penX = x;
    for (char ch : text) {
        const auto& rows = Glyph(ch);
        // Squares are drawn 0.35 pixels larger than a cell so that neighbours overlap and no seam
        // shows between them.
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int col = 0; col < kGlyphWidth; ++col)
                if (rows[static_cast<size_t>(row)] & (1u << (kGlyphWidth - 1 - col)))
                    RoundRect(t, {penX + col * cell, y + row * cell, cell + 0.35f, cell + 0.35f}, cell * 0.2f,
                              c, c);
        penX += (kGlyphWidth + 1) * cell;
    }
}

// `x` is the left edge, middle or right edge of the caption according to `align`. The returned
// width leaves out the shadow.
float Text(Texture& t, std::string_view text, float x, float y, float cell, Color c, Align align,
           bool shadow) {
    const float w = TextWidth(text, cell);
    if (align == Align::Center)
        x -= w / 2;
    else if (align == Align::Right)
        x -= w;
    if (shadow) {
        // The shadow is painted first so the letters cover it, and its alpha follows the text's so
        // both fade together. Its offset is at least one pixel: cell 2 gives 1, cell 10 gives 3.5.
        const float off = std::max(1.f, cell * 0.35f);
        Letters(t, text, x + off, y + off, cell, {0, 0, 0, 0.55f * c.a});
    }
    Letters(t, text, x, y, cell, c);
    return w;
}

}  // namespace rl::content::paint
