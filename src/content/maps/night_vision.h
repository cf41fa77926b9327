#pragma once
// The night-vision kit a map gives its setup script: the goggles button and the effect on both of the
// hunter's cameras.
#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "platform/render/render.h"

namespace rl::content {

// The toggle's look: goggles, their lenses lit while pressed.
GuiStyle NightVisionButtonStyle();
// The hint under the toggle: pale green words that read on the dark of a night scene, set low in their
// rectangle so the button above leaves them clear.
GuiStyle NightVisionHintStyle();
// The switched-off night-vision effect on a camera (null for no camera); `gain` amplifies the light
// the tube gathers (the effect's own default when 0).
ImageEffect* AddNightVision(GameObject* camera, float gain = 0);

}  // namespace rl::content
