// The catalogue tables agree with each other: every family level's flag sits in the flag group of
// the map scene it loads, and the scene build order puts the map scenes at 1 to 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "state/level_table.h"
#include "state/scene_catalogue.h"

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
        for (int level = 1; level <= kLevelsPerFamily; ++level) {
            const LevelRecord& l = FamilyLevel(f.animal, level);
            auto group = FamilyFlagGroup(l.scene);
            EXPECT_NE(std::find(group.begin(), group.end(), l.flag), group.end()) << l.flag;
            EXPECT_EQ(FamilyLevelOf(l.flag), &l);
            EXPECT_EQ(LevelOf(l.flag, l.scene), &l);
            EXPECT_TRUE(seen.insert(l.flag).second) << "flag used twice: " << l.flag;
        }
    }
    EXPECT_EQ(FamilyLevels().size(), seen.size());
    size_t grouped = 0;
    for (std::string_view scene : scenes::kMapScenes) grouped += FamilyFlagGroup(scene).size();
    EXPECT_EQ(grouped, seen.size());  // the groups hold the 48 family flags and nothing else
    EXPECT_TRUE(FamilyFlagGroup(scenes::Level8).empty());
    EXPECT_FALSE(FamilyLevelOf(keys::Ducklevel1Night));
    EXPECT_NE(keys::DuckLevel1, keys::Ducklevel1);
}

}  // namespace
}  // namespace rl
