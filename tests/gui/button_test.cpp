/*
 * Checks which finger presses count as a click on an immediate-mode button, and which button gets
 * them. A test queues finger events on the input, then Frame runs the draw callback once for each
 * event pass and once more to repaint. Gui::Button returns true in the pass that completes a
 * click, so counters raised inside the callback count clicks. A press is remembered between
 * frames, which lets a test change the layout or the scene before the finger lifts. Tests needing
 * other buttons replace the callback before sending input.
 */
#include <cmath>

#include "gui_fixture.h"

using namespace rl;
using rl::test::GuiFixture;

namespace {

// Play covers x 100 to 300 and Shop x 400 to 600, both y 100 to 180. So (150, 120) is on Play,
// (450, 120) on Shop and (150, 400) on neither.
class Buttons : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        script->draw = [this] {
            if (Gui::Button({100, 100, 200, 80}, "Play")) ++play;
            if (Gui::Button({400, 100, 200, 80}, "Shop")) ++shop;
        };
    }
    int play = 0, shop = 0;
};

TEST_F(Buttons, PressAndReleaseInsideClicksOnce) {
    input().FingerDown(0, {150, 120});
    Frame();
    EXPECT_EQ(play, 0) << "a press alone is not a click";
    input().FingerMove(0, {160, 130});
    input().FingerUp(0);
    Frame();
    // A second frame without input shows that the click is not reported again.
    Frame();
    EXPECT_EQ(play, 1);
    EXPECT_EQ(shop, 0);
}

// 24 input calls make six passes: the 20 moves in a row merge into one drag, but finger 1's press
// ends that run, so the later move gets a drag of its own and the order of events is kept.
TEST_F(Buttons, OnePassPerPressReleaseAndDragRun) {
    std::vector<GuiEventType> passes;
    script->draw = [&] { passes.push_back(Gui::current().type); };
    input().FingerDown(0, {10, 10});
    for (int i = 0; i < 20; ++i) input().FingerMove(0, {10.f + static_cast<float>(i), 10});
    input().FingerDown(1, {500, 10});
    input().FingerMove(0, {50, 50});
    input().FingerUp(0);
    Frame();
    using T = GuiEventType;
    EXPECT_EQ(passes, (std::vector<T>{T::MouseDown, T::MouseDrag, T::MouseDown, T::MouseDrag, T::MouseUp,
                                      T::Repaint}));
}

// Both events wait in the queue for the same frame, and each gets its own pass, so a tap shorter
// than a frame is not lost.
TEST_F(Buttons, DownAndUpInOneFrameStillClicks) {
    input().FingerDown(0, {150, 120});
    input().FingerUp(0);
    Frame();
    EXPECT_EQ(play, 1);
}

TEST_F(Buttons, ReleaseOutsideOrPressOutsideDoesNotClick) {
    struct Case {
        Vec2 down, up;
    };
    for (const Case c : {Case{{150, 120}, {150, 400}},   // pressed inside, released outside
                         Case{{150, 400}, {150, 120}},   // pressed outside, released inside
                         Case{{150, 120}, {450, 120}}})  // slid from one button onto the other
        Tap(0, c.down, c.up);
    EXPECT_EQ(play, 0);
    EXPECT_EQ(shop, 0);
}

// The offer is drawn first, so when it goes every later button moves up one place in the call
// order. A press remembered by that place alone would pass to the wrong button.
TEST_F(Buttons, ButtonsComingAndGoingElsewhereKeepAPressAlive) {
    bool offer = true;
    int offers = 0;
    script->draw = [&] {
        if (offer && Gui::Button({0, 600, 200, 80}, "Free coins")) ++offers;
        if (Gui::Button({100, 100, 200, 80}, "Play")) ++play;
        // Counted in shop, to tell the second copy's clicks from the first's.
        if (Gui::Button({100, 100, 200, 80}, "Play (second copy)")) ++shop;
    };
    input().FingerDown(0, {150, 120});
    Frame();
    offer = false;  // the offer times out while the finger is held on Play
    Frame();
    input().FingerUp(0);
    Frame();
    EXPECT_EQ(play, 0) << "the later of two identical buttons is the one on top";
    EXPECT_EQ(shop, 1);
    EXPECT_EQ(offers, 0);
}

TEST_F(Buttons, TwoFingersOnTwoButtons) {
    input().FingerDown(0, {150, 120});
    input().FingerDown(1, {450, 120});
    Frame();
    EXPECT_TRUE(gui->FingerOnControl(0));
    EXPECT_TRUE(gui->FingerOnControl(1));
    // Finger 0 is still down here, so Shop's click must neither wait for it nor end its press on
    // Play.
    input().FingerUp(1);
    Frame();
    EXPECT_EQ(shop, 1);
    EXPECT_EQ(play, 0);
    input().FingerUp(0);
    Frame();
    EXPECT_EQ(play, 1);
    EXPECT_FALSE(gui->FingerOnControl(0));
}

// The new scene's button has the same rectangle as Play, so only the change of scene can keep the
// release from clicking it.
TEST_F(Buttons, APressFromTheOldSceneDoesNotClickTheNewOne) {
    rt.AddScene("Shop", [this](Runtime& r) {
        r.CreateObject("shop").AddComponent<rl::test::GuiScript>().draw = [this] {
            if (Gui::Button({100, 100, 200, 80}, "Buy")) ++shop;
        };
    });
    input().FingerDown(0, {150, 120});
    Frame();
    rt.LoadScene("Shop");
    Frame();
    input().FingerUp(0);
    Frame();
    EXPECT_EQ(shop, 0);
    // A whole tap in the new scene does click, so the 0 above is not down to a button that never
    // works.
    Tap(0, {150, 120}, {150, 120});
    EXPECT_EQ(shop, 1);
}

// The point (120, 120) lies in all three buttons. The front one is drawn between the other two, so
// neither first-drawn nor last-drawn order would pick it, only its depth of -1.
TEST_F(Buttons, LowerDepthTakesThePressWhereButtonsOverlap) {
    int back = 0, front = 0;
    script->draw = [&] {
        Gui::SetDepth(5);
        if (Gui::Button({0, 0, 300, 300}, "back")) ++back;
        Gui::SetDepth(-1);
        if (Gui::Button({100, 100, 50, 50}, "front")) ++front;
        Gui::SetDepth(5);
        if (Gui::Button({0, 0, 300, 300}, "back too")) ++back;
    };
    Tap(0, {120, 120}, {120, 120});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
}

// The game lays out on a virtual canvas and scales it to the screen.
TEST_F(Buttons, ScaledMatrixMapsPressesToCanvasUnits) {
    input().SetScreenSize(2048, 1536);
    // The second scale differs by axis, 2 across and about 2.11 down, so a mix-up of the two would
    // show.
    for (const Vec2 scale : {Vec2(2, 2), Vec2(2, 1536.f / 728.f)}) {
        int clicks = 0;
        Vec2 seenMouse{0};
        script->draw = [&] {
            Gui::SetMatrix(glm::scale(Mat4(1), Vec3(scale, 1)));
            // Read after SetMatrix, so the position is in canvas units, and only on the press, so
            // later passes leave it alone.
            if (Gui::current().type == GuiEventType::MouseDown) seenMouse = Gui::current().mousePosition;
            if (Gui::Button({400, 300, 100, 50}, "Hunt")) ++clicks;
        };
        // At a scale of 2 by 2 the canvas point (450, 320) is pressed at (900, 640) on the screen.
        const Vec2 inside = Vec2(450, 320) * scale;
        Tap(0, inside, inside);
        EXPECT_EQ(clicks, 1) << "scale " << scale.y;
        EXPECT_NEAR(seenMouse.x, 450, 1e-3);
        EXPECT_NEAR(seenMouse.y, 320, 1e-3);
        const Vec2 unscaledInside{450, 320};  // inside in canvas units, far outside on screen
        // At 2 by 2 this press maps back to (225, 160) on the canvas, left of the button's edge at
        // 400.
        Tap(0, unscaledInside, unscaledInside);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(Buttons, PressedButtonPaintsItsActivePicture) {
    GuiStyle style = Gui::DefaultButton();
    auto normal = std::make_shared<Texture>(4, 4), pressed = std::make_shared<Texture>(4, 4);
    style.normal.background = normal;
    // Hover shares the normal picture, so only a press can bring in the other one.
    style.hover.background = normal;
    style.active.background = pressed;
    script->draw = [&] { Gui::Button({100, 100, 200, 80}, "Play", style); };
    // Looks for the texture by identity among the last frame's draw commands; the two pictures are
    // the same size, so size could not tell them apart.
    auto uses = [&](const Texture* t) {
        for (auto& c : drawn().commands)
            if (c.texture == t) return true;
        return false;
    };
    Frame();
    EXPECT_TRUE(uses(normal.get()));
    input().FingerDown(0, {150, 120});
    Frame();
    EXPECT_TRUE(uses(pressed.get()));
    EXPECT_FALSE(uses(normal.get()));
    input().FingerUp(0);
    Frame();
    EXPECT_TRUE(uses(normal.get()));
}

}  // namespace
