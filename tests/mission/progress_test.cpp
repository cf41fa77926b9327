// The progress advance after a success, over every map scene and every flag of its group.
#include <gtest/gtest.h>

#include "mission/progress.h"
#include "platform/store/prefs.h"
#include "state/level_table.h"
#include "state/scene_catalogue.h"

namespace rl {
namespace {

// Checks how AdvanceProgress turns the level flags left at 1 into each family's progress key.
// Every test writes flags to an in-memory store, calls it with a scene name and reads the progress
// keys back. The store is shared through Prefs::SetCurrent, so a test that tries several cases
// installs a new one between them.
class Progress : public ::testing::Test {
protected:
    void SetUp() override { Prefs::SetCurrent(Prefs::InMemory()); }
    static void SetAllFamilyFlags(int v) {
        for (const LevelRecord& l : FamilyLevels()) PlayerPrefs::SetInt(l.flag, v);
    }
};

TEST_F(Progress, EveryFlagOpensTheNextLevelAndNeverLowersIt) {
    for (const LevelRecord& l : FamilyLevels()) {
        const std::string_view progressKey = FamilyOf(l.family).progressKey;
        const int n = l.number, writes = n + 1;
        // The values lie on both sides of n: for level 3, stored 0, 2 and 3 become 4, while 4 and
        // 9 stay.
        for (int stored : {0, 1, n - 1, n, n + 1, 9}) {
            SCOPED_TRACE(std::string(l.scene) + " " + std::string(l.flag) + " stored " +
                         std::to_string(stored));
            // Without a new store, the flag of the previous level would still be 1 and could
            // advance progress too.
            Prefs::SetCurrent(Prefs::InMemory());
            PlayerPrefs::SetInt(l.flag, 1);
            PlayerPrefs::SetInt(progressKey, stored);
            AdvanceProgress(l.scene);
            EXPECT_EQ(PlayerPrefs::GetInt(progressKey), stored <= n ? writes : stored);
            for (const AnimalFamily& f : kAnimalFamilies)
                if (f.progressKey != progressKey) {
                    EXPECT_EQ(PlayerPrefs::GetInt(f.progressKey), 0) << f.progressKey;
                }
        }
    }
}

TEST_F(Progress, AGroupIsTestedFamilyByFamilyInLevelOrder) {
    for (std::string_view scene : scenes::kMapScenes) {
        const auto levels = LevelsOn(scene);
        // Starting at 1 lets scenes with no level or a single one pass, as they have no pair to
        // compare.
        for (size_t i = 1; i < levels.size(); ++i) {
            const LevelRecord &a = *levels[i - 1], &b = *levels[i];
            EXPECT_TRUE(a.family < b.family || (a.family == b.family && a.number < b.number))
                << scene << ": " << a.flag << " before " << b.flag;
        }
    }
}

TEST_F(Progress, OnlyTheFlagsOfTheWonScenesGroupCount) {
    for (std::string_view scene : scenes::kMapScenes) {
        SCOPED_TRACE(scene);
        Prefs::SetCurrent(Prefs::InMemory());
        SetAllFamilyFlags(1);
        // With only the group's own flags cleared, any progress written below must come from a
        // flag outside it.
        for (std::string_view flag : FamilyFlagGroup(scene)) PlayerPrefs::SetInt(flag, 0);
        AdvanceProgress(scene);
        for (const AnimalFamily& f : kAnimalFamilies) EXPECT_EQ(PlayerPrefs::GetInt(f.progressKey), 0);
    }
}

TEST_F(Progress, SeveralFlagsOfOneFamilyAdvanceInTableOrder) {
    // Left-over flags of two levels: the lower one writes first, the higher one then raises it again.
    PlayerPrefs::SetInt(keys::Wolflevel3, 1);
    PlayerPrefs::SetInt(keys::Wolflevel6, 1);
    // Level 3 writes 4, then level 6 finds 4, which is not above 6, and writes 7.
    AdvanceProgress(scenes::Level1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::WolfLevelCompleted), 7);
    // A flag left at 1 in a scene without a group advances nothing.
    Prefs::SetCurrent(Prefs::InMemory());
    // The new store also drops the 7 written above, which would break the zero check at the end.
    SetAllFamilyFlags(1);
    AdvanceProgress(scenes::Level8);
    AdvanceProgress(scenes::Level9);
    AdvanceProgress(scenes::Newmenu);
    for (const AnimalFamily& f : kAnimalFamilies) EXPECT_EQ(PlayerPrefs::GetInt(f.progressKey), 0);
}

}  // namespace
}  // namespace rl
