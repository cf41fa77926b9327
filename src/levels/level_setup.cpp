/*
 * Turns a map's scene into the chosen level, driven by one constant description per map instead of
 * separate code for each. On start the flags in the preferences are checked against the map's
 * level lists, and each chosen level sets the look, the hunter's place and which objects are
 * active. During the hunt the GUI pass reads the flags again to decide whether to offer night
 * vision. A table ties each description to its component class, so scripts can be added and looked
 * up by class name, and a dump section reports what was applied.
 */
#include "levels/level_setup.h"

#include <algorithm>
#include <array>

#include "mission/gui_controller.h"
#include "platform/core/runtime.h"
#include "platform/core/state_dump.h"
#include "platform/core/time.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "state/button_layout.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {

// Each script tests its family lists first, then the career's levels on its map, one list a quarry.
constexpr FlagList Career(std::string_view quarry) {
    // Names the task explicitly; lists written without it keep FlagList's own default task.
    return {.task = Task::Career, .quarry = quarry};
}
// List order is significant: Start walks the lists from left to right, and when levels from two
// lists are applied, the later one overrides what both of them set.
constexpr std::array<FlagList, 5> kWolfThenBoar{
    {{.quarry = "Wolf"}, {.quarry = "Boar"}, Career("Wolf"), Career("Bear"), Career("Lion")}};
constexpr std::array<FlagList, 2> kRabbitThenEagle{{{.quarry = "Rabbit"}, {.quarry = "Eagle"}}};
constexpr std::array<FlagList, 3> kWolfBoarEagle{
    {{.quarry = "Wolf"}, {.quarry = "Boar"}, {.quarry = "Eagle"}}};
constexpr std::array<FlagList, 2> kStagThenRabbit{{{.quarry = "Stag"}, {.quarry = "Rabbit"}}};
// Wolf appears twice because a list is picked by task as well as quarry, so the two entries select
// different levels.
constexpr std::array<FlagList, 5> kStagThenWolf{
    {{.quarry = "Stag"}, {.quarry = "Wolf"}, Career("Eagle"), Career("Bear"), Career("Wolf")}};
constexpr std::array<FlagList, 4> kDuckThenStag{
    {{.quarry = "Duck"}, {.quarry = "Stag"}, Career("Duck"), Career("Stag")}};
constexpr std::array<FlagList, 3> kCareerStagLionRabbit{{Career("Stag"), Career("Lion"), Career("Rabbit")}};
constexpr std::array<FlagList, 3> kCareerStagBearLion{{Career("Stag"), Career("Bear"), Career("Lion")}};
// Matched by object name against the setup's scenery when a level is applied.
constexpr std::array<std::string_view, 1> kRocks{"rocks"};
// The lake's night flags, the career's night duck level among them, in the order the button is drawn.
constexpr std::array<std::string_view, 9> kLakeNightFlags{
    keys::Staglevel8, keys::Staglevel5, keys::Staglevel2, keys::Ducklevel1Night, keys::Ducklevel4,
    keys::Ducklevel5, keys::Ducklevel7, keys::Ducklevel8, keys::Staglevel1Night};

}  // namespace

// Only a night level touches the sky here; a day level leaves the scene's own. The rocks are
// hidden for whichever level is applied, by day or night.
const SetupMember kLevelController{
    .className = "LevelController",
    .scene = scenes::Level1,
    .lists = kWolfThenBoar,
    .order = FlagOrder::FirstOfEachList,
    .look = LookChange::NightSky,
    .nightVision = NightVisionRule::ForNightLists,
    .nightHint = true,
    .hideOnApply = kRocks,
};

const SetupMember kLevel_2_Controller{
    .className = "Level_2_Controller",
    .scene = scenes::Level2,
    .lists = kRabbitThenEagle,
    .order = FlagOrder::FirstOfEachList,
    .look = LookChange::NightSky,
    .nightVision = NightVisionRule::ForNightLists,
    .nightHint = true,
};

// Moves the hunter to the stand named by the applied level, as looked up among the camera points.
const SetupMember kWolfInstantiate{
    .className = "WolfInstantiate",
    .scene = scenes::Level4,
    .lists = kWolfBoarEagle,
    .order = FlagOrder::FirstOfEachList,
    .movesHunter = true,
};

// Every flagged level is applied in turn, so with several flags set the last one decides the
// hunter's place and the active slots. The time scale goes back to 1 at start even if no flag is
// set.
const SetupMember kStagInstantiate{
    .className = "StagInstantiate",
    .scene = scenes::Level5,
    .lists = kStagThenRabbit,
    .order = FlagOrder::EveryInOrder,
    .movesHunter = true,
    .resetsTimeScale = true,
};

// The snow: every level of it plays by day, so none offers the goggles.
const SetupMember kLevel_Controller_Snow{
    .className = "Level_Controller_Snow",
    .scene = scenes::Level6,
    .lists = kStagThenWolf,
    .order = FlagOrder::EveryInOrder,
    .movesHunter = true,
    .nightVision = NightVisionRule::ForNightLists,
};

// The lake: ducks by day and by night, stags at night; the hunter keeps his place on the shore.
const SetupMember kDuckLevelController{
    .className = "DuckLevelController",
    .scene = scenes::Level3,
    .lists = kDuckThenStag,
    .order = FlagOrder::FirstOfEachList,
    .look = LookChange::Whole,
    .nightVision = NightVisionRule::ForFlags,
    .nightHint = true,
    .nightVisionFlags = kLakeNightFlags,
};

// The career's maps: one level at a time, the hunter on its stand, by day.
const SetupMember kPlainLevelController{
    .className = "PlainLevelController",
    .scene = scenes::Level8,
    .lists = kCareerStagLionRabbit,
    .order = FlagOrder::FirstOfEachList,
    .movesHunter = true,
};

// Three career lists, each giving at most one level; if more than one has a flag set, the last of
// them settles the final state.
const SetupMember kHighSnowLevelController{
    .className = "HighSnowLevelController",
    .scene = scenes::Level9,
    .lists = kCareerStagBearLion,
    .order = FlagOrder::FirstOfEachList,
    .movesHunter = true,
};

namespace {

// Pairs a description with the function that adds its component, so a class name read at run time
// can lead to a compile-time type.
struct SetupRow {
    const SetupMember* member;
    LevelSetup& (*add)(GameObject& on);
};

// Gives every setup class the same function signature, so their addresses fit in one table. T must
// derive from LevelSetup for the returned reference to convert.
template <class T>
LevelSetup& Add(GameObject& on) {
    return on.AddComponent<T>();
}

// One row per setup script: its member and the named class over it.
const std::array<SetupRow, 8> kSetupRows{{
    {&kLevelController, &Add<LevelController>},
    {&kLevel_2_Controller, &Add<Level_2_Controller>},
    {&kWolfInstantiate, &Add<WolfInstantiate>},
    {&kStagInstantiate, &Add<StagInstantiate>},
    {&kLevel_Controller_Snow, &Add<Level_Controller_Snow>},
    {&kDuckLevelController, &Add<DuckLevelController>},
    {&kPlainLevelController, &Add<PlainLevelController>},
    {&kHighSnowLevelController, &Add<HighSnowLevelController>},
}};

}  // namespace

// The pointer array is built on the first call and kept static, so the returned span stays valid.
// It follows the order of kSetupRows.
std::span<const SetupMember* const> SetupMembers() {
    static const auto members = [] {
        std::array<const SetupMember*, kSetupRows.size()> out{};
        for (size_t i = 0; i < kSetupRows.size(); ++i) out[i] = kSetupRows[i].member;
        return out;
    }();
    return members;
}

// The match is exact, including case; null means that no setup script has that name.
const SetupMember* SetupMemberNamed(std::string_view className) {
    for (const SetupRow& row : kSetupRows)
        if (row.member->className == className) return row.member;
    return nullptr;
}

// Gives one inner list for each of the member's FlagLists, in the same order, even when no level
// matches. Within a list the levels keep the order LevelsOn returned them in, and that order
// decides which flagged level counts as first.
std::vector<std::vector<const LevelRecord*>> LevelLists(const SetupMember& member) {
    std::vector<std::vector<const LevelRecord*>> lists;
    for (const FlagList& list : member.lists) {
        auto& levels = lists.emplace_back();
        for (const LevelRecord* l : LevelsOn(member.scene, list.task))
            if (l->quarry == list.quarry) levels.push_back(l);
    }
    return lists;
}

// Skips references with no object behind them and returns the first match, or null, so callers
// must test the result.
GameObject* LevelSetup::Named(const std::vector<Ref<GameObject>>& among, std::string_view name) const {
    for (const Ref<GameObject>& r : among)
        if (GameObject* o = r.get(); o && o->name == name) return o;
    return nullptr;
}

// Goes through the flags list by list. With no flag set nothing is applied and the scene stays as
// it was built.
void LevelSetup::Start() {
    nightmode = false;
    if (member_->resetsTimeScale) Time::SetTimeScale(1);
    for (const auto& list : LevelLists(*member_))
        for (const LevelRecord* level : list) {
            // Only the value 1 selects a level; any other number counts as not chosen.
            if (PlayerPrefs::GetInt(level->flag) != 1) continue;
            Apply(*level);
            // Leaves the inner loop only, so the next list is still tested. With two Wolf flags
            // and one Boar flag set, the first Wolf level is applied and then the Boar level.
            if (member_->order == FlagOrder::FirstOfEachList) break;
        }
}

// May run several times in one start. The record is kept by pointer, so it must outlive this
// component.
void LevelSetup::Apply(const LevelRecord& level) {
    applied_.push_back(&level);
    const bool night = level.look == Look::Night;
    if (member_->look == LookChange::NightSky && night) ApplyNightSky(World(), skyboxnight, mainlight.get());
    if (member_->look == LookChange::Whole) {
        // Sets both looks and both groups of scenery explicitly, so a day level applied after a
        // night one undoes it completely.
        ApplyLook(World(), night ? skyboxnight : skyboxday, mainlight.get());
        for (const Ref<GameObject>& g : dayScenery)
            if (GameObject* o = g.get()) o->SetActive(!night);
        for (const Ref<GameObject>& g : nightScenery)
            if (GameObject* o = g.get()) o->SetActive(night);
    }
    // Without a player reference, or with no camera point of the stand's name, the hunter stays
    // where the scene put him.
    if (member_->movesHunter && playerTransform)
        if (const GameObject* stand = Named(campoints, level.stand)) {
            playerTransform->transform().SetPosition(stand->transform().position());
            playerTransform->transform().SetRotation(stand->transform().rotation());
        }
    // Switches every slot on or off, not just the listed ones: with ten slots and two names in the
    // level, the other eight go off. A second level therefore replaces the first one's animals
    // instead of adding to them.
    for (const Ref<GameObject>& slot : slots)
        if (GameObject* o = slot.get())
            o->SetActive(std::find(level.slots.begin(), level.slots.end(), o->name) != level.slots.end());
    // This only hides. Nothing in this method turns the object back on, so a later level in the
    // same start inherits it hidden.
    for (std::string_view name : member_->hideOnApply)
        if (GameObject* o = Named(scenery, name)) o->SetActive(false);
}

// The flag flips even when neither effect is assigned, and either effect may be missing on its
// own. Both follow the flag, so they cannot drift apart.
void LevelSetup::ToggleNightVision() {
    nightmode = !nightmode;
    if (nightvision) nightvision->SetEnabled(nightmode);
    if (nightvision1) nightvision1->SetEnabled(nightmode);
}

// Kept in one place so that the drawn button and the hint beside it are worked out from the same
// rectangle.
Rect LevelSetup::ForHand(Rect button) {
    return ButtonLayout::NightButtonFor(button, ButtonLayout::LeftHanded());
}

Rect LevelSetup::HintFor(Rect button) {
    if (!ButtonLayout::LeftHanded()) return kNightHint;
    // Beside the button, towards the middle: above it is the shot card, under it the screen's edge.
    const Rect shown = ForHand(button);
    // Leaves a gap of 8 and centres the hint on the button's height. For a button at x 20, y 240
    // and 112 square, a hint 40 high lands at x 140, y 276.
    return {shown.x + shown.width + 8, shown.y + (shown.height - kNightHint.height) / 2, kNightHint.width,
            kNightHint.height};
}

// Draws the hint only while the goggles are off, then the button, which toggles them when pressed.
void LevelSetup::NightVisionControl(Rect button) {
    // Over the scope's black surround, which the rifle draws later in the pass: at night the hunter
    // spends most of his time zoomed, and must see the goggles he reaches for.
    const int depth = Gui::depth();
    Gui::SetDepth(kNightControlDepth);
    if (member_->nightHint && !nightmode) Gui::Label(HintFor(button), Text(Txt::kEquipGoggles), textstyle);
    if (Gui::Button(ForHand(button), "", nightstyle)) ToggleNightVision();
    // Puts back the depth found on entry, so whatever is drawn after this is not moved to the
    // control's layer.
    Gui::SetDepth(depth);
}

// Draws nothing once the game is over or when the map's rule is Never, and returns before the
// canvas is set up. The flags are read on each pass, not remembered from Start.
void LevelSetup::OnGUI() {
    if (GUI_Controller::gameover || member_->nightVision == NightVisionRule::Never) return;
    VirtualCanvas canvas;
    switch (member_->nightVision) {
        case NightVisionRule::Never:
            break;
        case NightVisionRule::ForNightLists:
            // Once per list with a night level at 1, so two lists left set draw it twice in one place.
            for (const auto& list : LevelLists(*member_))
                for (const LevelRecord* level : list)
                    if (level->look == Look::Night && PlayerPrefs::GetInt(level->flag) == 1) {
                        // A level may carry its own button rectangle; a width of 0 means it has
                        // none and the shared position is used.
                        NightVisionControl(level->nightButton.width > 0 ? level->nightButton : kNightButton);
                        // Ends the search of this list only; the next list is still checked.
                        break;
                    }
            break;
        case NightVisionRule::ForFlags:
            // Tests the flags by key alone, without going through the level records, so a new
            // night level on such a map must have its flag added to this list.
            for (std::string_view flag : member_->nightVisionFlags)
                if (PlayerPrefs::GetInt(flag) == 1) NightVisionControl(kNightButton);
            break;
    }
}

// The component is created only when the name matches; for an unknown name the object is left
// untouched and null is returned.
LevelSetup* AddSetupScript(GameObject& on, std::string_view className) {
    for (const SetupRow& row : kSetupRows)
        if (row.member->className == className) return &row.add(on);
    return nullptr;
}

namespace {

// The family title is looked up only for family levels; a career level writes an empty string
// there.
std::string LevelJson(const LevelRecord& l) {
    return JsonObject({{"task", JsonString(l.task == Task::Family ? "family" : "career")},
                       {"family", JsonString(l.task == Task::Family ? FamilyOf(l.family).title : "")},
                       {"number", JsonNumber(l.number)},
                       {"quarry", JsonString(l.quarry)},
                       {"flag", JsonString(l.flag)},
                       {"kills", JsonNumber(l.kills)},
                       {"time", JsonNumber(l.time)},
                       {"stand", JsonString(l.stand)},
                       {"look", JsonString(l.look == Look::Night ? "night" : "day")}});
}

// Reports the last level applied, the one whose settings prevailed, along with how many were
// applied, so a count above 1 shows that several flags were set. A scene without a setup script
// gives a JSON null, and so does the level field when nothing was applied.
std::string LevelDumpJson(Runtime& rt) {
    const LevelSetup* setup = rt.FindObjectOfType<LevelSetup>();
    if (!setup) return "null";
    const auto& applied = setup->applied();
    return JsonObject({{"setup", JsonString(setup->member().className)},
                       {"level", applied.empty() ? std::string("null") : LevelJson(*applied.back())},
                       {"applied", JsonNumber(static_cast<double>(applied.size()))},
                       {"nightmode", JsonBool(setup->nightmode)}});
}

}  // namespace

// The section is produced by a callback, so the values are those at the time of the dump, not of
// this call.
void RegisterLevelDump() {
    RegisterDumpSection("level", LevelDumpJson);
}

}  // namespace rl
