#include "state/fitted_text.h"

#include <algorithm>

namespace rl {

GuiStyle FittedStyle(GuiStyle style, std::span<const std::string> lines, float width, float limit) {
    float widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, Gui::CalcSize(line, style).x);
    if (widest <= width || width <= 0) return style;
    // Smaller, down to the limit words are still read at; what is still too wide then wraps.
    const float size = style.fontSize > 0 ? style.fontSize : 16;
    style.fontSize = std::max(size * limit, size * width / widest);
    if (size * width / widest < style.fontSize) style.wordWrap = true;
    return style;
}

}  // namespace rl
