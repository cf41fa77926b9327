// The catalogue tables agree with each other: every family level's flag sits in the flag group of
// the map scene it loads, and the scene build order puts the map scenes at 1 to 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "state/selection_flags.h"

namespace rl {
namespace {

TEST(SceneCatalogue, MapScenesSitAtBuildIndicesOneToEight) {
    EXPECT_EQ(scenes::BuildIndexOf(scenes::Newmenu), 0);
    for (size_t i = 0; i < scenes::kMapScenes.size(); ++i) {
        EXPECT_EQ(scenes::BuildIndexOf(scenes::kMapScenes[i]), static_cast<int>(i) + 1);
        EXPECT_TRUE(scenes::IsMapScene(scenes::kMapScenes[i]));
    }
    EXPECT_FALSE(scenes::IsMapScene(scenes::LevelSelection));
    EXPECT_EQ(scenes::BuildIndexOf("Level7"), -1);
}

TEST(SelectionFlags, EveryFamilyLevelIsInTheGroupOfItsMapScene) {
    std::set<std::string_view> seen;
    for (const AnimalFamily& f : kAnimalFamilies) {
        for (int level = 1; level <= 8; ++level) {
            std::string_view flag = f.flags[static_cast<size_t>(level - 1)];
            auto group = FamilyFlagGroup(f.mapScenes[static_cast<size_t>(level - 1)]);
            EXPECT_NE(std::find(group.begin(), group.end(), flag), group.end()) << flag;
            auto found = FindFamilyFlag(flag);
            ASSERT_TRUE(found);
            EXPECT_EQ(found->family, &f);
            EXPECT_EQ(found->level, level);
            EXPECT_TRUE(seen.insert(flag).second) << "flag used twice: " << flag;
        }
    }
    size_t grouped = 0;
    for (const FlagGroup& g : kFamilyFlagGroups) grouped += g.flags.size();
    EXPECT_EQ(grouped, seen.size());  // the groups hold the 48 family flags and nothing else
    EXPECT_TRUE(FamilyFlagGroup(scenes::Level8).empty());
    EXPECT_FALSE(FindFamilyFlag(keys::Ducklevel1Night));
    EXPECT_NE(keys::DuckLevel1, keys::Ducklevel1);
}

}  // namespace
}  // namespace rl
