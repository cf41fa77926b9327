#pragma once
// A strip across the top of the menu and the hunt's pause and result screens that tells the player
// when progress is not reaching the disk (the warnings of the store otherwise go only to the
// terminal, which a player never sees). Nothing is drawn while the store saves.
#include <string_view>

#include "platform/store/prefs.h"

namespace rl {

// The strip's words for a trouble of the store; empty for none.
std::string_view SaveNoticeText(StoreTrouble trouble);

// Draws the strip for the current store across the top of the screen, if the store has trouble.
void DrawSaveNotice();

}  // namespace rl
