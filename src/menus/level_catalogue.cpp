/*
 * Holds the fixed mission data of the hunts as one read-only table, indexed first by animal and
 * then by level number minus one. The small builder functions turn each row into an entry, and
 * rows that must also clear another family's flags point to one of the short flag lists above the
 * table. For example, LevelCatalogue()[1][3] is rabbit level 4: four kills in 35 seconds, with
 * stag flags 1, 2 and 7 to clear. Nothing here writes a flag; the table only names them.
 */
#include "menus/level_catalogue.h"

#include "state/pref_keys.h"

namespace rl::menus {
namespace {

// Some levels also clear a fixed list of another family's flags, so that a flag left over from an
// earlier hunt cannot wake the wrong animals in a shared map scene.
constexpr std::array<std::string_view, 5> kRabbitFlags12467{
    keys::RabbitLevel1, keys::RabbitLevel2, keys::RabbitLevel4, keys::RabbitLevel6, keys::RabbitLevel7};
// Listed by rabbit levels 1, 2, 4, 6 and 7, while stag levels 1, 2 and 7 list those rabbit flags
// in turn. The two lists mirror each other, so a change to one group needs the matching change in
// the other.
constexpr std::array<std::string_view, 3> kStagFlags127{keys::Staglevel1, keys::Staglevel2, keys::Staglevel7};
// Listed by wolf levels 5 and 7. This goes one way: stag levels 3 and 6 list no wolf flags.
constexpr std::array<std::string_view, 2> kStagFlags36{keys::Staglevel3, keys::Staglevel6};
// Listed by boar levels 1, 2, 4 and 8.
constexpr std::array<std::string_view, 2> kWolfFlags12{keys::Wolflevel1, keys::Wolflevel2};
// Listed by boar levels 3, 5, 6 and 7, so every boar level names one of the two wolf lists.
constexpr std::array<std::string_view, 4> kWolfFlags3468{keys::Wolflevel3, keys::Wolflevel4, keys::Wolflevel6,
                                                         keys::Wolflevel8};

constexpr LevelEntry L(int kills, int time, std::string_view hint) {
    return {kills, time, hint, {}};
}
// The entry keeps a view of the list, not a copy, so the list must outlive the table. The arrays
// above do, being at namespace scope; a temporary array would leave the view dangling.
constexpr LevelEntry L(int kills, int time, std::string_view hint,
                       std::span<const std::string_view> alsoZero) {
    return {kills, time, hint, alsoZero};
}

// Position is the only link between a row and its animal and level, so rows must not be reordered.
// A family with fewer than eight rows would still compile, its last entries having zero kills,
// zero time and an empty hint. The number word in a hint is typed by hand and must be changed
// together with the kill target.
const std::array<AnimalLevels, kAnimalCount> kCatalogue{{
    {{
        L(2, 23, "Hunt Two Stag's by sniper gun.", kRabbitFlags12467),
        L(2, 25, "Hunt Two Stag's by sniper gun.", kRabbitFlags12467),
        L(2, 15, "Hunt Two Stag's by sniper gun."),
        L(3, 20, "Hunt Three Stag's by sniper gun."),
        L(4, 25, "Hunt Four Stag's by sniper gun."),
        L(4, 30, "Hunt Four Stag's by sniper gun."),
        L(7, 35, "Hunt Seven Stag's by sniper gun.", kRabbitFlags12467),
        L(7, 40, "Hunt Seven Stag's by sniper gun."),
    }},
    {{
        L(1, 25, "Hunt One Rabbit by sniper gun.", kStagFlags127),
        L(3, 30, "Hunt Three Rabbit by sniper gun.", kStagFlags127),
        L(2, 28, "Hunt Two Rabbit by sniper gun."),
        L(4, 35, "Hunt Four Rabbit by sniper gun.", kStagFlags127),
        L(5, 40, "Hunt Five Rabbit by sniper gun."),
        L(6, 40, "Hunt Six Rabbit by sniper gun.", kStagFlags127),
        L(7, 50, "Hunt Seven Rabbit by sniper gun.", kStagFlags127),
        L(8, 60, "Hunt Eight Rabbit by sniper gun."),
    }},
    {{
        L(2, 23, "Hunt Two Wolf's by sniper gun."),
        L(3, 30, "Hunt Three Wolf's by sniper gun."),
        L(2, 30, "Hunt Two Wolf's by sniper gun."),
        L(3, 40, "Hunt Three Wolf's by sniper gun."),
        L(5, 40, "Hunt Five Wolf's by sniper gun.", kStagFlags36),
        L(5, 40, "Hunt Five Wolf's by sniper gun."),
        L(6, 50, "Hunt Six Wolf's by sniper gun.", kStagFlags36),
        L(7, 50, "Hunt Seven Wolf's by sniper gun."),
    }},
    {{
        L(1, 23, "Hunt One Boar by sniper gun.", kWolfFlags12),
        L(2, 25, "Hunt Two Boar's by sniper gun.", kWolfFlags12),
        L(2, 25, "Hunt Two Boar's by sniper gun.", kWolfFlags3468),
        L(4, 30, "Hunt Four Boar's by sniper gun.", kWolfFlags12),
        L(4, 30, "Hunt Four Boar by sniper gun.", kWolfFlags3468),
        L(5, 35, "Hunt Five Boar by sniper gun.", kWolfFlags3468),
        L(6, 40, "Hunt Six Boar by sniper gun.", kWolfFlags3468),
        L(7, 50, "Hunt Seven Boar by sniper gun.", kWolfFlags12),
    }},
    {{
        L(1, 23, "Hunt One Eagle by sniper gun."),
        L(2, 25, "Hunt Two Eagle by sniper gun."),
        L(4, 35, "Hunt Four Eagle by sniper gun."),
        L(6, 50, "Hunt Six Eagle by sniper gun."),
        L(4, 40, "Hunt Four Eagle by sniper gun."),
        L(6, 50, "Hunt Six Eagle by sniper gun."),
        L(8, 50, "Hunt Eight Eagle by sniper gun."),
        L(8, 50, "Hunt Eight Eagle by sniper gun."),
    }},
    {{
        L(2, 24, "Hunt Two Duck's by sniper gun."),
        L(3, 25, "Hunt Three Duck's by sniper gun."),
        L(4, 30, "Hunt Four Duck's by sniper gun."),
        L(4, 35, "Hunt Four Duck's by sniper gun."),
        L(5, 40, "Hunt Five Duck's by sniper gun."),
        L(8, 50, "Hunt Eight Duck's by sniper gun."),
        L(6, 60, "Hunt Six Duck's by sniper gun."),
        L(10, 60, "Hunt Ten Duck's by sniper gun."),
    }},
}};

}  // namespace

const std::array<AnimalLevels, kAnimalCount>& LevelCatalogue() {
    return kCatalogue;
}

}  // namespace rl::menus
