#pragma once
// Every level of the game, one row each: the eight levels of each animal family that the level screens
// offer, and the career's levels. The level screens, the setup scripts, the progress advance, the
// autoplay hunter and the state dump all read these rows; nothing else keeps a level's facts.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/text/text.h"
#include "state/selection_flags.h"

namespace rl {

enum class Task { Family, Career };
// The look a level's setup script gives its map: the map's day or its night description.
enum class Look { Day, Night };

// A task line, "Hunt Two Stags by sniper gun.": the counted animal and whether its line is in title case.
// The count is the level's kills.
struct TaskWords {
    Txt animals = Txt::kStags;
    bool titled = false;
};

struct LevelRecord {
    Task task = Task::Family;
    Animal family = Animal::Stag;  // family levels: the family whose screen offers it
    int number = 0;                // 1 to 8 in its family, 1 to 25 in the career
    // The animal the mission hunts, as the class names of its controllers begin ("Stag", "Bear").
    std::string_view quarry{};
    std::string_view scene{};  // the map scene it loads
    std::string_view flag{};   // the selection flag set to 1 when it starts
    // Flags of other families cleared with it (a family level also clears its family's other seven).
    std::span<const std::string_view> alsoZero = {};
    int kills = 0;
    int time = 0;      // seconds
    TaskWords hint{};  // the start panel's task
    // The camera point the setup script moves the hunter to; empty: he stays where the map put him.
    std::string_view stand{};
    // The animal slots the level wakes; the setup script puts every other slot of its map to sleep.
    std::span<const std::string_view> slots = {};
    Look look = Look::Day;
    // The night-vision button's place when it is not the setup script's usual one (zero size).
    Rect nightButton{};
    // The rifle ("Gun") a player could own by the time this level opens: what tests that play it to a
    // win equip. Rifle 1 for the first levels, better ones as payouts allow.
    int rifle = 1;
    // Career levels: the task line of the career screen's description, the reward it shows, and the
    // cash that unlocks the level (0 for the first, which is always open).
    TaskWords label{};
    int reward = 0;
    int price = 0;
};

// A level's task line in the player's language, for `kills` animals.
std::string TaskText(TaskWords words, int kills);

// The 48 family levels: stag 1 to 8, then rabbit, wolf, boar, eagle and duck, the order in which the
// level screen chooser clears their flags.
std::span<const LevelRecord> FamilyLevels();
// The career's levels, 1 to 25, in order.
std::span<const LevelRecord> CareerLevels();

// Level `number` (1 to 8) of a family.
const LevelRecord& FamilyLevel(Animal family, int number);
// Career level `number`; null while the career table has no such row.
const LevelRecord* CareerLevel(int number);

// The levels of one task on a map scene, in table order. For the family task these are the scene's
// flag group, in the order the result screen tests them after a success.
std::vector<const LevelRecord*> LevelsOn(std::string_view scene, Task task = Task::Family);
// The level a map plays when it is started with none chosen: its first family level in table order,
// or, on a map only the career plays, its first career level; null for a scene with no levels.
const LevelRecord* FirstLevelOn(std::string_view scene);
// The flags of LevelsOn(scene, Family).
std::vector<std::string_view> FamilyFlagGroup(std::string_view scene);
// The level of a task that a flag starts on a map scene; null when none does. One key can be a family
// flag on one map and a career flag on another, so the scene is part of the question.
const LevelRecord* LevelOf(std::string_view flag, std::string_view scene, Task task = Task::Family);
// The family level a family flag starts, wherever it plays; null for any other key.
const LevelRecord* FamilyLevelOf(std::string_view flag);
// Every flag that the setup script of a map scene reads: its family and its career levels' flags.
std::vector<std::string_view> FlagsReadOn(std::string_view scene);

}  // namespace rl
