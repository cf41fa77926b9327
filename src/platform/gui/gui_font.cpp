/*
 * Turns UTF-8 text into positioned glyphs and into glyph pictures, using stb_truetype. A face is
 * read from disk the first time its style is asked for and then keeps everything worked out from
 * it: metrics, kerning, layouts and atlases. Laying out needs only the face's metrics; pictures
 * come from an atlas chosen by pixel size, which draws a glyph when it is first asked for. These
 * stores fill even through a const face and without a lock, so calls must not overlap on different
 * threads.
 */
#define STB_TRUETYPE_IMPLEMENTATION
#include "platform/gui/gui_font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/core/log.h"

namespace rl {

namespace {

// With std::equal_to<> this tag lets find take a string_view, so a text already kept costs no
// std::string. The standard has a string and a view of the same characters hash alike.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

// What texts were laid out as, by their words and the sizes asked: the HUD and the menus set the
// same words every frame, and a layout depends on nothing else. Sizes match by their bits, so a
// size that is not a number finds its own answer too. Once full it starts afresh.
template <class Value>
class LayoutMemo {
public:
    using Sizes = std::array<float, 3>;
    // Hands back a copy, since a later call may empty the store. `make` runs only on a miss and
    // must not call Get on this same memo: an insertion or clearing there would invalidate `it`.
    template <class Make>
    Value Get(std::string_view text, Sizes sizes, bool wrap, Make make) {
        // Counts entries, not texts: one text at ten sizes counts ten. Clearing comes before the
        // lookup so that `it` is not left dangling.
        if (kept_ >= kMost) {
            byText_.clear();
            kept_ = 0;
        }
        auto it = byText_.find(text);
        if (it == byText_.end()) it = byText_.emplace(std::string(text), std::vector<Entry>{}).first;
        // The sizes' bits, so a size is found again only when it is exactly the same (the
        // browser's standard library has no std::bit_cast).
        Bits bits;
        static_assert(sizeof bits == sizeof sizes);
        std::memcpy(bits.data(), sizes.data(), sizeof bits);
        for (const Entry& e : it->second)
            if (e.sizes == bits && e.wrap == wrap) return e.value;
        ++kept_;
        it->second.push_back({bits, wrap, make()});
        return it->second.back().value;
    }

private:
    using Bits = std::array<uint32_t, 3>;
    struct Entry {
        Bits sizes;
        bool wrap;
        Value value;
    };
    static constexpr size_t kMost = 2048;
    std::unordered_map<std::string, std::vector<Entry>, TextHash, std::equal_to<>> byText_;
    size_t kept_ = 0;
};

}  // namespace

// Owns the font file's bytes, which info_ points into, so they must stay unchanged as long as the
// face lives. Its atlases hold a reference back to it, so it must also stay at one address.
class FontFace {
public:
    explicit FontFace(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
    bool Init() {
        if (!stbtt_InitFont(&info_, bytes_.data(), stbtt_GetFontOffsetForIndex(bytes_.data(), 0)))
            return false;
        stbtt_GetFontVMetrics(&info_, &ascent_, &descent_, &lineGap_);
        return true;
    }
    // Font size means the em square, as type sizes do.
    float ScaleFor(float size) const { return stbtt_ScaleForMappingEmToPixels(&info_, size); }
    // Glyph lookups and kerning walk the font's tables, so every answer is kept (text repeats each frame).
    struct Metrics {
        int glyph;
        float advance;  // font units
    };
    // A character the font lacks gets glyph 0, whose advance is kept like any other, so it still
    // takes its room in a line.
    const Metrics& Glyph(uint32_t cp) const {
        auto [it, added] = metrics_.try_emplace(cp, Metrics{0, 0});
        if (added) {
            int adv = 0, lsb = 0;
            it->second.glyph = stbtt_FindGlyphIndex(&info_, static_cast<int>(cp));
            stbtt_GetGlyphHMetrics(&info_, it->second.glyph, &adv, &lsb);
            it->second.advance = static_cast<float>(adv);
        }
        return it->second;
    }
    int GlyphIndex(uint32_t cp) const { return Glyph(cp).glyph; }
    // The order of the pair matters, so the left glyph fills the high half of the key: 3 then 5
    // gives 0x0000000300000005.
    float Kern(int a, int b) const {
        const uint64_t key =
            (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
        auto [it, added] = kerns_.try_emplace(key, 0.f);
        if (added) it->second = static_cast<float>(stbtt_GetGlyphKernAdvance(&info_, a, b));
        return it->second;
    }
    float ascent() const { return static_cast<float>(ascent_); }
    // Descent is measured upwards from the baseline and so is normally negative; subtracting it
    // adds. Ascent 1900, descent -500 and gap 0 make 2400 font units.
    float lineHeight() const { return static_cast<float>(ascent_ - descent_ + lineGap_); }
    const stbtt_fontinfo& info() const { return info_; }
    // Keyed by pixels down, then pixels across, the order Atlas uses.
    std::map<std::pair<int, int>, std::unique_ptr<GlyphAtlas>> atlases;
    mutable LayoutMemo<TextLayout> laidOut;
    mutable LayoutMemo<GuiFonts::FittedLayout> fitted;

private:
    std::vector<unsigned char> bytes_;
    stbtt_fontinfo info_{};
    mutable std::unordered_map<uint32_t, Metrics> metrics_;
    mutable std::unordered_map<uint64_t, float> kerns_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

// ---- atlas ----

GlyphAtlas::GlyphAtlas(const FontFace& face, int pixelsDown, int pixelsAcross)
    : face_(face),
      pixelsDown_(pixelsDown),
      pixelsAcross_(pixelsAcross),
      scaleY_(face.ScaleFor(static_cast<float>(pixelsDown))),
      scaleX_(face.ScaleFor(static_cast<float>(pixelsAcross))) {
    // The larger size sets the width, about sixteen ems: 10 pixels gives the least, 256, 20 gives
    // 320, and 200 stops at 2048. The picture starts white and clear, and glyphs later fill in
    // only its alpha.
    const int pixelSize = std::max(pixelsDown, pixelsAcross);
    texture_ =
        std::make_shared<Texture>(std::max(256, std::min(2048, pixelSize * 16)), 64, Color{1, 1, 1, 0});
    texture_->name = "gui glyphs " + std::to_string(pixelsDown);
    if (pixelsAcross != pixelsDown) texture_->name += " x" + std::to_string(pixelsAcross) + " across";
}

// Only the height changes, doubling from what it was: 64 becomes 256 when 150 is needed. Glyph
// positions in pixels stay right, but a texture coordinate divided by the old height belongs to
// the old picture.
void GlyphAtlas::Grow(int minHeight) {
    int h = texture_->height();
    while (h < minHeight) h *= 2;
    // A new picture, so quads already listed this frame keep the coordinates of the old one.
    auto bigger = std::make_shared<Texture>(texture_->width(), h, Color{1, 1, 1, 0});
    bigger->name = texture_->name;
    const size_t bytes = static_cast<size_t>(texture_->width()) * static_cast<size_t>(texture_->height()) * 4;
    // Copied before the old picture is moved away. Glyph marks the new one changed once it has
    // added its own pixels.
    std::memcpy(bigger->data(), texture_->data(), bytes);  // rows run from the top, so old rows stay put
    retired_.push_back(std::move(texture_));
    texture_ = std::move(bigger);
}

const AtlasGlyph& GlyphAtlas::Glyph(uint32_t cp) {
    if (auto it = glyphs_.find(cp); it != glyphs_.end()) return it->second;
    const int index = face_.GlyphIndex(cp);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen on the baseline with y running down, so y0 is negative for
    // whatever rises above the line.
    stbtt_GetGlyphBitmapBox(&face_.info(), index, scaleX_, scaleY_, &x0, &y0, &x1, &y1);
    AtlasGlyph g;
    // Leaves a pixel free on both sides, so the widest glyph still fits a fresh row: 1 + (width -
    // 2) + 1. Anything wider loses its right edge.
    g.width = std::min(x1 - x0, texture_->width() - 2);
    g.height = y1 - y0;
    g.offsetX = static_cast<float>(x0);
    g.offsetY = static_cast<float>(y0);
    if (g.width > 0 && g.height > 0) {
        // Glyphs fill rows from the left with a pixel between them, so filtering does not pick up
        // a neighbour. In a 256 wide picture with the pen at 240, a 16 wide glyph needs 257 and
        // opens a new row.
        if (penX_ + g.width + 1 > texture_->width()) {
            penX_ = 1;
            penY_ += rowHeight_ + 1;
            rowHeight_ = 0;
        }
        // Has to come before texture_->data() is taken below, because Grow replaces the picture.
        if (penY_ + g.height + 1 > texture_->height()) Grow(penY_ + g.height + 1);
        std::vector<unsigned char> coverage(static_cast<size_t>(g.width * g.height));
        stbtt_MakeGlyphBitmap(&face_.info(), coverage.data(), g.width, g.height, g.width, scaleX_, scaleY_,
                              index);
        g.x = penX_;
        g.y = penY_;
        uint8_t* px = texture_->data();
        // Coverage is packed g.width to a row while the picture has its own width and four bytes a
        // pixel; only the fourth byte, alpha, is written.
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                px[((static_cast<size_t>(g.y + y) * static_cast<size_t>(texture_->width())) +
                    static_cast<size_t>(g.x + x)) *
                       4 +
                   3] = coverage[static_cast<size_t>(y * g.width + x)];
        texture_->MarkChanged();
        penX_ += g.width + 1;
        rowHeight_ = std::max(rowHeight_, g.height);
    }
    // Glyphs without ink, such as a space, are kept too, with no room taken in the picture.
    return glyphs_.emplace(cp, g).first->second;
}

// ---- faces ----

namespace {

// `tried` is apart from `face` so that a font that failed to load is not read and logged again on
// each request.
struct FontSlot {
    std::string path;
    std::unique_ptr<FontFace> face;
    bool tried = false;
};

// Slot 0 is regular and slot 1 bold, as Face picks them; these paths hold until SetFontPaths
// replaces them.
struct FontStore {
    FontSlot slots[2] = {{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", nullptr, false},
                         {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", nullptr, false}};
};

FontStore& Store() {
    static FontStore store;
    return store;
}

std::unique_ptr<FontFace> LoadFace(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("GUI font '{}' is missing: text is not drawn (install fonts-dejavu-core)", path);
        return nullptr;
    }
    // The extra parentheses keep this from being read as a function declaration.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto face = std::make_unique<FontFace>(std::move(bytes));
    if (!face->Init()) {
        Log::Error("GUI font '{}' is not a TrueType font: text is not drawn", path);
        return nullptr;
    }
    return face;
}

// Decodes UTF-8; a broken sequence reads as U+FFFD rather than stopping the text.
std::vector<uint32_t> Decode(std::string_view s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        // Made unsigned first: where char is signed, bytes from 0x80 up would be negative and pass
        // for ASCII.
        const auto c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        uint32_t cp = c;
        if (c >= 0x80) {
            if ((c >> 5) == 6)
                extra = 1;
            else if ((c >> 4) == 14)
                extra = 2;
            else if ((c >> 3) == 30)
                extra = 3;
            // Keeps the lead byte's payload: five bits with one byte to follow, four with two,
            // three with three. E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
            cp = c & (0x3Fu >> extra);
        }
        // Refuses a stray continuation byte, which leaves extra at 0, and a sequence cut off by
        // the end of the text.
        bool ok = (c < 0x80 || extra > 0) && i + extra < s.size();
        for (size_t k = 1; ok && k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            ok = (cc & 0xC0) == 0x80;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        if (!ok) {
            // Moves on by a single byte, so one broken sequence can give several marks: E2 82 at
            // the end of a text gives two.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

constexpr long kAtlasKeepFrames = 300;

}  // namespace

namespace GuiFonts {

// Replacing a slot destroys its face with all atlases and kept layouts, so pointers from Face and
// references from Atlas must not be used afterwards. The next Face call loads the new file.
void SetFontPaths(std::string regular, std::string bold) {
    auto& s = Store();
    s.slots[0] = {std::move(regular), nullptr, false};
    s.slots[1] = {std::move(bold), nullptr, false};
}

// Null when the font could not be loaded. Styles other than Bold get the regular face, and the
// store keeps ownership.
const FontFace* Face(FontStyle style) {
    FontSlot& slot = Store().slots[style == FontStyle::Bold ? 1 : 0];
    if (!slot.tried) {
        slot.tried = true;
        slot.face = LoadFace(slot.path);
    }
    return slot.face.get();
}

// The reference holds until DropUnusedAtlases erases the atlas or the face goes. The const_cast is
// legal because LoadFace creates the faces non-const.
GlyphAtlas& Atlas(const FontFace& face, int pixelsDown, int pixelsAcross, long frame) {
    auto& atlases = const_cast<FontFace&>(face).atlases;
    auto& slot = atlases[{pixelsDown, pixelsAcross}];
    if (!slot) slot = std::make_unique<GlyphAtlas>(face, pixelsDown, pixelsAcross);
    // An older frame number never moves the mark back.
    slot->lastUsedFrame = std::max(slot->lastUsedFrame, frame);
    return *slot;
}

void DropUnusedAtlases(long frame) {
    for (auto& slot : Store().slots) {
        if (!slot.face) continue;
        for (auto& [size, atlas] : slot.face->atlases) atlas->ReleaseRetired();
        // An atlas last asked for at frame 100 survives frame 400 and goes at 401.
        std::erase_if(slot.face->atlases,
                      [&](const auto& kv) { return frame - kv.second->lastUsedFrame > kAtlasKeepFrames; });
    }
}

std::vector<uint32_t> Codepoints(std::string_view utf8) {
    return Decode(utf8);
}

bool HasGlyph(const FontFace& face, uint32_t codepoint) {
    return face.Glyph(codepoint).glyph != 0;
}

}  // namespace GuiFonts

namespace {

// Fit calls this rather than the remembered Layout, so its trial sizes do not crowd that memo.
TextLayout LayOut(const FontFace& face, std::string_view utf8, float fontSize, float wrapWidth);

// Tries the size asked, then shrinks towards the limit, and last wraps text that was to stay
// unwrapped. It returns a layout even when nothing fits, so a caller can still get one larger than
// the place.
GuiFonts::FittedLayout Fit(const FontFace& face, std::string_view utf8, float fontSize, bool wrap,
                           float width, float height) {
    using GuiFonts::FittedLayout;
    using GuiFonts::kFitLimit;
    constexpr float kSlack = 0.5f;
    // Lines may part only between words: a word wider than the place would be broken inside itself.
    float widestWord = 0;
    for (size_t at = 0; at < utf8.size();) {
        // Cutting at these bytes cannot split a character, since UTF-8 uses them only for
        // themselves. Doubled separators give an empty piece, which is skipped.
        const size_t end = std::min(utf8.find_first_of(" \n", at), utf8.size());
        if (end > at)
            widestWord = std::max(widestWord, LayOut(face, utf8.substr(at, end - at), fontSize, 0).width);
        at = end + 1;
    }
    auto fits = [&](const TextLayout& l, float size) {
        // A single line is judged by width alone, however low the place. With more lines the
        // widest word is checked too, because LayOut breaks an overlong word and the layout's
        // width would hide it: 120 wide at size 20 counts as 90 at 15.
        return l.width <= width + kSlack &&
               (l.lines.size() < 2 ||
                (l.height() <= height + kSlack && widestWord * size / fontSize <= width + kSlack));
    };
    FittedLayout out{LayOut(face, utf8, fontSize, wrap ? width : 0.f), fontSize};
    // A place without width or height gives nothing to fit to, so the text keeps its size.
    if (width <= 0 || height <= 0 || fits(out.layout, fontSize)) return out;
    const float floor = fontSize * kFitLimit;
    // Shrinking scales a layout's width and height alike, so one step finds the size, a second one
    // settles what rounding moved; wrapped lines can break elsewhere at another size, so they take more.
    for (int pass = 0; pass < 6; ++pass) {
        const float need = std::max(out.layout.width, widestWord * out.fontSize / fontSize);
        const float wide = need > 0 ? width / need : 1.f;
        const float tall =
            out.layout.lines.size() > 1 && out.layout.height() > 0 ? height / out.layout.height() : 1.f;
        const float next = std::max(floor, out.fontSize * std::min({wide, tall, 0.98f}));
        out = {LayOut(face, utf8, next, wrap ? width : 0.f), next};
        if (fits(out.layout, next) || next <= floor) break;
    }
    // Wrapped text has nothing further to try and goes back as the last pass left it.
    if (fits(out.layout, out.fontSize) || wrap) return out;
    // Still too wide on one line: wrapped, from the size asked down to the limit, where the lines fit.
    for (float size = fontSize; size >= floor - 1e-3f; size -= fontSize * 0.05f) {
        // Starts again from the full size, so the first fit is the largest tried: 20, 19, 18 for a
        // size of 20. The small allowance in the loop's condition keeps float drift from skipping
        // the floor itself.
        FittedLayout wrapped{LayOut(face, utf8, size, width), size};
        if (fits(wrapped.layout, size)) return wrapped;
    }
    return out;
}

// Glyph x runs from the line's left edge and y is the baseline below the text's top. A wrapWidth
// of 0 or less breaks only at newlines, and empty text still gives one empty line.
TextLayout LayOut(const FontFace& face, std::string_view utf8, float fontSize, float wrapWidth) {
    TextLayout out;
    const float scale = face.ScaleFor(fontSize);
    out.lineHeight = face.lineHeight() * scale;
    const float ascent = face.ascent() * scale;
    const std::vector<uint32_t> cps = Decode(utf8);

    // Pen positions along one unbroken run, then greedy breaking at spaces.
    std::vector<float> advance(cps.size());
    std::vector<int> glyph(cps.size());
    for (size_t i = 0; i < cps.size(); ++i) {
        const auto& m = face.Glyph(cps[i]);
        glyph[i] = m.glyph;
        advance[i] = m.advance * scale;
    }
    for (size_t i = 0; i < cps.size(); ++i) {
        // A pair's kerning goes into the left glyph's advance, so it moves whatever follows.
        if (i + 1 < cps.size() && cps[i + 1] != '\n') advance[i] += face.Kern(glyph[i], glyph[i + 1]) * scale;
    }

    auto emitLine = [&](size_t begin, size_t end) {
        while (end > begin && cps[end - 1] == ' ') --end;  // trailing spaces take no room
        TextLayout::Line line;
        line.firstGlyph = out.glyphs.size();
        // Uses the number of lines already out: with ascent 15 and line height 19 the third
        // baseline is at 53.
        const float baseline = ascent + out.lineHeight * static_cast<float>(out.lines.size());
        float x = 0;
        for (size_t i = begin; i < end; ++i) {
            out.glyphs.push_back({cps[i], x, baseline});
            x += advance[i];
        }
        line.glyphCount = out.glyphs.size() - line.firstGlyph;
        line.width = x;
        out.width = std::max(out.width, x);
        out.lines.push_back(line);
    };

    size_t lineStart = 0;
    float width = 0;
    size_t lastBreak = SIZE_MAX;  // index just after the last space on this line
    // Runs one step past the end so the last line leaves by the same branch as a newline; that
    // test must come first, as cps[i] does not exist there.
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i == cps.size() || cps[i] == '\n') {
            emitLine(lineStart, i);
            lineStart = i + 1;
            width = 0;
            lastBreak = SIZE_MAX;
            continue;
        }
        // Spaces never force a break; they may hang over the edge and emitLine trims them. The
        // test on lineStart puts at least one glyph on each line, or a glyph wider than the place
        // would never get past.
        if (wrapWidth > 0 && cps[i] != ' ' && width + advance[i] > wrapWidth && i > lineStart) {
            const size_t cut =
                lastBreak != SIZE_MAX ? lastBreak : i;  // a word wider than the line breaks anywhere
            emitLine(lineStart, cut);
            lineStart = cut;
            while (lineStart < cps.size() && cps[lineStart] == ' ') ++lineStart;
            width = 0;
            // Recounts what moved down with the break. With advances of 10 and a width of 70,
            // "abcd efgh" overflows at "g": "abcd" goes out, and "ef" starts the new line at 20.
            for (size_t k = lineStart; k < i; ++k) width += advance[k];
            lastBreak = SIZE_MAX;
        }
        width += advance[i];
        if (cps[i] == ' ') lastBreak = i + 1;
    }
    return out;
}

}  // namespace

namespace GuiFonts {

FittedLayout FitLayout(const FontFace& face, std::string_view utf8, float fontSize, bool wrap, float width,
                       float height) {
    return face.fitted.Get(utf8, {fontSize, width, height}, wrap,
                           [&] { return Fit(face, utf8, fontSize, wrap, width, height); });
}

TextLayout Layout(const FontFace& face, std::string_view utf8, float fontSize, float wrapWidth) {
    // The wrap width is itself part of the key, so the flag stays false and the third size is
    // unused.
    return face.laidOut.Get(utf8, {fontSize, wrapWidth, 0.f}, false,
                            [&] { return LayOut(face, utf8, fontSize, wrapWidth); });
}

}  // namespace GuiFonts

}  // namespace rl
