/*
 * Tests derive from the fixture, assign `draw`, step the runtime with Frame and read the result
 * through drawn().
 */
#pragma once
// A headless runtime with the GUI service and one script whose OnGUI the test supplies.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/runtime.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"

namespace rl::test {

struct GuiScript : Component {
    std::function<void()> draw;
    void OnGUI() override {
        // SetUp steps a frame before a test can assign `draw`, and calling an empty std::function
        // would throw.
        if (draw) draw();
    }
};

class GuiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gui = &GuiSystem::Install(rt);
        input().SetScreenSize(1280, 720);
        script = &rt.CreateObject("hud").AddComponent<GuiScript>();
        rt.Step(1 / 60.f);
    }
    Input& input() { return rt.Get<Input>(); }
    void Frame() { rt.Step(1 / 60.f); }
    void Tap(int finger, Vec2 down, Vec2 up) {
        // The press gets a frame of its own before the release, and a move is sent only when the
        // points differ.
        input().FingerDown(finger, down);
        Frame();
        if (up != down) input().FingerMove(finger, up);
        input().FingerUp(finger);
        Frame();
    }
    const GuiDrawList& drawn() const { return Gui::FrameDrawList(); }

    Runtime rt;
    GuiSystem* gui = nullptr;
    GuiScript* script = nullptr;
};

}  // namespace rl::test
