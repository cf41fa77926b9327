/*
 * Checks how GUI calls end up in the frame's draw list: stacking by depth, picture fitting, sliced
 * borders, tinting and what happens outside the GUI pass. A test sets the draw lambda, runs a
 * frame, then looks at the commands and vertices it produced. The helpers recognise a picture by
 * its address, so pictures that must be told apart have to be separate Texture objects.
 */
#include "gui_fixture.h"

using namespace rl;
using rl::test::GuiFixture;

namespace {

class Paint : public GuiFixture {
protected:
    // The order in which the list draws each picture (later lies on top); -1 when absent.
    int OrderOf(const Texture& t) const {
        for (size_t i = 0; i < drawn().commands.size(); ++i)
            if (drawn().commands[i].texture == &t) return static_cast<int>(i);
        return -1;
    }
    // The screen corners of the first quad drawn with a picture, and its uv corners.
    std::pair<Rect, Rect> QuadOf(const Texture& t) const {
        for (auto& c : drawn().commands)
            if (c.texture == &t) {
                // The first and third indices of a quad are taken as its top-left and bottom-right
                // corners, so this depends on the order in which quads are indexed.
                const GuiVertex& a = drawn().vertices[drawn().indices[c.firstIndex]];
                const GuiVertex& b = drawn().vertices[drawn().indices[c.firstIndex + 2]];
                return {
                    {a.position.x, a.position.y, b.position.x - a.position.x, b.position.y - a.position.y},
                    {a.uv.x, a.uv.y, b.uv.x - a.uv.x, b.uv.y - a.uv.y}};
            }
        return {};
    }
    Texture a{4, 4}, b{4, 4}, c{4, 4};
};

TEST_F(Paint, LowerDepthIsDrawnOnTopAndEqualDepthKeepsCallOrder) {
    script->draw = [&] {
        Gui::SetDepth(0);
        Gui::DrawTexture({0, 0, 10, 10}, &a);
        Gui::SetDepth(-3);
        Gui::DrawTexture({0, 0, 10, 10}, &b);
        Gui::SetDepth(0);
        Gui::DrawTexture({0, 0, 10, 10}, &c);
    };
    // The calls run a, b, c, but b has depth -3 and the others 0, so the list must hold a, c, b.
    Frame();
    EXPECT_LT(OrderOf(a), OrderOf(c));
    EXPECT_LT(OrderOf(c), OrderOf(b));
    for (auto& cmd : drawn().commands) EXPECT_LE(cmd.firstIndex + cmd.indexCount, drawn().indices.size());
}

TEST_F(Paint, ScaleModesFitFillOrCrop) {
    Texture wide(200, 100);
    ScaleMode mode = ScaleMode::StretchToFill;
    script->draw = [&] { Gui::DrawTexture({0, 0, 100, 100}, &wide, mode); };
    struct Case {
        ScaleMode mode;
        Rect screen, uv;
    };
    // Fitting scales the 200 x 100 picture by 0.5 to 100 x 50, and the spare 50 pixels split into
    // 25 above and below. Cropping keeps scale 1 and shows the middle 100 of 200 columns: u starts
    // at 0.25 and spans 0.5.
    for (const Case& k : {Case{ScaleMode::StretchToFill, {0, 0, 100, 100}, {0, 0, 1, 1}},
                          Case{ScaleMode::ScaleToFit, {0, 25, 100, 50}, {0, 0, 1, 1}},
                          Case{ScaleMode::ScaleAndCrop, {0, 0, 100, 100}, {0.25f, 0, 0.5f, 1}}}) {
        mode = k.mode;
        Frame();
        const auto [screen, uv] = QuadOf(wide);
        EXPECT_EQ(screen, k.screen) << static_cast<int>(k.mode);
        EXPECT_EQ(uv, k.uv) << static_cast<int>(k.mode);
    }
}

TEST_F(Paint, ControlPicturesShrinkToFitButNeverGrow) {
    Texture big(200, 100), small(20, 10);
    GuiStyle style;  // no background, no padding: the picture is all that is drawn
    style.alignment = TextAnchor::MiddleCenter;
    script->draw = [&] {
        Gui::Button({0, 0, 100, 100}, &big, style);
        style.alignment = TextAnchor::LowerRight;
        Gui::Label({0, 0, 100, 100}, &small, style);
        // The lambda holds style by reference, so the alignment is put back for the next pass to
        // start centred again.
        style.alignment = TextAnchor::MiddleCenter;
    };
    Frame();
    // The big picture is halved to the 100-pixel width; the small one keeps 20 x 10 and sits at
    // 100 - 20, 100 - 10.
    EXPECT_EQ(QuadOf(big).first, (Rect{0, 25, 100, 50}));
    EXPECT_EQ(QuadOf(small).first, (Rect{80, 90, 20, 10}));
}

TEST_F(Paint, BackgroundColourPictureAndTint) {
    auto frame = std::make_shared<Texture>(16, 16);
    GuiStyle style;
    style.normal.background = frame;
    style.border = {4, 4, 4, 4};
    style.backgroundColor = {0, 0, 1, 1};
    script->draw = [&] {
        Gui::SetColor({1, 1, 0.5f, 0.5f});
        Gui::Box({10, 10, 100, 40}, "", style);
    };
    Frame();
    ASSERT_EQ(drawn().commands.size(), 2u);
    EXPECT_EQ(drawn().commands[0].texture, nullptr) << "the colour lies under the picture";
    EXPECT_EQ(drawn().commands[0].indexCount, 6u);
    EXPECT_EQ(drawn().vertices[0].color, Vec4(0, 0, 0.5f, 0.5f)) << "the GUI colour tints the fill";
    EXPECT_EQ(drawn().commands[1].texture, frame.get());
    EXPECT_EQ(drawn().commands[1].indexCount, 9u * 6u) << "nine slices";
    // The corner slice keeps its size in pixels while the middle stretches.
    const GuiVertex& corner = drawn().vertices[4 + 2];
    // The fill uses vertices 0 to 3, so index 6 is the far corner of the first slice: 10 + 4
    // pixels on screen, and 4 / 16 in the picture.
    EXPECT_EQ(corner.position, Vec2(14, 14));
    EXPECT_EQ(corner.uv, Vec2(0.25f, 0.25f));
}

TEST_F(Paint, CallsOutsideTheGuiPassDrawNothing) {
    EXPECT_FALSE(Gui::Button({0, 0, 100, 100}, "Play"));
    Gui::SetMatrix(glm::scale(Mat4(1), Vec3(2, 2, 1)));
    Gui::Label({0, 0, 100, 100}, "Outside");
    script->draw = [] { Gui::Label({0, 0, 100, 100}, "Inside"); };
    Frame();
    ASSERT_EQ(drawn().texts.size(), 1u);
    EXPECT_EQ(drawn().texts[0].text, "Inside");
    // The label's padding puts the text at 2; had the doubling set outside the pass survived, it
    // would be at 4.
    EXPECT_NEAR(drawn().texts[0].screenRect.x, 2, 0.01) << "each pass starts from the identity matrix";
}

}  // namespace
