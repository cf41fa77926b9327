#pragma once
// The setup scripts of the map scenes: when a map scene starts, its script reads the selection flags of
// the scene's levels and turns the scene into the chosen level (which animals wake, where the hunter
// stands, day or night); while the hunt runs it may offer the night-vision toggle. One implementation
// driven by a member row; each script is a named class over its row.
#include <span>
#include <string_view>
#include <vector>

#include "levels/map_look.h"
#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "platform/render/render.h"
#include "state/button_layout.h"
#include "state/hud_places.h"
#include "state/level_table.h"

namespace rl {

// The levels of the scene that a script tests as one list: those of one task hunting one quarry.
struct FlagList {
    Task task = Task::Family;
    std::string_view quarry{};
};

enum class FlagOrder {
    FirstOfEachList,  // per list, the first flag at 1 is applied
    EveryInOrder,     // every flag at 1 is applied, list after list: a later one overrides
};

enum class LookChange {
    None,      // the scene keeps the look it was built with
    NightSky,  // night levels: the night sky, the night ambient, the main light off
    Whole,     // the level's look, day or night: sky, fog, ambient, main light and look-bound scenery
};

// The goggles are offered on a level that plays at night, and only there: a day map offers none.
enum class NightVisionRule {
    Never,
    ForNightLists,  // once for each list with one of its night levels' flags at 1
    ForFlags,       // once for each flag of `nightVisionFlags` at 1, in that order
};

struct SetupMember {
    std::string_view className{};
    std::string_view scene{};
    std::span<const FlagList> lists = {};
    FlagOrder order = FlagOrder::FirstOfEachList;
    bool movesHunter = false;      // to the level's stand
    bool resetsTimeScale = false;  // time scale 1 before any flag is read
    LookChange look = LookChange::None;
    NightVisionRule nightVision = NightVisionRule::Never;
    bool nightHint = false;  // a hint to put the goggles on while night vision is off
    std::span<const std::string_view> nightVisionFlags = {};
    // Scenery groups (by object name) switched off whenever a level is applied.
    std::span<const std::string_view> hideOnApply = {};
};

// Every setup script of the game.
std::span<const SetupMember* const> SetupMembers();
const SetupMember* SetupMemberNamed(std::string_view className);
// The levels of a member's lists, list by list, in the order it tests them.
std::vector<std::vector<const LevelRecord*>> LevelLists(const SetupMember& member);

class LevelSetup : public Component {
public:
    // ---- assigned in the scene ----
    std::vector<Ref<GameObject>> slots{};      // every animal slot of the map; a level names them
    std::vector<Ref<GameObject>> campoints{};  // the stands; a level names one
    Ref<GameObject> playerTransform;
    Ref<GameObject> mainlight;
    LookDef skyboxday, skyboxnight;
    std::vector<Ref<GameObject>> scenery{};                 // named groups the member may hide
    std::vector<Ref<GameObject>> dayScenery, nightScenery;  // shown only in that look
    Ref<ImageEffect> nightvision, nightvision1;
    GuiStyle nightstyle, textstyle;

    bool nightmode = false;  // night vision is on

    static constexpr Rect kNightButton = HudPlaces::kNightButton;
    static constexpr Rect kNightHint{1024 - 160, 300, 150, 100};
    static constexpr int kNightControlDepth = -1;  // drawn over the scope (lower is on top)
    // In the left-handed layout the night-vision button goes with the other buttons to the left:
    // beside the fire button's own place, level with its foot, where the zoom and HOLD buttons sit
    // right-handed. The left column above is the clock's, the shot card's and its Replay button's.
    static constexpr float kLeftHandNightX = ButtonLayout::kLeftHandNightX;
    static constexpr float kLeftHandNightFoot = ButtonLayout::kLeftHandNightFoot;
    // Where a night-vision button at `button` shows for the player's hand, and its hint.
    static Rect ForHand(Rect button);
    static Rect HintFor(Rect button);

    const SetupMember& member() const { return *member_; }
    // The levels applied at start, in order; the last one is the level being played.
    const std::vector<const LevelRecord*>& applied() const { return applied_; }

    void Start() override;
    void OnGUI() override;
    // What a press of the night-vision button does.
    void ToggleNightVision();

protected:
    explicit LevelSetup(const SetupMember& member) : member_(&member) {}

private:
    void Apply(const LevelRecord& level);
    void NightVisionControl(Rect button);
    GameObject* Named(const std::vector<Ref<GameObject>>& among, std::string_view name) const;

    const SetupMember* member_;
    std::vector<const LevelRecord*> applied_{};
};

extern const SetupMember kLevelController, kLevel_2_Controller, kWolfInstantiate, kStagInstantiate,
    kLevel_Controller_Snow, kDuckLevelController, kPlainLevelController, kHighSnowLevelController;

class LevelController final : public LevelSetup {
public:
    LevelController() : LevelSetup(kLevelController) {}
};
class Level_2_Controller final : public LevelSetup {
public:
    Level_2_Controller() : LevelSetup(kLevel_2_Controller) {}
};
class WolfInstantiate final : public LevelSetup {
public:
    WolfInstantiate() : LevelSetup(kWolfInstantiate) {}
};
class StagInstantiate final : public LevelSetup {
public:
    StagInstantiate() : LevelSetup(kStagInstantiate) {}
};
class Level_Controller_Snow final : public LevelSetup {
public:
    Level_Controller_Snow() : LevelSetup(kLevel_Controller_Snow) {}
};
class DuckLevelController final : public LevelSetup {
public:
    DuckLevelController() : LevelSetup(kDuckLevelController) {}
};
// The career's own maps: the plain and the high snow.
class PlainLevelController final : public LevelSetup {
public:
    PlainLevelController() : LevelSetup(kPlainLevelController) {}
};
class HighSnowLevelController final : public LevelSetup {
public:
    HighSnowLevelController() : LevelSetup(kHighSnowLevelController) {}
};

// Adds the setup script named `className` to an object; null for a name no member has.
LevelSetup* AddSetupScript(GameObject& on, std::string_view className);

// The "level" section of the state dump: the setup script of the scene and the level it applied.
void RegisterLevelDump();

}  // namespace rl
