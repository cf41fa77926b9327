// The frame on which a scene changes shows the new scene without the old one's GUI over it.
#include <gtest/gtest.h>

#include "../gui/gui_fixture.h"

namespace rl {
namespace {

using SceneChangeGui = test::GuiFixture;

TEST_F(SceneChangeGui, OldSceneGuiIsNotDrawnOverTheNewScene) {
    rt.AddScene("Shop", [](Runtime& r) { r.CreateObject("shop"); });
    bool leave = false;
    script->draw = [&] {
        Gui::Button({100, 100, 200, 80}, "Weapons");
        if (leave) rt.LoadScene("Shop");
    };
    Frame();
    ASSERT_FALSE(drawn().texts.empty());
    ASSERT_FALSE(drawn().commands.empty());

    // As a pressed button does: the scene loads at the end of the frame its menu was painted in.
    leave = true;
    Frame();
    EXPECT_TRUE(drawn().texts.empty());
    EXPECT_TRUE(drawn().commands.empty());
}

}  // namespace
}  // namespace rl
