#pragma once
// Text keeps its shape on every screen (a label is drawn at the canvas's smaller scale both ways), so
// a line wider than its place runs out of it whatever the screen: such text is set smaller instead.
#include <span>
#include <string>

#include "platform/gui/gui.h"
#include "platform/gui/gui_font.h"

namespace rl {

// `style` with its type made smaller, if need be, so that the widest of `lines` is at most `width`
// GUI units wide, but never below `limit` of its size: lines still too wide then wrap.
// Unchanged when they fit.
GuiStyle FittedStyle(GuiStyle style, std::span<const std::string> lines, float width,
                     float limit = GuiFonts::kFitLimit);

}  // namespace rl
