/*
 * Measures the lines in the given style and lowers the font size in proportion when the widest one
 * overflows.
 */
#include "state/fitted_text.h"

#include <algorithm>

namespace rl {

GuiStyle FittedStyle(GuiStyle style, std::span<const std::string> lines, float width) {
    float widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, Gui::CalcSize(line, style).x);
    // A size of 0 counts as 16, so 200 units measured for a 100 place give 8.
    if (widest > width && width > 0)
        style.fontSize = (style.fontSize > 0 ? style.fontSize : 16) * width / widest;
    return style;
}

}  // namespace rl
