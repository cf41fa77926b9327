#pragma once
// What every level screen does when a level starts, before its map scene loads: the selection flags
// and the mission settings.
#include "state/level_table.h"

namespace rl {

// Writes 1 under the level's flag and 0 under every other flag that its map scene's setup script
// reads (family and career alike, so a flag left over from a hunt on another map, where the same
// key means another level, cannot wake a second layout), and for a family level also under its
// family's other flags and its `alsoZero` keys. Then the kill target, the time limit, the hint and
// the career level being played (0 for a family level).
void StartLevelSelection(const LevelRecord& level);

// A map started with no level chosen (the plain picker, the command line): its first level
// (FirstLevelOn) is set up as a level screen would, but played as a plain hunt, so a career level
// played this way pays no career reward and opens no career pin. False, setting nothing, for a scene
// with no levels.
bool StartFirstLevelOn(std::string_view scene);

}  // namespace rl
