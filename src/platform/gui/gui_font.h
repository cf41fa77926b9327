#pragma once
// The GUI's fonts: TrueType faces rasterised into glyph atlases at the exact pixel size they are
// shown at, and the text layout (lines, word wrap) that both drawing and measuring share.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/gui.h"

namespace rl {

// One glyph's place in its atlas and its offset from the pen on the baseline, in atlas pixels.
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    float offsetX = 0, offsetY = 0;
};

class FontFace;

// Every glyph of one face at one pixel size (down and across, as a stretched canvas shows it), packed in rows
// into a white picture whose alpha is the coverage. Glyphs are added as text asks for them.
class GlyphAtlas {
public:
    GlyphAtlas(const FontFace& face, int pixelsDown, int pixelsAcross);
    const AtlasGlyph& Glyph(uint32_t codepoint);
    const Texture& texture() const { return *texture_; }
    int pixelsDown() const { return pixelsDown_; }
    int pixelsAcross() const { return pixelsAcross_; }
    long lastUsedFrame = 0;
    // Pictures replaced by a bigger one this frame stay alive until the frame's list is done with them.
    void ReleaseRetired() { retired_.clear(); }

private:
    void Grow(int minHeight);
    const FontFace& face_;
    int pixelsDown_, pixelsAcross_;
    float scaleY_, scaleX_;
    TexturePtr texture_;
    std::vector<TexturePtr> retired_;
    std::map<uint32_t, AtlasGlyph> glyphs_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
};

// A positioned glyph of laid-out text, in GUI units relative to the text block's top-left.
struct LaidGlyph {
    uint32_t codepoint;
    float x;         // pen position on the baseline
    float baseline;  // y of the baseline
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;
    struct Line {
        size_t firstGlyph = 0, glyphCount = 0;
        float width = 0;
    };
    std::vector<Line> lines;
    float lineHeight = 0;
    float width = 0;  // the widest line
    float height() const { return lineHeight * static_cast<float>(lines.size()); }
};

namespace GuiFonts {

// Where the two faces are read from (tests point these at missing files). Clears the cache.
void SetFontPaths(std::string regular, std::string bold);
// Null when the face's file is missing or unreadable (reported once, as an error).
const FontFace* Face(FontStyle style);
// The atlas of a face at an em size in screen pixels; atlases unused for a while are dropped at the next
// frame.
GlyphAtlas& Atlas(const FontFace& face, int pixelsDown, int pixelsAcross, long frame);
inline GlyphAtlas& Atlas(const FontFace& face, int pixelSize, long frame) {
    return Atlas(face, pixelSize, pixelSize, frame);
}
void DropUnusedAtlases(long frame);

// The characters of `utf8`; a broken sequence reads as U+FFFD.
std::vector<uint32_t> Codepoints(std::string_view utf8);
// Whether the face draws `codepoint` itself rather than its missing-glyph box.
bool HasGlyph(const FontFace& face, uint32_t codepoint);

// Lays `utf8` out at `fontSize` GUI units; wrapWidth <= 0 breaks only at newlines.
TextLayout Layout(const FontFace& face, std::string_view utf8, float fontSize, float wrapWidth);

// The smallest share of its size a text is set at to fit its place: smaller is no longer read at a glance.
inline constexpr float kFitLimit = 0.6f;
struct FittedLayout {
    TextLayout layout;
    float fontSize;
};
// `utf8` laid out to fit a `width` x `height` place: as asked when it fits; else set smaller, down to
// kFitLimit of `fontSize`; then, where that is still too wide and the place is tall enough for more
// lines, wrapped at the place's width, as large as the lines fit. A text that fits nowhere is set at the
// limit (its overflow is for the screen tests to find). A place of no width or height is not fitted.
FittedLayout FitLayout(const FontFace& face, std::string_view utf8, float fontSize, bool wrap, float width,
                       float height);

}  // namespace GuiFonts

}  // namespace rl
