// Every kind of plant the maps scatter stands on the ground, is about as tall as asked, and its far
// form costs fewer triangles than its near one: a slip in one figure of a kind's row (a clump at 7.2
// heights instead of 0.72, a far form left with the near one's clumps) shows here.
#include <gtest/gtest.h>

#include "content/kit/plants.h"

namespace rl::test {
namespace {

const content::Foliage kLeaves{Color::Rgb(38, 66, 26), Color::Rgb(82, 124, 46)};

struct PlantCase {
    const char* kind;
    MeshPtr (*make)(float height, bool far);
    float lowest, highest;  // the top of the near form, in units of the height asked for
    float sunk = 0.1f;      // how far below the foot it may reach (a bush's clumps sink in)
    float widest = 1.2f;
};

const PlantCase kPlants[] = {
    {"broadleaf", content::BroadleafTree, 0.9f, 1.1f},
    {"oak", [](float h, bool far) { return content::OakTree(h, kLeaves, far); }, 0.9f, 1.1f},
    {"meadow tree", content::MeadowTree, 0.75f, 1.f},
    {"birch", [](float h, bool far) { return content::BirchTree(h, kLeaves, far); }, 0.9f, 1.1f},
    {"bush", content::Bush, 0.7f, 1.1f, 0.25f, 1.8f},
    {"fir", content::FirTree, 0.9f, 1.1f},
    {"spruce", [](float h, bool far) { return content::SpruceTree(h, kLeaves, far); }, 0.9f, 1.1f},
    {"snow pine", content::SnowPine, 0.9f, 1.1f},
};

TEST(PlantKinds, EveryKindStandsOnTheGroundAsTallAsAskedAndCostsLessFarOff) {
    constexpr float kHeight = 12;
    for (const PlantCase& p : kPlants) {
        SCOPED_TRACE(p.kind);
        const MeshPtr near = p.make(kHeight, false), far = p.make(kHeight, true);
        ASSERT_TRUE(near && far);
        for (const MeshPtr& m : {near, far}) {
            EXPECT_FALSE(m->name.empty());
            EXPECT_EQ(m->normals.size(), m->positions.size()) << m->name;
            EXPECT_EQ(m->colors.size(), m->positions.size()) << m->name;
            const Bounds b = m->bounds();
            EXPECT_LE(b.min.y, kHeight * 0.1f) << m->name << " stands on its foot";
            EXPECT_GE(b.min.y, -kHeight * p.sunk) << m->name;
            EXPECT_LT(std::max(b.max.x - b.min.x, b.max.z - b.min.z), kHeight * p.widest) << m->name;
        }
        const Bounds b = near->bounds();
        EXPECT_GE(b.max.y, kHeight * p.lowest);
        EXPECT_LE(b.max.y, kHeight * p.highest);
        EXPECT_NEAR(far->bounds().max.y, b.max.y, kHeight * 0.2f) << "the far form is as tall";
        EXPECT_LT(far->triangleCount(), near->triangleCount());
        EXPECT_NE(near->name, far->name) << "the state dump tells them apart";
    }
}

}  // namespace
}  // namespace rl::test
