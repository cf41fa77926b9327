/*
 * Turns rectangles, nine-slice pictures and text into the vertices, indices and commands of a
 * GuiDrawList. Quad, NineSlice and Text all end in Corners, which adds the geometry for them. Text
 * lays its string out in GUI units first, then takes the glyphs from an atlas made for the size
 * they have on screen. Upright and UprightOnScreen undo an uneven stretch, except for what covers
 * the whole screen. Append joins finished lists; like Corners, it may extend the last command but
 * no earlier one, which keeps the drawing order.
 */
#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gui/gui_context.h"
#include "platform/gui/gui_font.h"

namespace rl::GuiPaint {

namespace {

// Drops z and w of the product, so the matrix has to be affine: a perspective one would need a
// division by w.
Vec2 Apply(const Mat4& m, Vec2 p) {
    const Vec4 v = m * Vec4(p.x, p.y, 0, 1);
    return {v.x, v.y};
}

bool AxisAligned(const Mat4& m) {
    // An exact comparison with zero: the slightest rotation counts as not aligned, and so does a
    // quarter turn. A mirrored matrix does pass.
    return m[0][1] == 0 && m[1][0] == 0;
}

// Across and down scale of an axis-aligned matrix that scales unevenly; false for any other matrix.
bool UnevenScale(const Mat4& m, float& sx, float& sy) {
    if (!AxisAligned(m)) return false;
    sx = m[0][0];
    sy = m[1][1];
    // The tolerance is relative to the larger scale, so rounding noise does not count as uneven:
    // at a scale of 2 the two must differ by more than 0.0002.
    return sx > 0 && sy > 0 && std::abs(sx - sy) > 1e-4f * std::max(sx, sy);
}

bool CoversScreen(Rect screen, Vec2 size) {
    // Half a pixel of slack on each side lets a rectangle that misses the edge through rounding
    // still count as full-screen.
    return screen.x <= 0.5f && screen.y <= 0.5f && screen.x + screen.width >= size.x - 0.5f &&
           screen.y + screen.height >= size.y - 0.5f;
}

// Anchors are read as a 3 by 3 grid in row order: value 5 is column 2, row 1. Callers multiply the
// result by half the free space, so 0, 1 and 2 mean none, half or all of it goes before the text.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

Vec4 Tinted(Color c, Color t) {
    return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

// The corners go round the shape from the one that gets uv0, and the indices cut it along the
// diagonal from p[0] to p[2]. The command stores the texture pointer it is given, so the texture
// has to outlive the list.
void Corners(GuiDrawList& list, const Vec2 (&p)[4], const Texture* texture, Vec2 uv0, Vec2 uv1, Vec4 color) {
    if (color.w <= 0) return;
    const auto base = static_cast<uint32_t>(list.vertices.size());
    list.vertices.push_back({p[0], {uv0.x, uv0.y}, color});
    list.vertices.push_back({p[1], {uv1.x, uv0.y}, color});
    list.vertices.push_back({p[2], {uv1.x, uv1.y}, color});
    list.vertices.push_back({p[3], {uv0.x, uv1.y}, color});
    const auto first = static_cast<uint32_t>(list.indices.size());
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(base + i);
    // Extending the last command is allowed when it has the same texture and its index range ends
    // exactly where the new six begin; otherwise its range would take in foreign indices.
    if (!list.commands.empty() && list.commands.back().texture == texture &&
        list.commands.back().firstIndex + list.commands.back().indexCount == first) {
        list.commands.back().indexCount += 6;
    } else {
        list.commands.push_back({texture, first, 6});
    }
}

void Quad(GuiDrawList& list, const Mat4& m, Rect r, const Texture* texture, Vec2 uv0, Vec2 uv1, Vec4 color) {
    if (r.width <= 0 || r.height <= 0) return;
    const Vec2 p[4] = {Apply(m, {r.x, r.y}), Apply(m, {r.x + r.width, r.y}),
                       Apply(m, {r.x + r.width, r.y + r.height}), Apply(m, {r.x, r.y + r.height})};
    Corners(list, p, texture, uv0, uv1, color);
}

// The margins serve twice: as picture pixels for the texture coordinates and as GUI units for the
// corners' size, so corners are not stretched with the rectangle. Cells left without width or
// height are dropped by Quad.
void NineSlice(GuiDrawList& list, const Mat4& m, Rect r, const Texture& pic, RectOffset b, Vec4 color) {
    const float tw = static_cast<float>(std::max(1, pic.width())),
                th = static_cast<float>(std::max(1, pic.height()));
    // Margins wider than the rectangle shrink together so the corners still meet.
    const float fx = b.left + b.right > r.width && b.left + b.right > 0 ? r.width / (b.left + b.right) : 1.f;
    // Margins of 30 and 30 in a height of 40 give 40 / 60, so each shrinks to 20. The texture
    // coordinates below keep the full margins, so the whole corner is shown smaller rather than
    // cut off.
    const float fy =
        b.top + b.bottom > r.height && b.top + b.bottom > 0 ? r.height / (b.top + b.bottom) : 1.f;
    const float xs[4] = {r.x, r.x + b.left * fx, r.x + r.width - b.right * fx, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.top * fy, r.y + r.height - b.bottom * fy, r.y + r.height};
    const float us[4] = {0, b.left / tw, 1 - b.right / tw, 1};
    const float vs[4] = {0, b.top / th, 1 - b.bottom / th, 1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            Quad(list, m, {xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]}, &pic, {us[x], vs[y]},
                 {us[x + 1], vs[y + 1]}, color);
}

Rect ScreenBounds(const Mat4& m, Rect r) {
    const Vec2 p[4] = {Apply(m, {r.x, r.y}), Apply(m, {r.x + r.width, r.y}),
                       Apply(m, {r.x + r.width, r.y + r.height}), Apply(m, {r.x, r.y + r.height})};
    // All four corners are compared because under rotation or mirroring any of them can be the
    // extreme one.
    Vec2 lo = p[0], hi = p[0];
    for (const Vec2& q : p) {
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The result is still in the matrix's own units. With scales 2 and 1, a 100 x 50 rectangle becomes
// 50 x 50, moved right by 25; the matrix then shows it as 100 x 50 pixels, centred in the 200 x 50
// place.
Rect Upright(const Mat4& m, Rect r, Vec2 screenSize) {
    float sx = 1, sy = 1;
    if (!UnevenScale(m, sx, sy) || CoversScreen(ScreenBounds(m, r), screenSize)) return r;
    const float s = std::min(sx, sy);
    const float w = r.width * s / sx, h = r.height * s / sy;
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

Rect UprightOnScreen(Rect px, Vec2 pictureSize, Vec2 screenSize) {
    if (pictureSize.x <= 0 || pictureSize.y <= 0 || px.width <= 0 || px.height <= 0) return px;
    if (CoversScreen(px, screenSize)) return px;
    // The smaller ratio makes the picture fit both ways: a 50 x 50 picture in a 200 x 100 place
    // gets factor 2, so it is 100 x 100 and starts 50 pixels further right.
    const float f = std::min(px.width / pictureSize.x, px.height / pictureSize.y);
    const float w = pictureSize.x * f, h = pictureSize.y * f;
    return {px.x + (px.width - w) * 0.5f, px.y + (px.height - h) * 0.5f, w, h};
}

void Text(GuiDrawList& list, const Mat4& m, Rect content, std::string_view text, const TextStyle& style,
          Vec4 color, long frame) {
    if (text.empty()) return;
    if (float sx = 1, sy = 1; UnevenScale(m, sx, sy)) {
        // Text keeps its shape: laid out and drawn at the smaller scale both ways, in the same screen
        // rectangle the canvas gives it.
        const float s = std::min(sx, sy);
        const Vec2 shift{m[3][0], m[3][1]};
        const Rect screen = ScreenBounds(m, content);
        Mat4 even = glm::translate(Mat4(1), Vec3(shift, 0));
        even = glm::scale(even, Vec3(s, s, 1));
        // The content rectangle is the screen rectangle taken back through the new matrix. That
        // matrix scales evenly, so the inner call does not come through this branch again.
        Text(list, even,
             {(screen.x - shift.x) / s, (screen.y - shift.y) / s, screen.width / s, screen.height / s}, text,
             style, color, frame);
        return;
    }
    const FontFace* face = GuiFonts::Face(style.fontStyle);
    if (!face) {
        // Without a face nothing is drawn, but the text is still recorded, with its whole place
        // standing in for the measured box.
        list.texts.push_back({ScreenBounds(m, content), std::string(text), ScreenBounds(m, content)});
        return;
    }
    // Set smaller, then wrapped, where the words outgrow their place (another language's are longer).
    const GuiFonts::FittedLayout fitted =
        GuiFonts::FitLayout(*face, text, style.fontSize, style.wordWrap, content.width, content.height);
    const TextLayout& layout = fitted.layout;
    const float fontSize = fitted.fontSize;
    // The free space is negative when the text is taller than its place; a middle row then
    // overflows equally above and below. This also centres text on a place of no height.
    const float blockY =
        content.y + (content.height - layout.height()) * 0.5f * static_cast<float>(Row(style.alignment));
    // Both start at the opposite edge so that the lines pull them outwards; with no lines the
    // difference is not positive and the box gets width 0.
    float left = content.x + content.width, right = content.x;
    for (const auto& line : layout.lines) {
        const float x =
            content.x + (content.width - line.width) * 0.5f * static_cast<float>(Column(style.alignment));
        left = std::min(left, x);
        right = std::max(right, x + line.width);
    }
    const Rect box{left, blockY, std::max(0.f, right - left), layout.height()};
    // Recorded before the alpha test, so fully transparent text is listed too.
    list.texts.push_back({ScreenBounds(m, box), std::string(text), ScreenBounds(m, content)});
    if (color.w <= 0) return;

    // Glyphs are rasterised at the size they cover on screen, both ways, so scaled text stays crisp.
    const float sx = glm::length(Vec3(m[0])), sy = glm::length(Vec3(m[1]));
    auto pixels = [&](float scale) {
        // The lower bound of 1 also keeps the divisions for ky and kx from dividing by zero. A
        // font size of 20 at scale 1.5 gives 30 pixels, and so 20 / 30 GUI units per atlas pixel.
        return std::clamp(static_cast<int>(std::lround(fontSize * scale)), 1, 512);
    };
    const int down = pixels(sy), across = pixels(sx);
    GlyphAtlas& atlas = GuiFonts::Atlas(*face, down, across, frame);
    // GUI units per atlas pixel, down and across.
    const float ky = fontSize / static_cast<float>(down), kx = fontSize / static_cast<float>(across);
    const bool snap = AxisAligned(m);
    for (const auto& line : layout.lines) {
        const float x0 =
            content.x + (content.width - line.width) * 0.5f * static_cast<float>(Column(style.alignment));
        for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            const LaidGlyph& lg = layout.glyphs[i];
            const AtlasGlyph& g = atlas.Glyph(lg.codepoint);
            // A glyph without a picture, such as a space, needs no quad; the pen positions of the
            // others already come from the layout.
            if (g.width <= 0 || g.height <= 0) continue;
            // Fetched after Glyph and anew for each glyph, because adding a glyph can replace the
            // picture with a bigger one, and the coordinates must be divided by the size of the
            // picture they refer to.
            const Texture& tex = atlas.texture();
            const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
            const Vec2 uv0{static_cast<float>(g.x) / tw, static_cast<float>(g.y) / th};
            const Vec2 uv1{static_cast<float>(g.x + g.width) / tw, static_cast<float>(g.y + g.height) / th};
            // Pen and baseline are already GUI units; the atlas offsets and sizes are pixels and
            // need kx and ky.
            const Rect r{x0 + lg.x + g.offsetX * kx, blockY + lg.baseline + g.offsetY * ky,
                         static_cast<float>(g.width) * kx, static_cast<float>(g.height) * ky};
            if (snap) {
                // Whole pixels, one per atlas pixel, keep the coverage the rasteriser made.
                const Vec2 at = glm::round(Apply(m, {r.x, r.y}));
                const Vec2 size{static_cast<float>(g.width), static_cast<float>(g.height)};
                const Vec2 p[4] = {at, at + Vec2(size.x, 0), at + size, at + Vec2(0, size.y)};
                Corners(list, p, &tex, uv0, uv1, color);
            } else {
                Quad(list, m, r, &tex, uv0, uv1, color);
            }
        }
    }
}

// Indices move by the vertices already in dst and command starts by its indices: after 8 vertices
// and 12 indices, index 2 becomes 10 and a command at 0 starts at 12. The two lists must be
// different objects, since a vector cannot insert its own range.
void Append(GuiDrawList& dst, const GuiDrawList& src) {
    const auto base = static_cast<uint32_t>(dst.vertices.size());
    const auto firstIndex = static_cast<uint32_t>(dst.indices.size());
    dst.vertices.insert(dst.vertices.end(), src.vertices.begin(), src.vertices.end());
    for (uint32_t i : src.indices) dst.indices.push_back(base + i);
    for (const GuiDrawCmd& c : src.commands) {
        GuiDrawCmd moved{c.texture, c.firstIndex + firstIndex, c.indexCount};
        if (!dst.commands.empty() && dst.commands.back().texture == c.texture &&
            dst.commands.back().firstIndex + dst.commands.back().indexCount == moved.firstIndex)
            dst.commands.back().indexCount += c.indexCount;
        else
            dst.commands.push_back(moved);
    }
    // Text rectangles are already in screen pixels, so they are copied unchanged.
    dst.texts.insert(dst.texts.end(), src.texts.begin(), src.texts.end());
}

}  // namespace rl::GuiPaint
