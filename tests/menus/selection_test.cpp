// The road from the categories to a hunt: the showcase arrows and camera, the chooser, unlocking by
// progress, and every level of every animal writing its flags and mission and loading its map.
#include <set>
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "menus/animal_level_selection.h"
#include "menus/animal_selection.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "state/selection_flags.h"

namespace rl::test {
namespace {

constexpr Rect kRight{924, 348.5f, 53, 71};
constexpr Rect kLeft{29, 348.5f, 53, 71};
constexpr Rect kHunt{744, 688, 200, 62};
constexpr Rect kCategoryBack{30, 688, 196, 62};
constexpr Rect kLevelBack{10, 688, 200, 65};
constexpr const char* kScreens[] = {"staglevel", "rabbitlevel", "wolflevel",
                                    "boarlevel", "eaglelevel",  "ducklevel"};
constexpr const char* kShowcase[] = {"stag", "rabbit", "wolf", "boar", "eagle", "duck"};

std::vector<std::string_view> AllFamilyFlags() {
    std::vector<std::string_view> flags;
    for (const AnimalFamily& f : kAnimalFamilies) flags.insert(flags.end(), f.flags.begin(), f.flags.end());
    return flags;
}

using CategoryScreen = MenuTest;

TEST_F(CategoryScreen, ArrowsStopAtBothEndsAndTheCameraTakesEachViewpoint) {
    Load(scenes::AnimalSelection);
    AnimalSecletion& screen = Only<AnimalSecletion>();
    auto expectShown = [&](int k) {
        EXPECT_EQ(screen.counter, k);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Object(kShowcase[i]).activeSelf(), i == k) << kShowcase[i];
        const Transform& view = screen.Cam_Target_POS.at(static_cast<size_t>(k + 4))->transform();
        EXPECT_EQ(screen.transform().position(), view.position());
        EXPECT_LT(math::Angle(screen.transform().rotation(), view.rotation()), 0.01f);
    };
    Frame();
    expectShown(0);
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

TEST_F(CategoryScreen, HuntStoresTheAnimalAndOpensItsLevelsHalfASecondLater) {
    Load(scenes::AnimalSelection);
    Tap(kRight);
    Tap(kRight);
    Tap(kHunt);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::SelectedAnimal), 2);
    Seconds(0.4f);
    EXPECT_EQ(scene(), scenes::AnimalSelection);
    Seconds(0.2f);
    ASSERT_EQ(scene(), scenes::LevelSelection);
    EXPECT_TRUE(Object("wolflevel").activeSelf());
}

TEST_F(CategoryScreen, BackLeavesAtOnce) {
    PlayerPrefs::SetInt(keys::FX, 1);
    Load(scenes::AnimalSelection);
    Tap(kCategoryBack);
    EXPECT_EQ(scene(), scenes::Newmenu);
}

class Chooser : public MenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(Chooser, ClearsEveryFamilyFlagAndShowsTheSelectedScreen) {
    const int selected = GetParam();
    for (std::string_view flag : AllFamilyFlags()) PlayerPrefs::SetInt(flag, 1);
    PlayerPrefs::SetInt(keys::SelectedAnimal, selected);
    Load(scenes::LevelSelection);
    for (std::string_view flag : AllFamilyFlags()) EXPECT_EQ(PlayerPrefs::GetInt(flag), 0) << flag;
    EXPECT_EQ(AllFamilyFlags().size(), 48u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Object(kScreens[i]).activeSelf(), i == selected) << kScreens[i];
}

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
    // A locked level does nothing when pressed; the last open one starts its hunt.
    PlayerPrefs::SetInt(keys::SelectedAnimal, 0);
    Load(scenes::LevelSelection);
    if (c.open < 8) {
        Tap(AnimalLevelSelection::LevelRect(c.open + 1));
        Frame();
        EXPECT_EQ(scene(), scenes::LevelSelection);
        for (std::string_view flag : AllFamilyFlags()) EXPECT_EQ(PlayerPrefs::GetInt(flag), 0) << flag;
    }
    Tap(AnimalLevelSelection::LevelRect(c.open));
    EXPECT_EQ(PlayerPrefs::GetInt(kAnimalFamilies[0].flags[static_cast<size_t>(c.open - 1)]), 1);
    EXPECT_TRUE(scenes::IsMapScene(scene()));
}

INSTANTIATE_TEST_SUITE_P(Progress, Unlocking,
                         ::testing::Values(UnlockCase{0, 1}, UnlockCase{3, 3}, UnlockCase{8, 8},
                                           UnlockCase{9, 8}));

// Every level as the game is designed: animal, level, kills, seconds, mission text, map scene and the
// keys of other animals it clears.
struct LevelCase {
    int animal, level, kills, time;
    const char* hint;
    const char* map;
    std::vector<std::string> alsoZero;
};

const std::vector<LevelCase> kLevels = {
    {0,
     1,
     2,
     23,
     "Hunt Two Stag's by sniper gun.",
     "Level6",
     {"RabbitLevel1", "RabbitLevel2", "RabbitLevel4", "RabbitLevel6", "RabbitLevel7"}},
    {0,
     2,
     2,
     25,
     "Hunt Two Stag's by sniper gun.",
     "Level3",
     {"RabbitLevel1", "RabbitLevel2", "RabbitLevel4", "RabbitLevel6", "RabbitLevel7"}},
    {0, 3, 2, 15, "Hunt Two Stag's by sniper gun.", "Level5", {}},
    {0, 4, 3, 20, "Hunt Three Stag's by sniper gun.", "Level5", {}},
    {0, 5, 4, 25, "Hunt Four Stag's by sniper gun.", "Level3", {}},
    {0, 6, 4, 30, "Hunt Four Stag's by sniper gun.", "Level6", {}},
    {0,
     7,
     7,
     35,
     "Hunt Seven Stag's by sniper gun.",
     "Level5",
     {"RabbitLevel1", "RabbitLevel2", "RabbitLevel4", "RabbitLevel6", "RabbitLevel7"}},
    {0, 8, 7, 40, "Hunt Seven Stag's by sniper gun.", "Level3", {}},
    {1, 1, 1, 25, "Hunt One Rabbit by sniper gun.", "Level5", {"Staglevel1", "Staglevel2", "Staglevel7"}},
    {1, 2, 3, 30, "Hunt Three Rabbit by sniper gun.", "Level5", {"Staglevel1", "Staglevel2", "Staglevel7"}},
    {1, 3, 2, 28, "Hunt Two Rabbit by sniper gun.", "Level2", {}},
    {1, 4, 4, 35, "Hunt Four Rabbit by sniper gun.", "Level5", {"Staglevel1", "Staglevel2", "Staglevel7"}},
    {1, 5, 5, 40, "Hunt Five Rabbit by sniper gun.", "Level2", {}},
    {1, 6, 6, 40, "Hunt Six Rabbit by sniper gun.", "Level5", {"Staglevel1", "Staglevel2", "Staglevel7"}},
    {1, 7, 7, 50, "Hunt Seven Rabbit by sniper gun.", "Level5", {"Staglevel1", "Staglevel2", "Staglevel7"}},
    {1, 8, 8, 60, "Hunt Eight Rabbit by sniper gun.", "Level2", {}},
    {2, 1, 2, 23, "Hunt Two Wolf's by sniper gun.", "Level4", {}},
    {2, 2, 3, 30, "Hunt Three Wolf's by sniper gun.", "Level4", {}},
    {2, 3, 2, 30, "Hunt Two Wolf's by sniper gun.", "Level1", {}},
    {2, 4, 3, 40, "Hunt Three Wolf's by sniper gun.", "Level1", {}},
    {2, 5, 5, 40, "Hunt Five Wolf's by sniper gun.", "Level6", {"Staglevel3", "Staglevel6"}},
    {2, 6, 5, 40, "Hunt Five Wolf's by sniper gun.", "Level1", {}},
    {2, 7, 6, 50, "Hunt Six Wolf's by sniper gun.", "Level6", {"Staglevel3", "Staglevel6"}},
    {2, 8, 7, 50, "Hunt Seven Wolf's by sniper gun.", "Level1", {}},
    {3, 1, 1, 23, "Hunt One Boar by sniper gun.", "Level4", {"Wolflevel1", "Wolflevel2"}},
    {3, 2, 2, 25, "Hunt Two Boar's by sniper gun.", "Level4", {"Wolflevel1", "Wolflevel2"}},
    {3,
     3,
     2,
     25,
     "Hunt Two Boar's by sniper gun.",
     "Level1",
     {"Wolflevel3", "Wolflevel4", "Wolflevel6", "Wolflevel8"}},
    {3, 4, 4, 30, "Hunt Four Boar's by sniper gun.", "Level4", {"Wolflevel1", "Wolflevel2"}},
    {3,
     5,
     4,
     30,
     "Hunt Four Boar by sniper gun.",
     "Level1",
     {"Wolflevel3", "Wolflevel4", "Wolflevel6", "Wolflevel8"}},
    {3,
     6,
     5,
     35,
     "Hunt Five Boar by sniper gun.",
     "Level1",
     {"Wolflevel3", "Wolflevel4", "Wolflevel6", "Wolflevel8"}},
    {3,
     7,
     6,
     40,
     "Hunt Six Boar by sniper gun.",
     "Level1",
     {"Wolflevel3", "Wolflevel4", "Wolflevel6", "Wolflevel8"}},
    {3, 8, 7, 50, "Hunt Seven Boar by sniper gun.", "Level4", {"Wolflevel1", "Wolflevel2"}},
    {4, 1, 1, 23, "Hunt One Eagle by sniper gun.", "Level4", {}},
    {4, 2, 2, 25, "Hunt Two Eagle by sniper gun.", "Level4", {}},
    {4, 3, 4, 35, "Hunt Four Eagle by sniper gun.", "Level4", {}},
    {4, 4, 6, 50, "Hunt Six Eagle by sniper gun.", "Level4", {}},
    {4, 5, 4, 40, "Hunt Four Eagle by sniper gun.", "Level2", {}},
    {4, 6, 6, 50, "Hunt Six Eagle by sniper gun.", "Level2", {}},
    {4, 7, 8, 50, "Hunt Eight Eagle by sniper gun.", "Level4", {}},
    {4, 8, 8, 50, "Hunt Eight Eagle by sniper gun.", "Level2", {}},
    {5, 1, 2, 24, "Hunt Two Duck's by sniper gun.", "Level3", {}},
    {5, 2, 3, 25, "Hunt Three Duck's by sniper gun.", "Level3", {}},
    {5, 3, 4, 30, "Hunt Four Duck's by sniper gun.", "Level3", {}},
    {5, 4, 4, 35, "Hunt Four Duck's by sniper gun.", "Level3", {}},
    {5, 5, 5, 40, "Hunt Five Duck's by sniper gun.", "Level3", {}},
    {5, 6, 8, 50, "Hunt Eight Duck's by sniper gun.", "Level3", {}},
    {5, 7, 6, 60, "Hunt Six Duck's by sniper gun.", "Level3", {}},
    {5, 8, 10, 60, "Hunt Ten Duck's by sniper gun.", "Level3", {}},
};

using LevelScreens = MenuTest;

TEST_F(LevelScreens, EachLevelWritesExactlyItsFlagsAndMissionAndLoadsItsMap) {
    ASSERT_EQ(kLevels.size(), 48u);
    constexpr int kUntouched = 5;
    for (const LevelCase& c : kLevels) {
        SCOPED_TRACE(std::string(kShowcase[c.animal]) + " level " + std::to_string(c.level));
        ResetMissionState();
        const AnimalFamily& family = kAnimalFamilies[static_cast<size_t>(c.animal)];
        PlayerPrefs::SetInt(family.progressKey, 9);
        PlayerPrefs::SetInt(keys::SelectedAnimal, c.animal);
        Load(scenes::LevelSelection);
        // Mark every family flag, so that any write the level makes shows.
        for (std::string_view flag : AllFamilyFlags()) PlayerPrefs::SetInt(flag, kUntouched);

        Tap(AnimalLevelSelection::LevelRect(c.level));

        const std::set<std::string> cleared(c.alsoZero.begin(), c.alsoZero.end());
        for (std::string_view flag : AllFamilyFlags()) {
            const auto found = FindFamilyFlag(flag);
            int expected = kUntouched;
            if (found->family == &family)
                expected = found->level == c.level ? 1 : 0;
            else if (cleared.contains(std::string(flag)))
                expected = 0;
            EXPECT_EQ(PlayerPrefs::GetInt(flag), expected) << flag;
        }
        EXPECT_EQ(DragonCounter::totalanimals, c.kills);
        EXPECT_EQ(GUI_Controller::time_Limit, c.time);
        EXPECT_EQ(GUI_Controller::hint, c.hint);
        EXPECT_EQ(scene(), c.map);
    }
}

TEST_F(LevelScreens, BackWaitsForItsClickOnlyWhenEffectsAreOn) {
    for (int animal = 0; animal < 6; ++animal) {
        PlayerPrefs::SetInt(keys::SelectedAnimal, animal);
        PlayerPrefs::SetInt(keys::FX, 2);
        Load(scenes::LevelSelection);
        Tap(kLevelBack);
        EXPECT_EQ(scene(), scenes::AnimalSelection) << kScreens[animal];  // in the frame of the tap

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
    for (const auto& t : Gui::FrameDrawList().texts) shown = shown || t.text == "4321";
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace rl::test
