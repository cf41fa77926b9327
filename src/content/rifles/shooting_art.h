#pragma once
// The pictures of the hunt's shooting: the scope overlay (black surround, lens edge, mil-dot
// reticle), the unzoomed crosshair, the fire button (released and pressed) and the zoom button.
#include "platform/gui/gui.h"
#include "platform/render/texture.h"

namespace rl::content {

// The overlay is stretched over the whole screen, so it is painted at the screen's shape to keep
// the lens round. Cached per shape.
TexturePtr ScopeOverlay(int screenWidth, int screenHeight);
TexturePtr CrosshairPicture();
TexturePtr FireButtonPicture(bool pressed);
// The fire button drawn by the controls' GUI over the same place as the fire picture, so that it
// stays in sight over the scope overlay.
const GuiStyle& FireButtonStyle();
// The zoom button: a lens with a plus, brighter while pressed.
const GuiStyle& ZoomButtonStyle();
// The hold-breath button beside it, shown while zoomed.
const GuiStyle& BreathButtonStyle();
// The replay's words over the picture: bold white, sized by the replay to the screen.
const GuiStyle& ReplayLabelStyle();

}  // namespace rl::content
