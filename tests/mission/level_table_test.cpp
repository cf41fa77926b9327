// Invariants of the level table: what every level screen, setup script and result screen rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "levels/level_setup.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl {
namespace {

TEST(LevelTable, FamilyLevelsAreEightPerFamilyOnMapScenesHuntingTheirFamily) {
    for (const AnimalFamily& f : kAnimalFamilies)
        for (int n = 1; n <= kLevelsPerFamily; ++n) {
            const LevelRecord& l = FamilyLevel(f.animal, n);
            SCOPED_TRACE(std::string(l.flag));
            EXPECT_EQ(l.task, Task::Family);
            EXPECT_EQ(l.number, n);
            EXPECT_EQ(l.quarry, f.title);
            EXPECT_TRUE(scenes::IsMapScene(l.scene)) << l.scene;
            EXPECT_GT(l.kills, 0);
            EXPECT_GT(l.time, 0);
            EXPECT_FALSE(TaskText(l.hint, l.kills).empty());
            // A level never wakes fewer animals than it asks the hunter to kill.
            EXPECT_LE(static_cast<size_t>(l.kills), l.slots.size());
            EXPECT_EQ(std::set<std::string_view>(l.slots.begin(), l.slots.end()).size(), l.slots.size());
        }
    EXPECT_EQ(FamilyLevels().size(), kAnimalFamilies.size() * kLevelsPerFamily);
}

TEST(LevelTable, AlsoZeroClearsOnlyOtherFamiliesFlags) {
    for (const LevelRecord& l : FamilyLevels())
        for (std::string_view key : l.alsoZero) {
            const LevelRecord* owner = FamilyLevelOf(key);
            ASSERT_TRUE(owner) << l.flag << " clears " << key << ", which is no family flag";
            EXPECT_NE(owner->family, l.family) << l.flag << " clears " << key;
        }
}

TEST(LevelTable, CareerLevelsAreNumberedInOrderOnMapScenes) {
    int expected = 1;
    for (const LevelRecord& l : CareerLevels()) {
        SCOPED_TRACE(std::string(l.flag));
        EXPECT_EQ(l.task, Task::Career);
        EXPECT_EQ(l.number, expected++);
        EXPECT_EQ(CareerLevel(l.number), &l);
        EXPECT_TRUE(scenes::IsMapScene(l.scene)) << l.scene;
        EXPECT_FALSE(l.quarry.empty());
        EXPECT_GT(l.kills, 0);
        // One key can serve a family level and a career level, but never on the same map.
        if (const LevelRecord* family = FamilyLevelOf(l.flag)) {
            EXPECT_NE(family->scene, l.scene);
        }
        EXPECT_EQ(LevelOf(l.flag, l.scene, Task::Career), &l);
    }
    EXPECT_EQ(CareerLevel(0), nullptr);
    EXPECT_EQ(CareerLevel(static_cast<int>(CareerLevels().size()) + 1), nullptr);
}

TEST(LevelTable, RiflesRiseWithTheLevelAndAreInTheShop) {
    for (const AnimalFamily& f : kAnimalFamilies)
        for (int n = 1; n <= kLevelsPerFamily; ++n) {
            const LevelRecord& l = FamilyLevel(f.animal, n);
            EXPECT_GE(l.rifle, 1) << l.flag;
            EXPECT_LE(l.rifle, 7) << l.flag;
            if (n > 1) {
                EXPECT_GE(l.rifle, FamilyLevel(f.animal, n - 1).rifle) << l.flag;
            }
        }
    EXPECT_EQ(FamilyLevel(Animal::Stag, 1).rifle, 1);  // a new player owns only the first rifle
}

// Each setup script tests exactly the family levels of its scene, each in one list, and every list
// hunts one kind.
TEST(LevelTable, EverySetupScriptTestsEachLevelOfItsSceneOnce) {
    for (const SetupMember* m : SetupMembers()) {
        SCOPED_TRACE(std::string(m->className));
        std::multiset<std::string_view> tested;
        for (const auto& list : LevelLists(*m)) {
            EXPECT_FALSE(list.empty());
            for (const LevelRecord* l : list) {
                tested.insert(l->flag);
                EXPECT_EQ(l->scene, m->scene);
                if (m->movesHunter) {
                    EXPECT_FALSE(l->stand.empty()) << l->flag;
                }
            }
        }
        std::multiset<std::string_view> group;
        for (std::string_view f : FlagsReadOn(m->scene)) group.insert(f);
        EXPECT_EQ(tested, group);
        EXPECT_EQ(SetupMemberNamed(m->className), m);
        for (std::string_view flag : m->nightVisionFlags) EXPECT_FALSE(flag.empty());
    }
    EXPECT_EQ(SetupMemberNamed("NoSuchController"), nullptr);
}

TEST(LevelTable, LookupsAnswerPerScene) {
    EXPECT_EQ(LevelOf(keys::Wolflevel1, scenes::Level4), &FamilyLevel(Animal::Wolf, 1));
    EXPECT_EQ(LevelOf(keys::Wolflevel1, scenes::Level6), nullptr);  // a career key on that map
    EXPECT_EQ(LevelOf(keys::Wolflevel1, scenes::Level6, Task::Career), CareerLevel(6));
}

}  // namespace
}  // namespace rl
