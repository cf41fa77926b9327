// Screens laid out on the virtual canvas keep every rectangle where the canvas puts it (and press
// anywhere in it), but a picture or text inside keeps its own shape on a screen that is not 4:3:
// drawn at the smaller of the two scales, centred. A picture over the whole canvas still covers it.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "gui_fixture.h"
#include "platform/gui/screen_elements.h"
#include "platform/render/texture.h"
#include "state/virtual_canvas.h"

namespace rl::test {
namespace {

class CanvasShape : public GuiFixture {
protected:
    // Screen bounds of what was drawn with `picture`.
    Rect Drawn(const Texture* picture) const {
        Vec2 lo{1e9f}, hi{-1e9f};
        for (const GuiDrawCmd& cmd : drawn().commands) {
            if (cmd.texture != picture) continue;
            for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
                const Vec2 p = drawn().vertices[drawn().indices[i]].position;
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

TEST_F(CanvasShape, RoundStaysRoundOnEveryScreen) {
    const auto round = std::make_shared<Texture>(64, 64, Color{1, 0, 0, 1});
    const auto backdrop = std::make_shared<Texture>(32, 24, Color{0, 0, 1, 1});
    const auto roundButton = std::make_shared<Texture>(64, 64, Color{0, 1, 0, 1});
    GuiStyle button;
    button.normal.background = roundButton;
    GuiStyle label = Gui::DefaultLabel();
    label.fontSize = 20;
    constexpr Rect kButton{100, 200, 120, 120}, kPicture{600, 100, 200, 200};
    int presses = 0;
    script->draw = [&] {
        VirtualCanvas canvas;
        Gui::DrawTexture({0, 0, kCanvasWidth, kCanvasHeight}, backdrop.get());
        Gui::DrawTexture(kPicture, round.get());
        if (Gui::Button(kButton, "", button)) ++presses;
        Gui::Label({300, 600, 400, 60}, "WOLF", label);
    };
    const struct { int w, h; } screens[] = {{1024, 768}, {1280, 720}, {2400, 1080}, {1024, 1366}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.w) + " x " + std::to_string(screen.h));
        input().SetScreenSize(screen.w, screen.h);
        Frame();
        const float sx = static_cast<float>(screen.w) / kCanvasWidth,
                    sy = static_cast<float>(screen.h) / kCanvasHeight, s = std::min(sx, sy);
        const Rect back = Drawn(backdrop.get());
        EXPECT_NEAR(back.width, static_cast<float>(screen.w), 0.5f) << "the backdrop covers the screen";
        EXPECT_NEAR(back.height, static_cast<float>(screen.h), 0.5f);
        // The picture and the button: square, at the smaller scale, centred in their stretched rectangles.
        for (const auto& [shown, place] :
             {std::pair{Drawn(round.get()), kPicture}, std::pair{Drawn(roundButton.get()), kButton}}) {
            EXPECT_NEAR(shown.width, shown.height, 0.5f);
            EXPECT_NEAR(shown.width, place.width * s, 0.5f);
            EXPECT_NEAR(shown.x + shown.width / 2, (place.x + place.width / 2) * sx, 0.5f);
            EXPECT_NEAR(shown.y + shown.height / 2, (place.y + place.height / 2) * sy, 0.5f);
        }
        // Text: one glyph size both ways.
        bool evenGlyphs = false;
        for (const GuiDrawCmd& cmd : drawn().commands)
            if (cmd.texture && cmd.texture->name.rfind("gui glyphs", 0) == 0)
                evenGlyphs = cmd.texture->name ==
                             "gui glyphs " + std::to_string(static_cast<int>(std::lround(20 * s)));
        EXPECT_TRUE(evenGlyphs);
        // The press still counts anywhere in the button's stretched rectangle, corners included.
        const int before = presses;
        const Vec2 corner{(kButton.x + 2) * sx, (kButton.y + 2) * sy};
        Tap(0, corner, corner);
        EXPECT_EQ(presses, before + 1);
    }
}

// A panel with sliced edges (the HUD's counters) fills its whole stretched rectangle, so what is
// written on it stays on it, while its ends (an icon, the rounded corners) keep their shape.
TEST_F(CanvasShape, ASlicedPanelFillsItsRectangleAndKeepsItsEnds) {
    const auto panel = std::make_shared<Texture>(100, 50, Color{1, 1, 1, 1});
    panel->slice = {.left = 30, .right = 10};
    constexpr Rect kPanel{100, 100, 200, 100};
    script->draw = [&] {
        VirtualCanvas canvas;
        Gui::DrawTexture(kPanel, panel.get());
    };
    input().SetScreenSize(2400, 1080);
    Frame();
    const float sx = 2400 / kCanvasWidth, sy = 1080 / kCanvasHeight;
    const Rect shown = Drawn(panel.get());
    EXPECT_NEAR(shown.x, kPanel.x * sx, 0.5f);
    EXPECT_NEAR(shown.width, kPanel.width * sx, 0.5f);
    EXPECT_NEAR(shown.height, kPanel.height * sy, 0.5f);
    // The left end: 30 picture pixels, 2 canvas units each, at the smaller (down) scale.
    float leftEnd = 1e9f;
    for (const GuiVertex& v : drawn().vertices)
        if (v.uv.x == 30.f / 100.f) leftEnd = std::min(leftEnd, v.position.x);
    EXPECT_NEAR(leftEnd - shown.x, 30 * 2 * sy, 0.5f);
}

// A screen picture (the fire button, the menu's picture buttons) keeps its shape in its pixel place.
TEST_F(CanvasShape, AScreenPictureKeepsItsShapeInItsPlace) {
    const auto round = std::make_shared<Texture>(64, 64, Color{1, 0, 0, 1});
    auto& picture = rt.CreateObject("Fire").AddComponent<ScreenPicture>();
    picture.texture = round;
    picture.pixelInset = {1000, 100, 200, 120};  // stretched across, as on a wide screen
    Frame();
    const Rect shown = Drawn(round.get());
    EXPECT_NEAR(shown.width, 120, 0.5f);
    EXPECT_NEAR(shown.height, 120, 0.5f);
    EXPECT_NEAR(shown.x + shown.width / 2, 1100, 0.5f);
    EXPECT_TRUE(picture.HitTest({1010, 110})) << "the press counts in the whole place";
}

}  // namespace
}  // namespace rl::test
