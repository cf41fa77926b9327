/*
 * OnEnable lowers both flags, Update turns the shared request into visible_, and OnGUI draws
 * nothing until then.
 */
#include "menus/loading_image.h"

#include "platform/gui/gui.h"
#include "state/virtual_canvas.h"

namespace rl {

void LoadingImage::OnEnable() {
    loadingstart = false;
    visible_ = false;
}

void LoadingImage::Update() {
    // This latches: lowering loadingstart afterwards does not hide the picture, OnEnable does.
    if (loadingstart) visible_ = true;
}

void LoadingImage::OnGUI() {
    if (!visible_) return;
    VirtualCanvas canvas;
    const int depth = Gui::depth();
    Gui::SetDepth(-100);  // over every other control of the menu
    Gui::DrawTexture({0, 0, kCanvasWidth, kCanvasHeight}, picture.get());
    Gui::SetDepth(depth);
}

}  // namespace rl
