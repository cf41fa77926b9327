#include "menus/menu_sounds.h"

#include "platform/prefs.h"
#include "state/pref_keys.h"

namespace rl {

void bgmusic::Update() {}

void waterSound::Apply() {}

}  // namespace rl
