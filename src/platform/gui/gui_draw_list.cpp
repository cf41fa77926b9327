/*
 * Gives every caller the same list, built on the first call.
 */
#include "platform/gui/gui.h"

namespace rl::Gui {

GuiDrawList& FrameDrawList() {
    static GuiDrawList list;
    return list;
}

}  // namespace rl::Gui
