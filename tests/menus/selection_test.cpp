// The road from the categories to a hunt: the showcase arrows and camera, the chooser, unlocking by
// progress, and every level of every animal writing its flags and mission and loading its map.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "menus/animal_level_selection.h"
#include "menus/animal_selection.h"
#include "platform/core/animation.h"
#include "platform/render/render.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl::test {
namespace {

// The tests tap fixed canvas rectangles on the category and level screens, then read back the
// scene, the stored preferences and the mission state. One animal number, 0 to 5, ties everything
// together: it is the showcase position, the value stored under SelectedAnimal, the index into the
// name tables below and the family of a level record. Loading the level screen clears every family
// flag, so a test that marks flags to catch a level's writes must do so after Load.
constexpr Rect kRight{924, 348.5f, 53, 71};
constexpr Rect kLeft{29, 348.5f, 53, 71};
constexpr Rect kHunt{744, 688, 200, 62};
constexpr Rect kCategoryBack{30, 688, 196, 62};
constexpr Rect kLevelBack{10, 688, 200, 65};
// Object names in animal-number order. The tests index this table, kShowcase and kAnimalFamilies
// with the same number, so the three orders must agree.
constexpr const char* kScreens[] = {"staglevel", "rabbitlevel", "wolflevel",
                                    "boarlevel", "eaglelevel",  "ducklevel"};
constexpr const char* kShowcase[] = {"stag", "rabbit", "wolf", "boar", "eagle", "duck"};

// Flags come in table order, one per level record, without removing repeats, so the size of the
// result is the number of levels.
std::vector<std::string_view> AllFamilyFlags() {
    std::vector<std::string_view> flags;
    for (const LevelRecord& l : FamilyLevels()) flags.push_back(l.flag);
    return flags;
}

using CategoryScreen = MenuTest;

TEST_F(CategoryScreen, ArrowsStopAtBothEndsAndTheCameraTakesEachViewpoint) {
    Load(scenes::AnimalSelection);
    AnimalSecletion& screen = Only<AnimalSecletion>();
    // Checks the whole state for animal k: the counter, that only its showcase object is active,
    // and that the camera stands at its viewpoint.
    auto expectShown = [&](int k) {
        EXPECT_EQ(screen.counter, k);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Object(kShowcase[i]).activeSelf(), i == k) << kShowcase[i];
        // The viewpoints of the animals start at index 4 of the list: animal 0 uses entry 4 and
        // animal 5 uses entry 9. A list that is too short makes at() throw.
        const Transform& view = screen.Cam_Target_POS.at(static_cast<size_t>(k + 4))->transform();
        EXPECT_EQ(screen.transform().position(), view.position());
        // Position is compared exactly, but rotation gets a hundredth of a degree for rounding in
        // the angle calculation.
        EXPECT_LT(math::Angle(screen.transform().rotation(), view.rotation()), 0.01f);
    };
    Frame();
    expectShown(0);
    // The tap lands where the arrow would be, so this also proves that the list does not wrap
    // round to the last animal.
    Tap(kLeft);  // no left arrow on the first animal
    Frame();
    expectShown(0);
    for (int k = 1; k <= 5; ++k) {
        Tap(kRight);
        Frame();
        expectShown(k);
    }
    Tap(kRight);  // none on the last
    Frame();
    expectShown(5);
    Tap(kLeft);
    Frame();
    expectShown(4);
}

// Each animal on show plays an idle clip, and stands on a plinth that looks the same size for every
// animal and stays clear of the BACK and HUNT buttons.
TEST_F(CategoryScreen, AnimalsMoveOnPlinthsOfOneSizeClearOfTheButtons) {
    Load(scenes::AnimalSelection);
    AnimalSecletion& screen = Only<AnimalSecletion>();
    const Camera& camera = *screen.gameObject().GetComponent<Camera>();
    std::vector<float> widths;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(kShowcase[k]);
        // The first animal is already on show after loading, so only the others need a tap.
        if (k > 0) Tap(kRight);
        Seconds(0.5f);
        GameObject& plinth = Object(kShowcase[k]);
        GameObject& model = Object(std::string(kShowcase[k]) + "_model");
        const Animation* anim = model.GetComponent<Animation>();
        ASSERT_NE(anim, nullptr);
        // One playing clip whose name starts with "idle" is enough; rfind with position 0 matches
        // only at the start of the name.
        bool idle = false;
        for (const auto& state : anim->states())
            idle = idle || (anim->IsPlaying(state->name()) && state->name().rfind("idle", 0) == 0);
        EXPECT_TRUE(idle) << "an idle clip plays";
        // Collects the local rotation of the model and all its descendants, using a stack instead
        // of recursion. The walk visits an unchanged hierarchy in the same order each time, so
        // equal indices in two poses mean the same part.
        auto pose = [&] {
            std::vector<Quat> parts;
            std::vector<const Transform*> open{&model.transform()};
            while (!open.empty()) {
                const Transform* t = open.back();
                open.pop_back();
                parts.push_back(t->localRotation);
                for (int i = 0; i < t->childCount(); ++i) open.push_back(t->GetChild(i));
            }
            return parts;
        };
        const std::vector<Quat> before = pose();
        Seconds(0.7f);
        const std::vector<Quat> after = pose();
        float moved = 0;
        for (size_t i = 0; i < before.size() && i < after.size(); ++i)
            moved = std::max(moved, math::Angle(before[i], after[i]));
        // A clip can count as playing and still move nothing, so at least one part must really
        // have turned by more than a degree.
        EXPECT_GT(moved, 1) << "degrees some part turned in 0.7 s";

        // The plinth's rim, top and bottom, on the canvas.
        const Bounds b = plinth.GetComponent<MeshRenderer>()->mesh->bounds();
        // Canvas y grows downwards, so the lowest point has the largest y and the search for it
        // starts from a very small number.
        float left = 1e9f, right = -1e9f, lowest = -1e9f;
        // Samples the rim every 7.5 degrees as an ellipse around the mesh's own origin, with the
        // bounds' maximum x and z as its radii. The plinth's transform then applies its scale and
        // place before the camera projects each point.
        for (int i = 0; i < 48; ++i) {
            const float a = static_cast<float>(i) / 48 * 6.2831853f;
            for (float y : {b.min.y, b.max.y}) {
                const Vec3 local{std::cos(a) * b.max.x, y, std::sin(a) * b.max.z};
                const Vec3 v = camera.WorldToViewportPoint(plinth.transform().TransformPoint(local));
                left = std::min(left, v.x * kCanvasWidth);
                right = std::max(right, v.x * kCanvasWidth);
                // Viewport y runs upwards from 0 to 1, so it is flipped: 0.25 becomes three
                // quarters of the way down the canvas.
                lowest = std::max(lowest, (1 - v.y) * kCanvasHeight);
            }
        }
        widths.push_back(right - left);
        EXPECT_LT(lowest, kHunt.y) << "the plinth ends above BACK and HUNT";
        EXPECT_LT(lowest, kCategoryBack.y);
    }
    // Every width is compared with the stag's, within 3 percent: if that is 400 units wide, the
    // others may differ by up to 12.
    for (size_t k = 1; k < widths.size(); ++k)
        EXPECT_NEAR(widths[k], widths[0], widths[0] * 0.03f) << kShowcase[k];
}

TEST_F(CategoryScreen, HuntStoresTheAnimalAndOpensItsLevelsHalfASecondLater) {
    Load(scenes::AnimalSelection);
    Tap(kRight);
    Tap(kRight);
    Tap(kHunt);
    // The choice is stored by the tap itself, before the delayed change of scene. Two steps right
    // of the stag is animal 2, the wolf.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::SelectedAnimal), 2);
    Seconds(0.4f);
    EXPECT_EQ(scene(), scenes::AnimalSelection);
    // The two waits put the change between 0.4 and 0.6 seconds after the tap.
    Seconds(0.2f);
    ASSERT_EQ(scene(), scenes::LevelSelection);
    EXPECT_TRUE(Object("wolflevel").activeSelf());
}

TEST_F(CategoryScreen, BackLeavesAtOnce) {
    // FX 1 means effects are on. The level screen's BACK waits in that state, while this one must
    // not.
    PlayerPrefs::SetInt(keys::FX, 1);
    Load(scenes::AnimalSelection);
    Tap(kCategoryBack);
    EXPECT_EQ(scene(), scenes::Newmenu);
}

class Chooser : public MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(Chooser, ClearsEveryFamilyFlagAndShowsTheSelectedScreen) {
    const int selected = GetParam();
    // Flags are set before loading, so the zeros read afterwards can only come from the screen
    // clearing them.
    for (std::string_view flag : AllFamilyFlags()) PlayerPrefs::SetInt(flag, 1);
    PlayerPrefs::SetInt(keys::SelectedAnimal, selected);
    Load(scenes::LevelSelection);
    for (std::string_view flag : AllFamilyFlags()) EXPECT_EQ(PlayerPrefs::GetInt(flag), 0) << flag;
    // Six animals with eight levels each. This keeps the loops over the flags from passing on an
    // incomplete table.
    EXPECT_EQ(AllFamilyFlags().size(), 48u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Object(kScreens[i]).activeSelf(), i == selected) << kScreens[i];
}

// The last value, 6, is past the final animal: no screen matches it, so all six must be hidden.
INSTANTIATE_TEST_SUITE_P(SelectedAnimal, Chooser, ::testing::Values(0, 1, 2, 3, 4, 5, 6));

struct UnlockCase {
    int progress;
    int open;  // levels 1 .. open can be played
};

class Unlocking : public MenuTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(Unlocking, ProgressKeyOpensLevelsInOrder) {
    const UnlockCase c = GetParam();
    for (int animal = 0; animal < 6; ++animal) {
        PlayerPrefs::SetInt(kAnimalFamilies[static_cast<size_t>(animal)].progressKey, c.progress);
        PlayerPrefs::SetInt(keys::SelectedAnimal, animal);
        Load(scenes::LevelSelection);
        const AnimalLevelSelection& screen = *Object(kScreens[animal]).GetComponent<AnimalLevelSelection>();
        for (int level = 1; level <= 8; ++level) EXPECT_EQ(screen.Unlocked(level), level <= c.open) << level;
    }
    // A locked level starts nothing when pressed but says what opens it; the last open one starts its
    // hunt.
    PlayerPrefs::SetInt(keys::SelectedAnimal, 0);
    // The loop above ended on the duck, so the level screen is loaded afresh for the stag.
    Load(scenes::LevelSelection);
    if (c.open < 8) {
        Tap(AnimalLevelSelection::LevelRect(c.open + 1));
        // The notice names the last open level, the one before the level pressed: with progress 3,
        // pressing level 4 gives "Win level 3 first".
        EXPECT_EQ(Device::notice(), "Win level " + std::to_string(c.open) + " first");
        // One more frame, so that a scene change requested by the tap would have shown itself.
        Frame();
        EXPECT_EQ(scene(), scenes::LevelSelection);
        for (std::string_view flag : AllFamilyFlags()) EXPECT_EQ(PlayerPrefs::GetInt(flag), 0) << flag;
    }
    Tap(AnimalLevelSelection::LevelRect(c.open));
    EXPECT_EQ(PlayerPrefs::GetInt(FamilyLevel(Animal::Stag, c.open).flag), 1);
    EXPECT_TRUE(scenes::IsMapScene(scene()));
}

// With no progress level 1 is still open, and progress 9, beyond the last level, opens no more
// than eight.
INSTANTIATE_TEST_SUITE_P(Progress, Unlocking,
                         ::testing::Values(UnlockCase{0, 1}, UnlockCase{3, 3}, UnlockCase{8, 8},
                                           UnlockCase{9, 8}));

using LevelScreens = MenuTest;

TEST_F(LevelScreens, EachLevelWritesExactlyItsFlagsAndMissionAndLoadsItsMap) {
    // A value that is neither 0 nor 1, so a flag the level left alone can be told from one it
    // cleared or set.
    constexpr int kUntouched = 5;
    for (const LevelRecord& c : FamilyLevels()) {
        const int animal = static_cast<int>(c.family);
        SCOPED_TRACE(std::string(kShowcase[animal]) + " level " + std::to_string(c.number));
        // Without this reset, a level that failed to write its mission could pass on the values
        // left by the level before it.
        ResetMissionState();
        PlayerPrefs::SetInt(FamilyOf(c.family).progressKey, 9);
        PlayerPrefs::SetInt(keys::SelectedAnimal, animal);
        Load(scenes::LevelSelection);
        // Mark every family flag, so that any write the level makes shows.
        for (std::string_view flag : AllFamilyFlags()) PlayerPrefs::SetInt(flag, kUntouched);

        Tap(AnimalLevelSelection::LevelRect(c.number));

        // Its other keys, and every other flag its map reads (a career flag there may share its key
        // with a family level of another map).
        std::set<std::string_view> cleared(c.alsoZero.begin(), c.alsoZero.end());
        // The set joins the record's own list of extra keys with the flags its map reads;
        // duplicates between the two do no harm.
        for (std::string_view flag : FlagsReadOn(c.scene)) cleared.insert(flag);
        for (std::string_view flag : AllFamilyFlags()) {
            const LevelRecord* owner = FamilyLevelOf(flag);
            int expected = kUntouched;
            // The family is tested first, because the level's own flag may also be among those its
            // map reads and must still be 1. For stag level 2, that flag is 1, the other seven
            // stag flags are 0, and another animal's flag is 0 if it is in the set and 5 if not.
            if (owner->family == c.family)
                expected = owner->number == c.number ? 1 : 0;
            else if (cleared.contains(flag))
                expected = 0;
            EXPECT_EQ(PlayerPrefs::GetInt(flag), expected) << flag;
        }
        EXPECT_EQ(DragonCounter::totalanimals, c.kills);
        EXPECT_EQ(GUI_Controller::time_Limit, c.time);
        EXPECT_EQ(GUI_Controller::hint, TaskText(c.hint, c.kills));
        EXPECT_EQ(scene(), c.scene);
    }
}

TEST_F(LevelScreens, BackWaitsForItsClickOnlyWhenEffectsAreOn) {
    for (int animal = 0; animal < 6; ++animal) {
        PlayerPrefs::SetInt(keys::SelectedAnimal, animal);
        PlayerPrefs::SetInt(keys::FX, 2);
        Load(scenes::LevelSelection);
        Tap(kLevelBack);
        EXPECT_EQ(scene(), scenes::AnimalSelection) << kScreens[animal];  // in the frame of the tap

        // The first half ended on the category screen, so the level screen is loaded again, now
        // with effects on. The tap must leave it showing, and the change must have come by 1.05
        // seconds.
        PlayerPrefs::SetInt(keys::FX, 1);
        Load(scenes::LevelSelection);
        Tap(kLevelBack);
        EXPECT_EQ(scene(), scenes::LevelSelection);
        Seconds(1.05f);
        EXPECT_EQ(scene(), scenes::AnimalSelection) << kScreens[animal];
    }
}

TEST_F(LevelScreens, ShowTheStoredCash) {
    PlayerPrefs::SetInt(keys::Earnings, 4321);
    Load(scenes::LevelSelection);
    Frame();
    bool shown = false;
    // The whole text must match, so this checks the thousands separator as well as the amount.
    for (const auto& t : Gui::FrameDrawList().texts) shown = shown || t.text == "4,321";
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace rl::test
