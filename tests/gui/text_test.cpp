/*
 * Follows text from measuring to drawing: the size of a string, its line breaks, shrinking to fit
 * a place, and the glyph quads of a frame. The measuring tests call Gui and GuiFonts directly
 * without a runtime, while the others set `draw`, step a frame and read the draw list. With a font
 * present, a text appears there both as an entry with its words and screen rectangle and as quads
 * using a texture named after its pixel size. The last test changes the font paths and has to put
 * them back.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "gui_fixture.h"
#include "platform/gui/gui_font.h"

using namespace rl;
using rl::test::GuiFixture;

namespace {

// Gives the first text that matches in full, or null. The pointer leads into the list itself, so
// look the text up again after another frame.
const GuiDrawList::Text* FindText(const GuiDrawList& list, std::string_view words) {
    for (auto& t : list.texts)
        if (t.text == words) return &t;
    return nullptr;
}

// The glyph pictures the list draws from (anything textured that is not the caller's own).
std::vector<const Texture*> GlyphTextures(const GuiDrawList& list) {
    // Each texture is listed once, in the order it is first used, so a size of 1 means that a
    // single glyph size served the whole frame.
    std::vector<const Texture*> out;
    for (auto& c : list.commands)
        if (c.texture && c.texture->name.starts_with("gui glyphs") &&
            std::find(out.begin(), out.end(), c.texture) == out.end())
            out.push_back(c.texture);
    return out;
}

TEST(TextMeasure, GrowsWithFontSizeAndWraps) {
    GuiStyle small = Gui::DefaultLabel(), big = small;
    small.fontSize = 16;
    big.fontSize = 32;
    const Vec2 a = Gui::CalcSize("Ridgeline", small), b = Gui::CalcSize("Ridgeline", big);
    EXPECT_GT(a.x, 40);
    // The 4 is the label's padding on both sides together. It does not grow with the font, so it
    // is taken off before the rest is expected to double from size 16 to 32.
    EXPECT_NEAR(b.x - 4, 2 * (a.x - 4), 1.0) << "width scales with the size (padding aside)";
    EXPECT_NEAR(b.y - 4, 2 * (a.y - 4), 1.0);

    const Vec2 two = Gui::CalcSize("Ridgeline\nRidgeline", small);
    EXPECT_NEAR(two.y - 4, 2 * (a.y - 4), 0.01) << "a newline adds a line";
    EXPECT_NEAR(two.x, a.x, 0.01);

    const char* sentence = "Shoot three deer before the sun goes down";
    const float oneLine = Gui::CalcHeight(sentence, 10000, small);
    const float wrapped = Gui::CalcHeight(sentence, 120, small);
    EXPECT_NEAR(oneLine, a.y, 0.01);
    // Three lines take 3 * (oneLine - 4) + 4, which is oneLine * 3 - 8, as the padding counts only
    // once.
    EXPECT_GE(wrapped, oneLine * 3 - 8) << "narrow width wraps onto several lines";
    GuiStyle noWrap = small;
    noWrap.wordWrap = false;
    EXPECT_NEAR(Gui::CalcHeight(sentence, 120, noWrap), oneLine, 0.01);
}

TEST(TextMeasure, WrappedLinesFitTheWidthUnlessAWordIsWider) {
    const FontFace* face = GuiFonts::Face(FontStyle::Normal);
    ASSERT_NE(face, nullptr);
    const TextLayout words = GuiFonts::Layout(*face, "a bb ccc dddd eeeee ffffff", 16, 50);
    EXPECT_GT(words.lines.size(), 2u);
    for (auto& line : words.lines) EXPECT_LE(line.width, 50.f);
    const TextLayout longWord = GuiFonts::Layout(*face, "Antidisestablishmentarianism", 16, 60);
    EXPECT_GT(longWord.lines.size(), 2u) << "a word wider than the line breaks inside";
    size_t glyphs = 0;
    for (auto& line : longWord.lines) glyphs += line.glyphCount;
    EXPECT_EQ(glyphs, 28u) << "no letter is lost at the breaks";
    // The literal is split before the 5 because a hex escape takes in as many hex digits as
    // follow, and \xAC5 would be read as one escape.
    const TextLayout accents = GuiFonts::Layout(*face,
                                                "Caf\xC3\xA9 \xE2\x82\xAC"
                                                "5 \xFF!",
                                                16, 0);
    // Spaces count as glyphs too: C, a, f, é, space, €, 5, space, the replacement mark and the
    // exclamation mark make ten.
    ASSERT_EQ(accents.glyphs.size(), 10u) << "UTF-8 is decoded; a broken byte is one replacement mark";
    EXPECT_EQ(accents.glyphs[3].codepoint, 0xE9u);
    EXPECT_EQ(accents.glyphs[5].codepoint, 0x20ACu);
    EXPECT_EQ(accents.glyphs[8].codepoint, 0xFFFDu);
}

class Texts : public GuiFixture {};

// Words longer than their place are set smaller down to the limit, then wrapped where the place has the
// height, and left at the limit where nothing fits; words that fit are left as asked.
TEST(TextMeasure, FittingShrinksWithinTheLimitThenWraps) {
    const FontFace* face = GuiFonts::Face(FontStyle::Bold);
    ASSERT_NE(face, nullptr);
    // Width 0 lays the words out unwrapped, which gives their natural width at size 20; the cases
    // below are fractions of it.
    const float wide = GuiFonts::Layout(*face, "Sound effects", 20, 0).width;
    // A `size` of 0 leaves the exact size unchecked. At 0.8 of the natural width the size shrinks
    // in proportion, from 20 to 16. At 0.4 it would have to be 8, which is under the limit, and a
    // place 20 high has no room for a second line, so the words stay at the limit on one line.
    const struct {
        const char* why;
        float width, height, size;
        size_t lines;
    } kCases[] = {
        {"fits", wide + 1, 30, 20, 1},
        {"a little too wide", wide * 0.8f, 30, 20 * 0.8f, 1},
        {"too wide, one line high", wide * 0.4f, 20, 20 * GuiFonts::kFitLimit, 1},
        {"too wide, room for two lines", wide * 0.55f, 60, 0, 2},
        {"as wide, no room for a second line", wide * 0.55f, 20, 20 * GuiFonts::kFitLimit, 1},
    };
    // Asked in turn, asked again, and asked once more after more texts than are kept: each place
    // gets its own answer however often the same words were fitted elsewhere.
    std::vector<GuiFonts::FittedLayout> first;
    for (int round = 0; round < 3; ++round) {
        if (round == 2)
            for (int i = 0; i < 3000; ++i) GuiFonts::FitLayout(*face, std::to_string(i), 20, false, 100, 30);
        for (size_t k = 0; k < std::size(kCases); ++k) {
            const auto& c = kCases[k];
            SCOPED_TRACE(std::string(c.why) + ", round " + std::to_string(round));
            const GuiFonts::FittedLayout fit =
                GuiFonts::FitLayout(*face, "Sound effects", 20, false, c.width, c.height);
            EXPECT_EQ(fit.layout.lines.size(), c.lines);
            if (c.size > 0) {
                EXPECT_NEAR(fit.fontSize, c.size, 0.6f);
            }
            EXPECT_GE(fit.fontSize, 20 * GuiFonts::kFitLimit - 1e-3f);
            if (c.lines == 2) {
                EXPECT_LE(fit.layout.width, c.width + 0.5f);
            }
            if (round == 0) {
                first.push_back(fit);
            } else {
                // Compared exactly, without the tolerance used above: a repeated question must
                // give the very same answer, whether it was kept or worked out again.
                EXPECT_EQ(fit.fontSize, first[k].fontSize);
                EXPECT_EQ(fit.layout.width, first[k].layout.width);
            }
        }
    }
}

TEST_F(Texts, DrawnTextsAreListedWithTheirScreenRectangles) {
    GuiStyle centred = Gui::DefaultLabel();
    centred.alignment = TextAnchor::MiddleCenter;
    // Without padding the text's centre and height can be compared directly with those of the
    // scaled rectangle.
    centred.padding = {};
    script->draw = [&] {
        Gui::Label({10, 20, 300, 40}, "Score: 120");
        // Set after the first label, so only "Mission" is scaled and moved.
        Gui::SetMatrix(glm::translate(Mat4(1), Vec3(100, 200, 0)) * glm::scale(Mat4(1), Vec3(2, 2, 1)));
        Gui::Label({0, 0, 200, 100}, "Mission", centred);
    };
    Frame();
    const auto* score = FindText(drawn(), "Score: 120");
    ASSERT_NE(score, nullptr);
    EXPECT_NEAR(score->screenRect.x, 12, 0.5);  // the label's padding
    EXPECT_NEAR(score->screenRect.y, 22, 0.5);
    EXPECT_GT(score->screenRect.width, 50);

    const auto* mission = FindText(drawn(), "Mission");
    ASSERT_NE(mission, nullptr);
    const Rect& r = mission->screenRect;
    // Points are scaled first and then moved: the rectangle's centre (100, 50) lands at x = 100 +
    // 200 = 300 and y = 200 + 100 = 300.
    EXPECT_NEAR(r.x + r.width / 2, 100 + 2 * 100, 0.5) << "centred in the scaled rectangle";
    EXPECT_NEAR(r.y + r.height / 2, 200 + 2 * 50, 0.5);
    EXPECT_NEAR(r.height, 2 * Gui::CalcSize("Mission", centred).y, 0.5);
}

TEST_F(Texts, GlyphsAreRasterisedAtTheirScreenSize) {
    GuiStyle style = Gui::DefaultLabel();
    style.fontSize = 20;
    Vec2 scale{1, 1};
    // `scale` is captured by reference, so assigning it between frames changes what the next Frame
    // draws.
    script->draw = [&] {
        Gui::SetMatrix(glm::scale(Mat4(1), Vec3(scale, 1)));
        Gui::Label({0, 0, 400, 100}, "Hunt", style);
    };
    Frame();
    auto atlas = GlyphTextures(drawn());
    ASSERT_EQ(atlas.size(), 1u);
    EXPECT_EQ(atlas[0]->name, "gui glyphs 20");
    scale = {3, 3};
    Frame();
    atlas = GlyphTextures(drawn());
    ASSERT_EQ(atlas.size(), 1u);
    // The name carries the size in screen pixels: 20 * 3 = 60. Enlarging the size 20 picture
    // instead would leave the old name.
    EXPECT_EQ(atlas[0]->name, "gui glyphs 60");
    // One quad per visible glyph, each as tall on screen as its atlas picture is.
    EXPECT_EQ(drawn().commands.size(), 1u);
    // Four letters, each a quad of two triangles with six indices.
    EXPECT_EQ(drawn().indices.size(), 4u * 6u);
    float maxHeight = 0;
    // Each quad has four vertices in a row; the one at v + 2 is on its lower edge and the one at v
    // on its upper edge, so their difference is the height.
    for (size_t v = 0; v < drawn().vertices.size(); v += 4)
        maxHeight = std::max(maxHeight, drawn().vertices[v + 2].position.y - drawn().vertices[v].position.y);
    EXPECT_GT(maxHeight, 35);
    EXPECT_LT(maxHeight, 60);
    bool inked = false;
    // Looks for one nearly opaque pixel, so that an atlas of the right name but without ink does
    // not pass.
    for (int y = 0; y < atlas[0]->height() && !inked; ++y)
        for (int x = 0; x < atlas[0]->width(); ++x)
            if (atlas[0]->GetPixel(x, y).a > 0.9f) inked = true;
    EXPECT_TRUE(inked);

    // 1536 / 728 is about 2.11, so the 2 across is the smaller scale and the glyphs are made at 20
    // * 2 = 40.
    scale = {2, 1536.f / 728.f};  // the stretched HUD canvas on a 4:3 screen
    Frame();
    atlas = GlyphTextures(drawn());
    ASSERT_EQ(atlas.size(), 1u);
    EXPECT_EQ(atlas[0]->name, "gui glyphs 40") << "text keeps its shape: the smaller scale both ways";
}

TEST_F(Texts, ColourBoldAndTintReachTheVertices) {
    GuiStyle style = Gui::DefaultLabel();
    style.normal.textColor = {1, 0.5f, 0, 1};
    style.fontStyle = FontStyle::Bold;
    script->draw = [&] {
        Gui::SetColor({1, 1, 1, 0.5f});
        Gui::Label({0, 0, 400, 100}, "Wolf", style);
    };
    Frame();
    ASSERT_FALSE(drawn().vertices.empty());
    const Vec4 c = drawn().vertices[0].color;
    // The style's colour is multiplied by the GUI tint: green 0.5 * 1 and alpha 1 * 0.5 both give
    // 0.5.
    EXPECT_FLOAT_EQ(c.y, 0.5f);
    EXPECT_FLOAT_EQ(c.w, 0.5f);
    GuiStyle normal = style;
    normal.fontStyle = FontStyle::Normal;
    EXPECT_GT(Gui::CalcSize("Wolf", style).x, Gui::CalcSize("Wolf", normal).x) << "bold is the wider face";
}

TEST_F(Texts, AMissingFontSkipsTextWithoutFailing) {
    GuiFonts::SetFontPaths("/nonexistent/regular.ttf", "/nonexistent/bold.ttf");
    script->draw = [] {
        Gui::Box({0, 0, 200, 50}, "Shop");
        Gui::Label({0, 60, 200, 50}, "Cash");
    };
    Frame();
    EXPECT_TRUE(GlyphTextures(drawn()).empty());
    EXPECT_NE(FindText(drawn(), "Cash"), nullptr) << "still listed, for the state dump";
    EXPECT_FALSE(drawn().commands.empty()) << "the box itself is still drawn";
    // The checks above are EXPECTs, so this line is reached even when one fails. Turning one into
    // an ASSERT could end the test early and leave the missing paths in place.
    GuiFonts::SetFontPaths("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
}

}  // namespace
