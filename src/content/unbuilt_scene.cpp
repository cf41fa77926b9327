/*
 * Builds the scene shown for a ground that cannot be played yet: a camera and one component that
 * draws a notice with a back button. The builder fills in the component's styles and pictures, its
 * GUI pass draws them, and both the button and the back key lead to level selection.
 */
#include "content/unbuilt_scene.h"

#include "content/menus/menu_art.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/services/device.h"
#include "platform/text/text.h"
#include "state/scene_catalogue.h"
#include "state/virtual_canvas.h"

namespace rl::content {

namespace {

class UnbuiltGround final : public Component {
public:
    GuiStyle panel, title, body, back;
    TexturePtr backdrop;

    void Update() override {
        if (World().Get<Input>().backPressed()) Leave();
    }

    void OnGUI() override {
        VirtualCanvas canvas;
        Gui::DrawTexture({0, 0, 1024, 768}, backdrop.get());
        Gui::Box({212, 214, 600, 340}, "", panel);
        Gui::Label({232, 244, 560, 70}, Text(Txt::kComingSoon), title);
        Gui::Label({252, 320, 520, 120}, Text(Txt::kGroundNotReady), body);
        if (Gui::Button({387, 460, 250, 70}, "", back)) Leave();
    }

private:
    // Shared by the back key and the button, so both show the spinner before the scene load is
    // requested.
    void Leave() {
        Device::ShowSpinner(SpinnerStyle::Small);
        World().LoadScene(scenes::LevelSelection);
    }
};

}  // namespace

void BuildUnbuiltScene(Runtime& rt) {
    GameObject& cam = rt.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    auto& screen = rt.CreateObject("UnbuiltGround").AddComponent<UnbuiltGround>();
    screen.panel.normal.background = PanelPicture(600, 340);
    screen.title = TextStyle(44, Color::Rgb(236, 196, 92));
    screen.body = TextStyle(24, Color::Rgb(240, 232, 214), TextAnchor::MiddleCenter, false);
    screen.body.wordWrap = true;
    // The caption is given to the style, which is why OnGUI passes an empty string to the button.
    // The 250 by 70 here and the panel's 600 by 340 repeat the rectangles in OnGUI, so change them
    // together.
    screen.back = ButtonStyle(Tint::Slate, 250, 70, Text(Txt::kBack), 30);
    screen.backdrop = MapPicture(0);
}

}  // namespace rl::content
