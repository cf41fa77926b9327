// Every map definition agrees with the level table and the controller catalogue, and its scenery keeps clear
// of its stands once built.
#include <algorithm>
#include <set>
#include <string>

#include "animals/controller_catalogue.h"
#include "content/maps/map_catalogue.h"
#include "content/maps/woods/woods_valley.h"
#include "levels/level_setup.h"
#include "map_hunt_fixture.h"

namespace rl::test {
namespace {

// The map definitions are checked twice: first as plain data against the level table and the
// controllers, with no scene loaded, then as built scenes, where plants and rocks are measured
// against the stands. Both tests walk the same catalogue and make each definition anew from its
// row. This prefix match ties a level's quarry to controller names, so "Wolf" matches
// "Wolf_Controller"; a text shorter than the prefix doesn't match.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

TEST(MapDefinitions, AgreeWithTheLevelsTheirSetupScriptPlays) {
    for (const content::MapRow& row : content::MapCatalogue()) {
        SCOPED_TRACE(std::string(row.scene));
        const content::MapDef map = row.make();
        EXPECT_EQ(map.scene, row.scene);
        EXPECT_TRUE(scenes::IsMapScene(map.scene));
        const SetupMember* member = SetupMemberNamed(map.setupScript);
        ASSERT_TRUE(member) << map.setupScript;
        EXPECT_EQ(member->scene, map.scene);
        ASSERT_FALSE(map.stands.empty());
        // Stands and animals share one set, so a stand and an animal may not have the same name
        // either; insert reports false for a repeat.
        std::set<std::string> names;
        for (const content::StandDef& s : map.stands) EXPECT_TRUE(names.insert(s.name).second) << s.name;
        for (const content::SlotDef& s : map.animals) {
            EXPECT_TRUE(names.insert(s.name).second) << s.name;
            EXPECT_TRUE(FindController(s.controller)) << s.name << ": " << s.controller;
        }
        for (const auto& list : LevelLists(*member))
            for (const LevelRecord* l : list) {
                SCOPED_TRACE(std::string(l->flag));
                // A setup that leaves the hunter in place needs no stand from its levels, so
                // theirs isn't looked up.
                if (member->movesHunter) {
                    EXPECT_TRUE(content::FindStand(map, l->stand)) << l->stand;
                }
                // With a kill target of 2, three stags and a wolf count 3 for a stag level and
                // pass; one stag and three wolves count 1 and fail.
                int quarry = 0;
                for (std::string_view name : l->slots) {
                    const content::SlotDef* slot = content::FindSlot(map, name);
                    ASSERT_TRUE(slot) << name;
                    quarry += StartsWith(slot->controller, l->quarry);
                }
                // The animals a level wakes hold at least its kill target of the kind it names.
                EXPECT_GE(quarry, l->kills);
            }
    }
}

// The charging bears are on the maps where the career hunts bears and lions at close quarters, each
// woken by a level, with the three wander targets they roam and, for BearEnemy, its four attack points.
TEST(MapDefinitions, PlaceTheChargingBearsWhereALevelWakesThem) {
    std::set<std::string_view> woken, maps;
    for (const content::MapRow& row : content::MapCatalogue()) {
        const content::MapDef map = row.make();
        for (const content::SlotDef& s : map.animals) {
            if (s.controller != "BearEnemy" && s.controller != "BearEnemy1") continue;
            SCOPED_TRACE(s.name);
            EXPECT_EQ(s.route.targets.size(), 3u);
            EXPECT_EQ(s.route.points.size(), s.controller == "BearEnemy" ? 4u : 0u);
            bool wokenHere = false;
            for (Task task : {Task::Family, Task::Career})
                for (const LevelRecord* l : LevelsOn(map.scene, task))
                    wokenHere |= std::find(l->slots.begin(), l->slots.end(), s.name) != l->slots.end();
            EXPECT_TRUE(wokenHere) << "a charging bear no level wakes";
            if (wokenHere) woken.insert(s.controller);
            maps.insert(row.scene);
        }
    }
    EXPECT_EQ(woken, (std::set<std::string_view>{"BearEnemy", "BearEnemy1"}));
    EXPECT_EQ(maps, (std::set<std::string_view>{scenes::Level1, scenes::Level9}));
}

// Whether water covers the ground at a place: a lake or pond where its drawn surface lies over the
// ground, and in the woods the stream.
bool UnderWater(const content::MapDef& map, Vec2 p) {
    const float ground = map.terrain.generator(map.terrain, p, map.water);
    for (const content::WaterDef& w : map.water)
        if (glm::length(p - w.centre) < w.radius + w.rim && ground < w.surface) return true;
    return map.scene == scenes::Level4 &&
           content::woods::StreamDistance(p) < content::woods::kStreamHalfWidth;
}

// The ground every walker treads: its place, each leg of its round and the ways between its wander
// targets, a step at a time.
std::vector<Vec2> GroundTrodden(const content::SlotDef& s) {
    std::vector<Vec2> at{{s.at.x, s.at.z}};
    auto walk = [&](Vec3 a, Vec3 b) {
        const Vec2 from{a.x, a.z}, to{b.x, b.z};
        const int steps = std::max(1, static_cast<int>(glm::length(to - from)));
        for (int k = 0; k <= steps; ++k) at.push_back(from + (to - from) * (static_cast<float>(k) / steps));
    };
    const auto& round = s.route.waypoints;
    for (size_t i = 0; i < round.size(); ++i) walk(round[i], round[(i + 1) % round.size()]);
    const auto& targets = s.route.targets;
    for (size_t i = 0; i < targets.size(); ++i) {
        walk(s.at, targets[i]);
        for (size_t j = i + 1; j < targets.size(); ++j) walk(targets[i], targets[j]);
    }
    return at;
}

// No animal on foot stands, roots or walks its round in the water, nor within a body's length of it.
TEST(MapDefinitions, KeepEveryWalkersGroundOutOfTheWater) {
    constexpr float kBody = 1.5f;
    const Vec2 around[] = {{0, 0}, {kBody, 0}, {-kBody, 0}, {0, kBody}, {0, -kBody}};
    for (const content::MapRow& row : content::MapCatalogue()) {
        const content::MapDef map = row.make();
        for (const content::SlotDef& s : map.animals) {
            if (content::IsBird(s.model)) continue;
            SCOPED_TRACE(std::string(row.scene) + " " + s.name);
            for (Vec2 p : GroundTrodden(s)) {
                const bool wet = std::any_of(std::begin(around), std::end(around),
                                             [&](Vec2 d) { return UnderWater(map, p + d); });
                EXPECT_FALSE(wet) << p.x << ", " << p.y;
                if (wet) break;
            }
        }
    }
}

TEST_F(MapHunt, EveryBuiltMapKeepsItsSceneryClearOfItsStands) {
    for (const content::MapRow& row : content::MapCatalogue()) {
        SCOPED_TRACE(std::string(row.scene));
        const content::MapDef map = row.make();
        rt.LoadScene(row.scene);
        rt.Step(kFrame);
        auto clear = [&](Vec2 p, const content::ClearingDef& c) {
            for (const content::StandDef& s : map.stands)
                if (p.x > s.at.x - c.side && p.x < s.at.x + c.side && p.y > s.at.y - c.back &&
                    p.y < s.at.y + c.front)
                    return false;
            return true;
        };
        for (const content::VegetationDef& v : map.vegetation) {
            // Scenery of the other look is built asleep.
            const GameObject* group = rt.FindIncludingInactive(v.name);
            ASSERT_TRUE(group) << v.name;
            const auto* plants = group->GetComponent<InstancedRenderer>();
            ASSERT_TRUE(plants);
            EXPECT_FALSE(plants->instances.empty());
            for (const Mat4& m : plants->instances) EXPECT_TRUE(clear({m[3][0], m[3][2]}, v.clearing));
        }
        int rocks = 0;
        bool strewn = false;
        for (const content::RocksDef& r : map.rocks) {
            if (!r.strewn) continue;
            strewn = true;
            for (int i = 1; i <= r.strewn->count; ++i)
                if (const GameObject* rock = rt.Find(r.name + std::to_string(i))) {
                    ++rocks;
                    const Vec3 p = rock->transform().position();
                    EXPECT_TRUE(clear({p.x, p.z}, r.strewn->clearing)) << rock->name;
                }
        }
        EXPECT_EQ(rocks > 0, strewn);
    }
}

}  // namespace
}  // namespace rl::test
