#pragma once
// The night-vision kit a map gives its setup script: the goggles button and the effect on both of the
// hunter's cameras.
#include "platform/gui.h"
#include "platform/object.h"
#include "platform/render.h"

namespace rl::content {

// The toggle's look: goggles, their lenses lit while pressed.
GuiStyle NightVisionButtonStyle();
// The switched-off night-vision effect on a camera (null for no camera).
ImageEffect* AddNightVision(GameObject* camera);

}  // namespace rl::content
