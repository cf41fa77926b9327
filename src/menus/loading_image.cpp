#include "menus/loading_image.h"

#include "menus/menu_canvas.h"
#include "platform/gui.h"

namespace rl {

void LoadingImage::OnEnable() {
    loadingstart = false;
    visible_ = false;
}

void LoadingImage::Update() {
    if (loadingstart) visible_ = true;
}

void LoadingImage::OnGUI() {
    if (!visible_) return;
    menus::CanvasScope canvas;
    const int depth = Gui::depth();
    Gui::SetDepth(-100);  // over every other control of the menu
    Gui::DrawTexture({0, 0, menus::kCanvasWidth, menus::kCanvasHeight}, picture.get());
    Gui::SetDepth(depth);
}

}  // namespace rl
