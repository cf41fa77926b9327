#pragma once
// The game's icon, as a phone's home screen and the browser's install prompt show it: a scope's
// reticle over a dark ridge against a dusk sky. A maskable icon keeps the reticle inside the middle
// 80 %, which every phone's mask leaves whole, and fills the square to its corners.
#include "platform/render/texture.h"

namespace rl::content {

TexturePtr AppIcon(int size, bool maskable);

}  // namespace rl::content
