/*
 * Draws centred, outlined text into a texture. FittedPixels lowers the size until the laid-out
 * text fits the room; Text lays it out at that size, copies the glyphs' alpha from the font atlas
 * into a mask, and then paints the outline and the fill from that mask. The mask has to be
 * complete before the outline is worked out, and the outline has to be down before the fill.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/kit/paint.h"
#include "platform/gui/gui_font.h"

namespace rl::content::paint {

float FittedPixels(std::string_view text, float px, float maxWidth, int pictureWidth, float outlineWidth) {
    const FontFace* face = GuiFonts::Face(FontStyle::Bold);
    if (!face || text.empty()) return px;
    // The outline takes room on both sides. A picture 256 wide with an outline of 2 leaves 256 - 2
    // * 6 = 244.
    const float room = maxWidth > 0 ? maxWidth : static_cast<float>(pictureWidth) - 2 * (outlineWidth + 4);
    if (room <= 0) return px;
    // Laid out at the size asked, then at the size in proportion, once more for the rounding.
    for (int pass = 0; pass < 3; ++pass) {
        // Rounded just as Text rounds it, so the size measured is a size that Text can draw.
        const int size = std::max(4, static_cast<int>(std::lround(px)));
        const float width =
            GuiFonts::Layout(*face, text, static_cast<float>(size), 0).width + 2 * outlineWidth;
        if (width <= room || size <= 4) break;
        // Size 40 measuring 300 in a room of 200 becomes 26. The outline does not shrink with the
        // letters, which is one reason a further pass may be needed. At size 4 the shrinking
        // stops, even if the text is still too wide.
        px = std::max(4.f, std::floor(static_cast<float>(size) * room / width));
    }
    return px;
}

void Text(Texture& t, std::string_view text, Vec2 centre, float px, Color fill, Color outline,
          float outlineWidth, float maxWidth) {
    const FontFace* face = GuiFonts::Face(FontStyle::Bold);
    // Leaves before any layout or atlas is asked for, so a run that skips painting does no font
    // work here beyond finding the face.
    if (!face || text.empty() || PaintingSkipped()) return;
    px = FittedPixels(text, px, maxWidth, t.width(), outlineWidth);
    const int size = std::max(4, static_cast<int>(std::lround(px)));
    const TextLayout layout = GuiFonts::Layout(*face, text, static_cast<float>(size), 0);
    // The atlas of a size made only for this picture; frame 0 keeps it until the GUI drops it.
    GlyphAtlas& atlas = GuiFonts::Atlas(*face, size, 0);

    const Vec2 origin(centre.x - layout.width * 0.5f, centre.y - layout.height() * 0.5f);
    const int w = t.width(), h = t.height();
    const int r = static_cast<int>(std::ceil(std::max(outlineWidth, 0.f)));
    // The box to paint: the text, the outline's reach and a few pixels for rounding. Above and
    // below, a quarter more is allowed for glyphs that stand out of their line. It is cut to the
    // picture, and text wholly outside ends at the test below.
    const int x0 = std::max(0, static_cast<int>(origin.x) - r - 2);
    const int y0 = std::max(0, static_cast<int>(origin.y - layout.lineHeight * 0.25f) - r - 2);
    const int x1 = std::min(w, static_cast<int>(origin.x + layout.width) + r + 3);
    const int y1 = std::min(h, static_cast<int>(origin.y + layout.height() * 1.25f) + r + 3);
    if (x1 <= x0 || y1 <= y0) return;

    // Coverage of the whole text first, so the outline can grow around it. The mask covers only the
    // text's box and the outline's reach round it, not the whole picture.
    const int mx0 = std::max(0, x0 - r), my0 = std::max(0, y0 - r);
    const int mx1 = std::min(w, x1 + r), my1 = std::min(h, y1 + r);
    const int mw = mx1 - mx0;
    std::vector<float> mask(static_cast<size_t>(mw) * static_cast<size_t>(my1 - my0), 0.f);
    // Takes the picture's coordinates and does no range check: callers first test against the
    // mask's bounds or stay in the painted box, which lies within them.
    auto at = [&](int x, int y) -> float& {
        return mask[static_cast<size_t>(y - my0) * static_cast<size_t>(mw) + static_cast<size_t>(x - mx0)];
    };
    for (const TextLayout::Line& line : layout.lines) {
        // Centres each line within the widest: a line of 60 in a layout of 100 moves 20 to the
        // right.
        const float lineShift = (layout.width - line.width) * 0.5f;
        for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            const LaidGlyph& lg = layout.glyphs[i];
            const AtlasGlyph& g = atlas.Glyph(lg.codepoint);
            const Texture& src = atlas.texture();
            const int gx = static_cast<int>(std::lround(origin.x + lineShift + lg.x + g.offsetX));
            const int gy = static_cast<int>(std::lround(origin.y + lg.baseline + g.offsetY));
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x) {
                    const int tx = gx + x, ty = gy + y;
                    if (tx < mx0 || ty < my0 || tx >= mx1 || ty >= my1) continue;
                    float& m = at(tx, ty);
                    // The stronger coverage wins where glyph boxes overlap; a sum could pass 1 and
                    // a plain write could erase a neighbour's edge.
                    m = std::max(m, src.GetPixel(g.x + x, g.y + y).a);
                }
        }
    }

    auto blend = [&](int x, int y, Color c, float coverage) {
        const float a = c.a * coverage;
        // Past this test `a` is above zero, hence outA too, and the division below is defined.
        if (a <= 0) return;
        const Color d = t.GetPixel(x, y);
        const float outA = a + d.a * (1 - a);
        auto ch = [&](float s, float dst) { return (s * a + dst * d.a * (1 - a)) / outA; };
        t.SetPixel(x, y, {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), outA});
    };
    if (outlineWidth > 0 && outline.a > 0) {
        // How much of the outline a glyph pixel at each offset lends, worked out once.
        const int side = 2 * r + 1;
        // For an outline of 2 the table is 5 by 5: a glyph pixel 1 away lends all of its coverage,
        // one 2 away half, and the corners, 2.83 away, nothing.
        std::vector<float> fall(static_cast<size_t>(side * side));
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const float dist = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                fall[static_cast<size_t>((dy + r) * side + dx + r)] =
                    std::clamp(outlineWidth + 0.5f - dist, 0.f, 1.f);
            }
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                float best = 0;
                // The strongest loan from any pixel in reach counts. Once it is full no later row
                // can raise it, so the search stops.
                for (int dy = -r; dy <= r && best < 1; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const int sx = x + dx, sy = y + dy;
                        if (sx < mx0 || sy < my0 || sx >= mx1 || sy >= my1) continue;
                        best =
                            std::max(best, fall[static_cast<size_t>((dy + r) * side + dx + r)] * at(sx, sy));
                    }
                blend(x, y, outline, best);
            }
    }
    // The fill goes over an outline that also lies beneath the letters, so their soft edges mix
    // with the outline's colour and not with the background.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) blend(x, y, fill, at(x, y));
    t.MarkChanged();
}

}  // namespace rl::content::paint
