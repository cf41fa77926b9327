// The progress advance after a success, over every map scene and every flag of its group.
#include <gtest/gtest.h>

#include "mission/progress.h"
#include "platform/prefs.h"
#include "state/selection_flags.h"

namespace rl {
namespace {

struct Advance {
    std::string_view scene, flag, progressKey;
    int writes;
};

// Written out by hand, as the result screen's table reads, so the catalogue data is checked too.
constexpr Advance kAdvances[] = {
    {"Level1", "Wolflevel3", "WolfLevelCompleted", 4},
    {"Level1", "Wolflevel4", "WolfLevelCompleted", 5},
    {"Level1", "Wolflevel6", "WolfLevelCompleted", 7},
    {"Level1", "Wolflevel8", "WolfLevelCompleted", 9},
    {"Level1", "Boarlevel3", "BoarLevelCompleted", 4},
    {"Level1", "Boarlevel5", "BoarLevelCompleted", 6},
    {"Level1", "Boarlevel6", "BoarLevelCompleted", 7},
    {"Level1", "Boarlevel7", "BoarLevelCompleted", 8},
    {"Level2", "RabbitLevel3", "RabbitLevelCompleted", 4},
    {"Level2", "RabbitLevel5", "RabbitLevelCompleted", 6},
    {"Level2", "RabbitLevel8", "RabbitLevelCompleted", 9},
    {"Level2", "Eaglelevel5", "EagleLevelCompleted", 6},
    {"Level2", "Eaglelevel6", "EagleLevelCompleted", 7},
    {"Level2", "Eaglelevel8", "EagleLevelCompleted", 9},
    {"Level3", "Staglevel2", "StagLevelCompleted", 3},
    {"Level3", "Staglevel5", "StagLevelCompleted", 6},
    {"Level3", "Staglevel8", "StagLevelCompleted", 9},
    {"Level3", "Ducklevel1", "DuckLevelCompleted", 2},
    {"Level3", "Ducklevel2", "DuckLevelCompleted", 3},
    {"Level3", "Ducklevel3", "DuckLevelCompleted", 4},
    {"Level3", "Ducklevel4", "DuckLevelCompleted", 5},
    {"Level3", "Ducklevel5", "DuckLevelCompleted", 6},
    {"Level3", "Ducklevel6", "DuckLevelCompleted", 7},
    {"Level3", "Ducklevel7", "DuckLevelCompleted", 8},
    {"Level3", "Ducklevel8", "DuckLevelCompleted", 9},
    {"Level4", "Wolflevel1", "WolfLevelCompleted", 2},
    {"Level4", "Wolflevel2", "WolfLevelCompleted", 3},
    {"Level4", "Boarlevel1", "BoarLevelCompleted", 2},
    {"Level4", "Boarlevel2", "BoarLevelCompleted", 3},
    {"Level4", "Boarlevel4", "BoarLevelCompleted", 5},
    {"Level4", "Boarlevel8", "BoarLevelCompleted", 9},
    {"Level4", "Eaglelevel1", "EagleLevelCompleted", 2},
    {"Level4", "Eaglelevel2", "EagleLevelCompleted", 3},
    {"Level4", "Eaglelevel3", "EagleLevelCompleted", 4},
    {"Level4", "Eaglelevel4", "EagleLevelCompleted", 5},
    {"Level4", "Eaglelevel7", "EagleLevelCompleted", 8},
    {"Level5", "Staglevel3", "StagLevelCompleted", 4},
    {"Level5", "Staglevel4", "StagLevelCompleted", 5},
    {"Level5", "Staglevel7", "StagLevelCompleted", 8},
    {"Level5", "RabbitLevel1", "RabbitLevelCompleted", 2},
    {"Level5", "RabbitLevel2", "RabbitLevelCompleted", 3},
    {"Level5", "RabbitLevel4", "RabbitLevelCompleted", 5},
    {"Level5", "RabbitLevel6", "RabbitLevelCompleted", 7},
    {"Level5", "RabbitLevel7", "RabbitLevelCompleted", 8},
    {"Level6", "Staglevel1", "StagLevelCompleted", 2},
    {"Level6", "Staglevel6", "StagLevelCompleted", 7},
    {"Level6", "Wolflevel5", "WolfLevelCompleted", 6},
    {"Level6", "Wolflevel7", "WolfLevelCompleted", 8},
};

class Progress : public ::testing::Test {
protected:
    void SetUp() override { Prefs::SetCurrent(Prefs::InMemory()); }
    static void SetAllFamilyFlags(int v) {
        for (const AnimalFamily& f : kAnimalFamilies)
            for (std::string_view flag : f.flags) PlayerPrefs::SetInt(flag, v);
    }
};

TEST_F(Progress, EveryFlagOpensTheNextLevelAndNeverLowersIt) {
    for (const Advance& a : kAdvances) {
        const int n = a.writes - 1;
        for (int stored : {0, 1, n - 1, n, n + 1, 9}) {
            SCOPED_TRACE(std::string(a.scene) + " " + std::string(a.flag) + " stored " +
                         std::to_string(stored));
            Prefs::SetCurrent(Prefs::InMemory());
            PlayerPrefs::SetInt(a.flag, 1);
            PlayerPrefs::SetInt(a.progressKey, stored);
            AdvanceProgress(a.scene);
            EXPECT_EQ(PlayerPrefs::GetInt(a.progressKey), stored <= n ? a.writes : stored);
            for (const AnimalFamily& f : kAnimalFamilies)
                if (f.progressKey != a.progressKey) {
                    EXPECT_EQ(PlayerPrefs::GetInt(f.progressKey), 0) << f.progressKey;
                }
        }
    }
}

TEST_F(Progress, TheTableCoversEveryGroupInOrder) {
    for (const FlagGroup& g : kFamilyFlagGroups) {
        std::vector<std::string_view> listed;
        for (const Advance& a : kAdvances)
            if (a.scene == g.scene) listed.push_back(a.flag);
        EXPECT_EQ(listed, std::vector<std::string_view>(g.flags.begin(), g.flags.end())) << g.scene;
    }
}

TEST_F(Progress, OnlyTheFlagsOfTheWonScenesGroupCount) {
    for (std::string_view scene : scenes::kMapScenes) {
        SCOPED_TRACE(scene);
        Prefs::SetCurrent(Prefs::InMemory());
        SetAllFamilyFlags(1);
        for (std::string_view flag : FamilyFlagGroup(scene)) PlayerPrefs::SetInt(flag, 0);
        AdvanceProgress(scene);
        for (const AnimalFamily& f : kAnimalFamilies) EXPECT_EQ(PlayerPrefs::GetInt(f.progressKey), 0);
    }
}

TEST_F(Progress, SeveralFlagsOfOneFamilyAdvanceInTableOrder) {
    // Left-over flags of two levels: the lower one writes first, the higher one then raises it again.
    PlayerPrefs::SetInt(keys::Wolflevel3, 1);
    PlayerPrefs::SetInt(keys::Wolflevel6, 1);
    AdvanceProgress(scenes::Level1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::WolfLevelCompleted), 7);
    // A flag left at 1 in a scene without a group advances nothing.
    Prefs::SetCurrent(Prefs::InMemory());
    SetAllFamilyFlags(1);
    AdvanceProgress(scenes::Level8);
    AdvanceProgress(scenes::Level9);
    AdvanceProgress(scenes::Newmenu);
    for (const AnimalFamily& f : kAnimalFamilies) EXPECT_EQ(PlayerPrefs::GetInt(f.progressKey), 0);
}

}  // namespace
}  // namespace rl
