/*
 * Holds the game's levels as two constant tables, 48 family rows and 25 career rows, and answers
 * lookups on them by number, scene or flag. Of and Career build the rows, working out the rifle
 * from the level number and taking animal slots as views into the name arrays. Lookups are linear
 * scans in table order, so the order of the rows decides which level counts as a map's first. The
 * level records they hand back are the table's own, not copies, and stay valid for the whole run.
 * Nothing here reads or writes the store.
 */
#include "state/level_table.h"

#include <array>
#include <stdexcept>
#include <string>

#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl {

namespace {

using Keys = std::span<const std::string_view>;

// ---- flags of other families that a level clears, so that a flag left over from an earlier hunt
// cannot wake the wrong animals in a shared map scene ----
constexpr std::array<std::string_view, 5> kRabbitFlags12467{
    keys::RabbitLevel1, keys::RabbitLevel2, keys::RabbitLevel4, keys::RabbitLevel6, keys::RabbitLevel7};
// These three are not the whole clearing for a rabbit level on Level5: StartLevelSelection also
// zeroes what FlagsReadOn lists for the map, which brings in Staglevel3 and Staglevel4.
constexpr std::array<std::string_view, 3> kStagFlags127{keys::Staglevel1, keys::Staglevel2, keys::Staglevel7};
constexpr std::array<std::string_view, 2> kStagFlags36{keys::Staglevel3, keys::Staglevel6};
// Wolf levels 1 and 2 play on Level4, so the boar rows on that map clear these two. The boar rows
// on Level1 clear kWolfFlags3468 instead, the wolf levels of that map. Moving a wolf level to the
// other map means moving its flag between the two lists.
constexpr std::array<std::string_view, 2> kWolfFlags12{keys::Wolflevel1, keys::Wolflevel2};
constexpr std::array<std::string_view, 4> kWolfFlags3468{keys::Wolflevel3, keys::Wolflevel4, keys::Wolflevel6,
                                                         keys::Wolflevel8};

// ---- animal slots of the maps; a level wakes a run of them or a list of its own ----
constexpr std::array<std::string_view, 7> kWolfnight{"wolfnight1", "wolfnight2", "wolfnight3", "wolfnight4",
                                                     "wolfnight5", "wolfnight6", "wolfnight7"};
// Boar rows on both Level1 and Level4 cut from this one run, so a name changed here changes for
// both maps.
constexpr std::array<std::string_view, 8> kBoar{"boar1", "boar2", "boar3", "boar4",
                                                "boar5", "boar6", "boar7", "boar8"};
constexpr std::array<std::string_view, 8> kLevel2Rabbits{"Rabbit1", "Rabbit2", "Rabbit3", "Rabbit4",
                                                         "Rabbit5", "Rabbit6", "Rabbit7", "Rabbit8"};
// Run gives only neighbouring slots, so a set with gaps has an array of its own, with the slot
// numbers in its name: 12368 is Rabbit1, 2, 3, 6 and 8.
constexpr std::array<std::string_view, 5> kLevel2Rabbits12368{"Rabbit1", "Rabbit2", "Rabbit3", "Rabbit6",
                                                              "Rabbit8"};
constexpr std::array<std::string_view, 10> kLevel2Eagles{"Eagle1", "Eagle2", "Eagle3", "Eagle4", "Eagle5",
                                                         "Eagle6", "Eagle7", "Eagle8", "Eagle9", "Eagle10"};
constexpr std::array<std::string_view, 5> kLevel2Eagles12579{"Eagle1", "Eagle2", "Eagle5", "Eagle7",
                                                             "Eagle9"};
// The closing 0 in the name means slot 10. The seven eagles leave one to spare over eagle level
// 6's target of 6.
constexpr std::array<std::string_view, 7> kLevel2Eagles2356790{"Eagle2", "Eagle3", "Eagle5", "Eagle6",
                                                               "Eagle7", "Eagle9", "Eagle10"};
// Spelled with a small w, unlike the Wolf1 of kLevel6Wolves. String views compare by exact case,
// so the two spellings are different names.
constexpr std::array<std::string_view, 3> kLevel4Wolves{"wolf1", "wolf2", "wolf3"};
constexpr std::array<std::string_view, 12> kLevel4Eagles{"eagle1", "eagle2",  "eagle3",  "eagle4",
                                                         "eagle5", "eagle6",  "eagle7",  "eagle8",
                                                         "eagle9", "eagle10", "eagle11", "eagle12"};
constexpr std::array<std::string_view, 4> kLevel4Eagles1_2_11_12{"eagle1", "eagle2", "eagle11", "eagle12"};
constexpr std::array<std::string_view, 8> kLevel4Eagles123_8to12{"eagle1", "eagle2",  "eagle3",  "eagle8",
                                                                 "eagle9", "eagle10", "eagle11", "eagle12"};
constexpr std::array<std::string_view, 8> kLevel5Stags{"Stag1", "Stag2", "Stag3", "Stag4",
                                                       "Stag5", "Stag6", "Stag7", "Stag8"};
// Stag10 lies outside kLevel5Stags, which ends at Stag8, so no run of that array could give this
// set. Stag level 4 wakes all eight for a target of 3.
constexpr std::array<std::string_view, 8> kLevel5Stags1to6_8_10{"Stag1", "Stag2", "Stag3", "Stag4",
                                                                "Stag5", "Stag6", "Stag8", "Stag10"};
// The position in this array equals the number in the name, which Rabbits5 relies on. A name
// inserted or dropped in the middle would shift the ranges cut from it.
constexpr std::array<std::string_view, 11> kLevel5Rabbits{"Rabbit0", "Rabbit1", "Rabbit2", "Rabbit3",
                                                          "Rabbit4", "Rabbit5", "Rabbit6", "Rabbit7",
                                                          "Rabbit8", "Rabbit9", "Rabbit10"};
constexpr std::array<std::string_view, 5> kLevel5Rabbits0_4to7{"Rabbit0", "Rabbit4", "Rabbit5", "Rabbit6",
                                                               "Rabbit7"};
// The name Stag1 also stands in kLevel3Stags and kLevel5Stags, so a slot name identifies an animal
// only together with the scene of its row.
constexpr std::array<std::string_view, 4> kLevel6Stags{"Stag1", "Stag2", "Stag3", "Stag4"};
constexpr std::array<std::string_view, 6> kLevel6Wolves{"Wolf1", "Wolf2", "Wolf3", "Wolf4", "Wolf5", "Wolf6"};
constexpr std::array<std::string_view, 5> kLevel6Wolves1to4_6{"Wolf1", "Wolf2", "Wolf3", "Wolf4", "Wolf6"};
// Family duck levels by day and by night and the career levels 3 and 18 all draw on this run, and
// all of them play on Level3.
constexpr std::array<std::string_view, 12> kDucks{"Duck1", "Duck2", "Duck3", "Duck4",  "Duck5",  "Duck6",
                                                  "Duck7", "Duck8", "Duck9", "Duck10", "Duck11", "Duck12"};
constexpr std::array<std::string_view, 6> kDucks1to3_10to12{"Duck1",  "Duck2",  "Duck3",
                                                            "Duck10", "Duck11", "Duck12"};
// Leaves out Duck7 and Duck8, which gives ten ducks for duck level 6's target of 8.
constexpr std::array<std::string_view, 10> kDucks1to6_9to12{"Duck1", "Duck2", "Duck3",  "Duck4",  "Duck5",
                                                            "Duck6", "Duck9", "Duck10", "Duck11", "Duck12"};
constexpr std::array<std::string_view, 7> kLevel3Stags{"Stag1", "Stag2", "Stag3", "Stag4",
                                                       "Stag5", "Stag6", "Stag7"};
// The career's own animals on maps it shares with the families.
// The night woods' bears: the one that charges straight at the hunter first, so the first career level
// meets it; the lion hunt wakes the bear that stalks the hunter by its attack points.
constexpr std::array<std::string_view, 4> kLevel1Bears{"bear4", "bear1", "bear2", "bear3"};
constexpr std::array<std::string_view, 3> kLevel1Lions{"lion1", "lion2", "bear5"};
constexpr std::array<std::string_view, 3> kLevel6Bears{"SnowBear1", "SnowBear2", "SnowBear3"};
constexpr std::array<std::string_view, 5> kPlainStags{"PlainStag1", "PlainStag2", "PlainStag3", "PlainStag4",
                                                      "PlainStag5"};
constexpr std::array<std::string_view, 3> kPlainLions{"PlainLion1", "PlainLion2", "PlainLion3"};
constexpr std::array<std::string_view, 3> kPlainRabbits{"PlainRabbit1", "PlainRabbit2", "PlainRabbit3"};
constexpr std::array<std::string_view, 6> kHighStags{"HighStag1", "HighStag2", "HighStag3",
                                                     "HighStag4", "HighStag5", "HighStag6"};
constexpr std::array<std::string_view, 5> kHighBears{"HighBear1", "HighBear2", "HighBear3", "HighBear4",
                                                     "HighBear5"};
constexpr std::array<std::string_view, 5> kHighLions{"HighLion1", "HighLion2", "HighLion3", "HighLion4",
                                                     "HighLion5"};
// Career level 4 wakes the first three of these and career level 14 all six.
constexpr std::array<std::string_view, 6> kLevel6Eagles{"SnowEagle1", "SnowEagle2", "SnowEagle3",
                                                        "SnowEagle4", "SnowEagle5", "SnowEagle6"};

// Slots `from` to `to` (1-based, inclusive) of a run.
template <size_t N>
constexpr Keys Run(const std::array<std::string_view, N>& run, size_t from, size_t to) {
    // Positions count here, not the digits in the names: Run(kLevel1Bears, 1, 2) gives bear4 and
    // bear1. For Run(kDucks, 3, 10) the view starts at index 2 and is 8 long, Duck3 to Duck10.
    // `from` must be at least 1, since 0 - 1 wraps round in size_t, and `to` at most the array's
    // size. The result is a view, so the array has to outlive it, as the namespace-scope arrays
    // do.
    return Keys(run).subspan(from - 1, to - from + 1);
}
// The rabbits of "Level5" start at Rabbit0.
constexpr Keys Rabbits5(size_t from, size_t to) {
    // No 1 is taken off `from`, because slot 0 sits at index 0: Rabbits5(2, 10) starts at index 2
    // and is 9 long, Rabbit2 to Rabbit10. Going through Run with the same numbers would begin one
    // rabbit too early.
    return Keys(kLevel5Rabbits).subspan(from, to - from + 1);
}

// The rifle a player could own when a level opens. A win pays 25 to 50 a kill and 10 a second left,
// so 150 to 400 a hunt on top of the first 600. A player who reaches level 5 of a family has won
// about sixteen hunts across the families, enough for the 4000 of rifle 2; level 7 comes after
// about thirty, enough for the 6000 of rifle 3.
constexpr int RifleAt(int number) {
    // Levels 5 and 6 give rifle 2, levels 7 and 8 give rifle 3.
    return number <= 4 ? 1 : number <= 6 ? 2 : 3;
}

// Builds a family row. The rifle follows from the level number, so a row cannot state one that
// disagrees with RifleAt. Label, reward and price are not set and keep the record's defaults.
// Designated initializers have to follow the order in which LevelRecord declares its fields, so
// reordering that struct means reordering both builders.
constexpr LevelRecord Of(Animal family, std::string_view quarry, int n, int kills, int time, TaskWords hint,
                         std::string_view scene, std::string_view flag, Keys alsoZero, std::string_view stand,
                         Keys slots, Look look, Rect nightButton = {}) {
    return {.task = Task::Family,
            .family = family,
            .number = n,
            .quarry = quarry,
            .scene = scene,
            .flag = flag,
            .alsoZero = alsoZero,
            .kills = kills,
            .time = time,
            .hint = hint,
            .stand = stand,
            .slots = slots,
            .look = look,
            .nightButton = nightButton,
            .rifle = RifleAt(n)};
}

using enum Animal;
constexpr Look Day = Look::Day, Night = Look::Night;
// For rows that clear nothing beyond their family and their map: the alsoZero loop in
// StartLevelSelection then has nothing to go through.
constexpr Keys None{};

// The arguments after the quarry are level number, kill target, seconds, hint, scene, flag, extra
// flags to clear, stand, slots and look. Each row wakes at least as many slots as its kill target;
// with fewer, the listed slots alone could not meet it. Each flag constant stands in one row only,
// which FamilyLevelOf depends on. The size is spelled out: a surplus row does not compile, but a
// missing one silently leaves a default record at the end, so change the 48 along with the rows.
const std::array<LevelRecord, 48> kFamilyLevels{{
    // ---- stag ----
    Of(Stag, "Stag", 1, 2, 23, TaskWords{Txt::kStags}, scenes::Level6, keys::Staglevel1, kRabbitFlags12467,
       "stagcampoint", Run(kLevel6Stags, 1, 2), Day),
    Of(Stag, "Stag", 2, 2, 25, TaskWords{Txt::kStags}, scenes::Level3, keys::Staglevel2, kRabbitFlags12467,
       "", Run(kLevel3Stags, 1, 4), Night),
    Of(Stag, "Stag", 3, 2, 15, TaskWords{Txt::kStags}, scenes::Level5, keys::Staglevel3, None, "campoint1",
       Run(kLevel5Stags, 1, 2), Day),
    Of(Stag, "Stag", 4, 3, 20, TaskWords{Txt::kStags}, scenes::Level5, keys::Staglevel4, None, "campoint1",
       kLevel5Stags1to6_8_10, Day),
    Of(Stag, "Stag", 5, 4, 25, TaskWords{Txt::kStags}, scenes::Level3, keys::Staglevel5, None, "",
       Run(kLevel3Stags, 1, 5), Night),
    Of(Stag, "Stag", 6, 4, 30, TaskWords{Txt::kStags}, scenes::Level6, keys::Staglevel6, None, "stagcampoint",
       Run(kLevel6Stags, 1, 4), Day),
    Of(Stag, "Stag", 7, 7, 35, TaskWords{Txt::kStags}, scenes::Level5, keys::Staglevel7, kRabbitFlags12467,
       "campoint2", Run(kLevel5Stags, 1, 8), Day),
    Of(Stag, "Stag", 8, 7, 40, TaskWords{Txt::kStags}, scenes::Level3, keys::Staglevel8, None, "",
       Run(kLevel3Stags, 1, 7), Night),
    // ---- rabbit ----
    Of(Rabbit, "Rabbit", 1, 1, 25, TaskWords{Txt::kRabbits}, scenes::Level5, keys::RabbitLevel1,
       kStagFlags127, "Rabbitcampoint", Rabbits5(0, 1), Day),
    Of(Rabbit, "Rabbit", 2, 3, 30, TaskWords{Txt::kRabbits}, scenes::Level5, keys::RabbitLevel2,
       kStagFlags127, "Rabbitcampoint2", kLevel5Rabbits0_4to7, Day),
    Of(Rabbit, "Rabbit", 3, 2, 28, TaskWords{Txt::kRabbits}, scenes::Level2, keys::RabbitLevel3, None, "",
       Run(kLevel2Rabbits, 1, 3), Night),
    Of(Rabbit, "Rabbit", 4, 4, 35, TaskWords{Txt::kRabbits}, scenes::Level5, keys::RabbitLevel4,
       kStagFlags127, "Rabbitcampoint", Rabbits5(0, 4), Day),
    Of(Rabbit, "Rabbit", 5, 5, 40, TaskWords{Txt::kRabbits}, scenes::Level2, keys::RabbitLevel5, None, "",
       kLevel2Rabbits12368, Night),
    Of(Rabbit, "Rabbit", 6, 6, 40, TaskWords{Txt::kRabbits}, scenes::Level5, keys::RabbitLevel6,
       kStagFlags127, "Rabbitcampoint2", Rabbits5(2, 10), Day),
    Of(Rabbit, "Rabbit", 7, 7, 50, TaskWords{Txt::kRabbits}, scenes::Level5, keys::RabbitLevel7,
       kStagFlags127, "Rabbitcampoint2", Rabbits5(0, 10), Day),
    Of(Rabbit, "Rabbit", 8, 8, 60, TaskWords{Txt::kRabbits}, scenes::Level2, keys::RabbitLevel8, None, "",
       Run(kLevel2Rabbits, 1, 8), Night),
    // ---- wolf ----
    Of(Wolf, "Wolf", 1, 2, 23, TaskWords{Txt::kWolves}, scenes::Level4, keys::Wolflevel1, None,
       "wolfcampoint", Run(kLevel4Wolves, 1, 2), Day),
    Of(Wolf, "Wolf", 2, 3, 30, TaskWords{Txt::kWolves}, scenes::Level4, keys::Wolflevel2, None,
       "wolfcampoint", Run(kLevel4Wolves, 1, 3), Day),
    Of(Wolf, "Wolf", 3, 2, 30, TaskWords{Txt::kWolves}, scenes::Level1, keys::Wolflevel3, None, "",
       Run(kWolfnight, 1, 2), Night),
    Of(Wolf, "Wolf", 4, 3, 40, TaskWords{Txt::kWolves}, scenes::Level1, keys::Wolflevel4, None, "",
       Run(kWolfnight, 1, 4), Night),
    Of(Wolf, "Wolf", 5, 5, 40, TaskWords{Txt::kWolves}, scenes::Level6, keys::Wolflevel5, kStagFlags36,
       "WolfCamPoint", kLevel6Wolves1to4_6, Day),
    Of(Wolf, "Wolf", 6, 5, 40, TaskWords{Txt::kWolves}, scenes::Level1, keys::Wolflevel6, None, "",
       Run(kWolfnight, 1, 6), Night),
    Of(Wolf, "Wolf", 7, 6, 50, TaskWords{Txt::kWolves}, scenes::Level6, keys::Wolflevel7, kStagFlags36,
       "WolfCamPoint", Run(kLevel6Wolves, 1, 6), Day),
    Of(Wolf, "Wolf", 8, 7, 50, TaskWords{Txt::kWolves}, scenes::Level1, keys::Wolflevel8, None, "",
       Run(kWolfnight, 1, 7), Night),
    // ---- boar ----
    Of(Boar, "Boar", 1, 1, 23, TaskWords{Txt::kBoars}, scenes::Level4, keys::Boarlevel1, kWolfFlags12,
       "BoarCamPoint1", Run(kBoar, 1, 2), Day),
    Of(Boar, "Boar", 2, 2, 25, TaskWords{Txt::kBoars}, scenes::Level4, keys::Boarlevel2, kWolfFlags12,
       "BoarCamPoint1", Run(kBoar, 1, 3), Day),
    Of(Boar, "Boar", 3, 2, 25, TaskWords{Txt::kBoars}, scenes::Level1, keys::Boarlevel3, kWolfFlags3468, "",
       Run(kBoar, 1, 3), Night),
    Of(Boar, "Boar", 4, 4, 30, TaskWords{Txt::kBoars}, scenes::Level4, keys::Boarlevel4, kWolfFlags12,
       "BoarCamPoint1", Run(kBoar, 1, 5), Day),
    Of(Boar, "Boar", 5, 4, 30, TaskWords{Txt::kBoars}, scenes::Level1, keys::Boarlevel5, kWolfFlags3468, "",
       Run(kBoar, 1, 4), Night),
    // Boar level 6 draws a taller night-vision button.
    Of(Boar, "Boar", 6, 5, 35, TaskWords{Txt::kBoars}, scenes::Level1, keys::Boarlevel6, kWolfFlags3468, "",
       Run(kBoar, 1, 5), Night, Rect{1024 - 150, 240, 116, 155}),
    Of(Boar, "Boar", 7, 6, 40, TaskWords{Txt::kBoars}, scenes::Level1, keys::Boarlevel7, kWolfFlags3468, "",
       Run(kBoar, 1, 6), Night),
    Of(Boar, "Boar", 8, 7, 50, TaskWords{Txt::kBoars}, scenes::Level4, keys::Boarlevel8, kWolfFlags12,
       "BoarCamPoint1", Run(kBoar, 1, 8), Day),
    // ---- eagle ----
    Of(Eagle, "Eagle", 1, 1, 23, TaskWords{Txt::kEagles}, scenes::Level4, keys::Eaglelevel1, None,
       "eagle1campoint", kLevel4Eagles1_2_11_12, Day),
    Of(Eagle, "Eagle", 2, 2, 25, TaskWords{Txt::kEagles}, scenes::Level4, keys::Eaglelevel2, None,
       "eagle1campoint", Run(kLevel4Eagles, 1, 4), Day),
    Of(Eagle, "Eagle", 3, 4, 35, TaskWords{Txt::kEagles}, scenes::Level4, keys::Eaglelevel3, None,
       "eagle1campoint2", Run(kLevel4Eagles, 6, 11), Day),
    Of(Eagle, "Eagle", 4, 6, 50, TaskWords{Txt::kEagles}, scenes::Level4, keys::Eaglelevel4, None,
       "eagle1campoint2", kLevel4Eagles123_8to12, Day),
    Of(Eagle, "Eagle", 5, 4, 40, TaskWords{Txt::kEagles}, scenes::Level2, keys::Eaglelevel5, None, "",
       kLevel2Eagles12579, Night),
    Of(Eagle, "Eagle", 6, 6, 50, TaskWords{Txt::kEagles}, scenes::Level2, keys::Eaglelevel6, None, "",
       kLevel2Eagles2356790, Night),
    Of(Eagle, "Eagle", 7, 8, 50, TaskWords{Txt::kEagles}, scenes::Level4, keys::Eaglelevel7, None,
       "eagle1campoint2", Run(kLevel4Eagles, 1, 12), Day),
    Of(Eagle, "Eagle", 8, 8, 50, TaskWords{Txt::kEagles}, scenes::Level2, keys::Eaglelevel8, None, "",
       Run(kLevel2Eagles, 1, 10), Night),
    // ---- duck ----
    Of(Duck, "Duck", 1, 2, 24, TaskWords{Txt::kDucks}, scenes::Level3, keys::Ducklevel1, None, "",
       Run(kDucks, 1, 3), Day),
    Of(Duck, "Duck", 2, 3, 25, TaskWords{Txt::kDucks}, scenes::Level3, keys::Ducklevel2, None, "",
       Run(kDucks, 1, 4), Day),
    Of(Duck, "Duck", 3, 4, 30, TaskWords{Txt::kDucks}, scenes::Level3, keys::Ducklevel3, None, "",
       Run(kDucks, 1, 6), Day),
    Of(Duck, "Duck", 4, 4, 35, TaskWords{Txt::kDucks}, scenes::Level3, keys::Ducklevel4, None, "",
       Run(kDucks, 1, 4), Night),
    Of(Duck, "Duck", 5, 5, 40, TaskWords{Txt::kDucks}, scenes::Level3, keys::Ducklevel5, None, "",
       kDucks1to3_10to12, Night),
    Of(Duck, "Duck", 6, 8, 50, TaskWords{Txt::kDucks}, scenes::Level3, keys::Ducklevel6, None, "",
       kDucks1to6_9to12, Day),
    Of(Duck, "Duck", 7, 6, 60, TaskWords{Txt::kDucks}, scenes::Level3, keys::Ducklevel7, None, "",
       Run(kDucks, 3, 10), Night),
    Of(Duck, "Duck", 8, 10, 60, TaskWords{Txt::kDucks}, scenes::Level3, keys::Ducklevel8, None, "",
       Run(kDucks, 1, 12), Night),
}};

// The career's levels. Their time limits give a player with the rifle he could own by then a few
// seconds per kill beyond the family levels of the same target, all below a minute so the screen's
// "00 : " fits. Rifles: unlocks cost 1000 to 15000 and a career win pays 300 to 6000 plus the hunt's
// payout, so rifle 2 (4000) is within reach from level 7, rifle 3 (6000) from 13 and rifle 4 (8000)
// from 19.
constexpr int CareerRifleAt(int n) {
    // Level 12 still gives rifle 2 and level 13 gives rifle 3. Numbers above 18 all give rifle 4,
    // so a level added after 25 would as well.
    return n <= 6 ? 1 : n <= 12 ? 2 : n <= 18 ? 3 : 4;
}

// Where a career level plays on its map: the stand, the slots it wakes and its look.
struct Layout {
    std::string_view stand{};
    // A view like the one Run returns, so the Layout itself may be a temporary in the row while
    // the names stay in their array.
    Keys slots{};
    // With the Layout argument left out, a career row gets no slots and the day look.
    Look look = Look::Day;
};

// Builds a career row. Family is not set here, so a career record's family says nothing about its
// animal; the quarry does. The hint is the task shown when the hunt starts, through TaskText in
// StartLevelSelection, and is kept apart from the label because their words can differ: level 4
// hints at kEagles but is labelled kGoldenEagles.
constexpr LevelRecord Career(int n, std::string_view quarry, std::string_view scene, std::string_view flag,
                             int kills, int time, TaskWords hint, TaskWords label, int reward, int price,
                             Layout at = {}) {
    return {.task = Task::Career,
            .number = n,
            .quarry = quarry,
            .scene = scene,
            .flag = flag,
            .alsoZero = {},
            .kills = kills,
            .time = time,
            .hint = hint,
            .stand = at.stand,
            .slots = at.slots,
            .look = at.look,
            .rifle = CareerRifleAt(n),
            .label = label,
            .reward = reward,
            .price = price};
}

// The two numbers after the flag are kill target and seconds; the two before the Layout are reward
// and price, and level 1 has a price of 0. Each row wakes at least one slot more than its target.
// Some flags are shared with the family table, but on another map: keys::Wolflevel1 is family wolf
// level 1 on Level4 and career level 6 on Level6. A flag used twice on one map could not tell its
// two levels apart. Mind the capitals too: keys::DuckLevel1 here and keys::Ducklevel1 in the duck
// family are separate constants, both for Level3.
const std::array<LevelRecord, 25> kCareerLevels{{
    Career(1, "Bear", scenes::Level1, keys::BearLevel1, 1, 30, TaskWords{Txt::kBears},
           TaskWords{Txt::kBears, true}, 300, 0, Layout{"", Run(kLevel1Bears, 1, 2), Night}),
    Career(2, "Rabbit", scenes::Level8, keys::RabbitLevel1, 1, 30, TaskWords{Txt::kRabbits},
           TaskWords{Txt::kRabbits, true}, 400, 1000,
           Layout{"RabbitCamPoint", Run(kPlainRabbits, 1, 2), Day}),
    Career(3, "Duck", scenes::Level3, keys::DuckLevel1, 1, 30, TaskWords{Txt::kFlyingDucks},
           TaskWords{Txt::kFlyingDucks, true}, 600, 1200, Layout{"", Run(kDucks, 1, 3), Day}),
    Career(4, "Eagle", scenes::Level6, keys::Eaglelevel2, 1, 30, TaskWords{Txt::kEagles},
           TaskWords{Txt::kGoldenEagles, true}, 800, 1400,
           Layout{"stagcampoint", Run(kLevel6Eagles, 1, 3), Day}),
    Career(5, "Bear", scenes::Level6, keys::Bearlevel2, 2, 35, TaskWords{Txt::kBears},
           TaskWords{Txt::kBears, true}, 900, 1600, Layout{"WolfCamPoint", kLevel6Bears, Day}),
    Career(6, "Wolf", scenes::Level6, keys::Wolflevel1, 1, 30, TaskWords{Txt::kWolves},
           TaskWords{Txt::kWolves, true}, 1000, 1900, Layout{"WolfCamPoint", Run(kLevel6Wolves, 1, 2), Day}),
    Career(7, "Wolf", scenes::Level1, keys::WolflevelNight, 2, 35, TaskWords{Txt::kWolves},
           TaskWords{Txt::kWolves, true}, 1200, 2200, Layout{"", Run(kWolfnight, 1, 3), Night}),
    Career(8, "Stag", scenes::Level8, keys::Staglevel1, 1, 30, TaskWords{Txt::kStags},
           TaskWords{Txt::kStags, true}, 1100, 2200, Layout{"StagCamPoint", Run(kPlainStags, 1, 2), Day}),
    Career(9, "Stag", scenes::Level8, keys::Staglevel2, 2, 35, TaskWords{Txt::kStags},
           TaskWords{Txt::kStags, true}, 1300, 2500, Layout{"StagCamPoint", Run(kPlainStags, 1, 3), Day}),
    Career(10, "Stag", scenes::Level8, keys::Staglevel3, 2, 35, TaskWords{Txt::kStags},
           TaskWords{Txt::kStags, true}, 1400, 2800, Layout{"StagCamPoint", Run(kPlainStags, 2, 4), Day}),
    Career(11, "Lion", scenes::Level8, keys::Lionlevel1, 1, 30, TaskWords{Txt::kLions, true},
           TaskWords{Txt::kLions, true}, 1500, 3200, Layout{"LionCamPoint", Run(kPlainLions, 1, 2), Day}),
    Career(12, "Lion", scenes::Level8, keys::Lionlevel2, 2, 35, TaskWords{Txt::kLions, true},
           TaskWords{Txt::kLions, true}, 2000, 4000, Layout{"LionCamPoint", kPlainLions, Day}),
    Career(13, "Wolf", scenes::Level6, keys::Wolflevel2, 2, 35, TaskWords{Txt::kWolves, true},
           TaskWords{Txt::kWolves, true}, 2200, 4500, Layout{"WolfCamPoint", Run(kLevel6Wolves, 1, 3), Day}),
    Career(14, "Eagle", scenes::Level6, keys::Eaglelevel4, 4, 50, TaskWords{Txt::kEagles, true},
           TaskWords{Txt::kEagles, true}, 2500, 5500, Layout{"stagcampoint", kLevel6Eagles, Day}),
    Career(15, "Stag", scenes::Level3, keys::Staglevel1Night, 3, 45, TaskWords{Txt::kStags, true},
           TaskWords{Txt::kStags, true}, 2800, 6500, Layout{"", Run(kLevel3Stags, 1, 5), Night}),
    Career(16, "Bear", scenes::Level1, keys::Bear_NightLevel1, 1, 30, TaskWords{Txt::kBears, true},
           TaskWords{Txt::kBears, true}, 2500, 6500, Layout{"", kLevel1Bears, Night}),
    Career(17, "Lion", scenes::Level1, keys::Lion_NightLevel1, 1, 30, TaskWords{Txt::kLions, true},
           TaskWords{Txt::kLions, true}, 2800, 7500, Layout{"", kLevel1Lions, Night}),
    Career(18, "Duck", scenes::Level3, keys::Ducklevel1Night, 4, 50, TaskWords{Txt::kDucks, true},
           TaskWords{Txt::kDucks, true}, 3200, 6500, Layout{"", Run(kDucks, 1, 6), Night}),
    Career(19, "Stag", scenes::Level8, keys::Staglevel4, 4, 50, TaskWords{Txt::kStags, true},
           TaskWords{Txt::kStags, true}, 4000, 7500, Layout{"StagCamPoint", kPlainStags, Day}),
    Career(20, "Stag", scenes::Level9, keys::Stag_Snow_Level1, 2, 35, TaskWords{Txt::kStags, true},
           TaskWords{Txt::kStags, true}, 1500, 8000, Layout{"SnowStagCamPoint", Run(kHighStags, 1, 3), Day}),
    Career(21, "Bear", scenes::Level9, keys::Bear_Snow_Level1, 2, 35, TaskWords{Txt::kBears, true},
           TaskWords{Txt::kBears, true}, 2000, 8500,
           Layout{"SnowPredatorCamPoint", Run(kHighBears, 1, 3), Day}),
    Career(22, "Lion", scenes::Level9, keys::Lion_Snow_Level1, 2, 35, TaskWords{Txt::kLions, true},
           TaskWords{Txt::kLions, true}, 2500, 9500,
           Layout{"SnowPredatorCamPoint", Run(kHighLions, 1, 3), Day}),
    Career(23, "Stag", scenes::Level9, keys::Stag_Snow_Level2, 4, 50, TaskWords{Txt::kStags, true},
           TaskWords{Txt::kStags, true}, 4000, 11000, Layout{"SnowStagCamPoint", Run(kHighStags, 1, 5), Day}),
    Career(24, "Bear", scenes::Level9, keys::Bear_Snow_Level2, 4, 55, TaskWords{Txt::kBears, true},
           TaskWords{Txt::kBears, true}, 5000, 13000, Layout{"SnowPredatorCamPoint", kHighBears, Day}),
    Career(25, "Lion", scenes::Level9, keys::Lion_Snow_Level2, 4, 55, TaskWords{Txt::kLions, true},
           TaskWords{Txt::kLions, true}, 6000, 15000, Layout{"SnowPredatorCamPoint", kHighLions, Day}),
}};

}  // namespace

// The same kill count feeds both placeholders, so the number and the animal's name cannot
// disagree. The titled flag picks between two whole sentences in the text table, not a change of
// letters made here.
std::string TaskText(TaskWords words, int kills) {
    return Text(words.titled ? Txt::kTaskHintTitled : Txt::kTaskHint,
                {{"count", CountWord(kills)}, {"animals", Count(words.animals, kills)}});
}

// A view of the constant table, so the rows are not copied and pointers taken to them stay good
// after the span is gone.
std::span<const LevelRecord> FamilyLevels() {
    return kFamilyLevels;
}

std::span<const LevelRecord> CareerLevels() {
    return kCareerLevels;
}

// Throws std::out_of_range for a number the family does not have, such as 0 or 9, since a
// reference cannot say "none". Callers with a number they have not checked must be ready for that;
// CareerLevel returns null instead.
const LevelRecord& FamilyLevel(Animal family, int number) {
    for (const LevelRecord& l : kFamilyLevels)
        if (l.family == family && l.number == number) return l;
    throw std::out_of_range("no level " + std::to_string(number) + " in family " +
                            std::to_string(static_cast<int>(family)));
}

// Null for a number outside 1 to 25. That includes the 0 which StartLevelSelection stores as the
// career level of a family hunt, so a caller passing that on has to test the result.
const LevelRecord* CareerLevel(int number) {
    for (const LevelRecord& l : kCareerLevels)
        if (l.number == number) return &l;
    return nullptr;
}

// Gives one task's levels on the map, in table order, or an empty list for a scene without levels
// of that task. The vector is the caller's own, while the records it points to belong to the
// table.
std::vector<const LevelRecord*> LevelsOn(std::string_view scene, Task task) {
    std::vector<const LevelRecord*> out;
    // `l` refers to the table's row and not to a copy, which is why its address may be kept after
    // the loop and the temporary span are gone.
    for (const LevelRecord& l : task == Task::Family ? FamilyLevels() : CareerLevels())
        if (l.scene == scene) out.push_back(&l);
    return out;
}

// Family levels are tried before career ones, so a career level is returned only for a map with no
// family level. Level6 gives stag level 1 although career levels play there too; Level8 has career
// rows alone and gives career level 2. Null means that no row names the scene.
const LevelRecord* FirstLevelOn(std::string_view scene) {
    // The list lives only as long as the if statement, but front() is a pointer into the table and
    // outlasts it.
    for (Task task : {Task::Family, Task::Career})
        if (const std::vector<const LevelRecord*> on = LevelsOn(scene, task); !on.empty()) return on.front();
    return nullptr;
}

// Calls LevelsOn without a task and so gets its default one; FlagsReadOn is the lookup that names
// both tasks.
std::vector<std::string_view> FamilyFlagGroup(std::string_view scene) {
    std::vector<std::string_view> out;
    for (const LevelRecord* l : LevelsOn(scene)) out.push_back(l->flag);
    return out;
}

// Needs the scene and the task besides the flag, because one key can mean two levels:
// keys::Staglevel1 is a family level on Level6 and career level 8 on Level8. Null when the flag
// has no level of that task on the map.
const LevelRecord* LevelOf(std::string_view flag, std::string_view scene, Task task) {
    for (const LevelRecord* l : LevelsOn(scene, task))
        if (l->flag == flag) return l;
    return nullptr;
}

// Lists family flags first, then career flags. For Level3 that is eleven family flags, three stag
// and eight duck, and three career flags, fourteen in all. StartLevelSelection zeroes the whole
// list before it sets one flag, so a row added to either table is covered without a change there.
std::vector<std::string_view> FlagsReadOn(std::string_view scene) {
    std::vector<std::string_view> out;
    for (Task task : {Task::Family, Task::Career})
        for (const LevelRecord* l : LevelsOn(scene, task)) out.push_back(l->flag);
    return out;
}

// Looks by flag alone, which works because the family table uses no flag constant twice. For a key
// the career shares, such as keys::Wolflevel1, it still returns the family level, so it cannot
// tell which of the two hunts set the flag. A flag found only in career rows gives null.
const LevelRecord* FamilyLevelOf(std::string_view flag) {
    for (const LevelRecord& l : kFamilyLevels)
        if (l.flag == flag) return &l;
    return nullptr;
}

}  // namespace rl
