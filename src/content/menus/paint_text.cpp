/*
 * Supplies a Text call with an empty body, leaving the texture unchanged.
 */
#include "content/menus/paint.h"

namespace rl::content::paint {

void Text(Texture&, std::string_view, Vec2, float, Color, Color, float) {}

}  // namespace rl::content::paint
