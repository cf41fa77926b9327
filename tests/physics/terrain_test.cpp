#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace rl;
using namespace rl::testing;

namespace {

class Terrains : public PhysicsTest {
protected:
    Terrain& MakeTerrain(std::shared_ptr<HeightField> f, Vec3 at = Vec3(0)) {
        GameObject& o = rt.CreateObject("Terrain");
        o.transform().localPosition = at;
        Terrain& t = o.AddComponent<Terrain>();
        t.data = std::move(f);
        return t;
    }
};

TEST_F(Terrains, SampleHeightMatchesTheRayCastDown) {
    Terrain& t = MakeTerrain(Hills(), {100, -2, 50});
    struct Case {
        float x, z;
    };
    // Sample points, grid corners, cell edges and cell middles, plus the borders.
    const Case cases[] = {{100, 50},       {101, 50},        {100.5f, 50.5f},   {77.3f, 31.9f},
                          {125.8f, 71.2f}, {68.01f, 18.01f}, {131.99f, 81.99f}, {110.25f, 40.75f}};
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.x, 500, c.z}, {0, -1, 0}, hit, 1000)) << c.x << "," << c.z;
        EXPECT_EQ(hit.gameObject, &t.gameObject());
        // Bilinear heights and the collider's triangles differ by a hair inside a cell on these hills.
        EXPECT_NEAR(hit.point.y, t.SampleHeight({c.x, 0, c.z}), 0.03f) << c.x << "," << c.z;
        EXPECT_GT(glm::dot(hit.normal, t.SampleNormal({c.x, 0, c.z})), 0.97f) << c.x << "," << c.z;
    }
}

TEST_F(Terrains, HitsOnASlopeCarryItsNormal) {
    // A plane rising 1 m per 2 m toward +X, so every triangle has the same normal.
    auto f = std::make_shared<HeightField>();
    f->resolution = 33;
    f->size = 32;
    f->heights.resize(33 * 33);
    for (int z = 0; z < 33; ++z)
        for (int x = 0; x < 33; ++x)
            f->heights[static_cast<size_t>(z * 33 + x)] = 0.5f * static_cast<float>(x);
    MakeTerrain(f);
    const Vec3 expected = glm::normalize(Vec3(-0.5f, 1, 0));
    for (Vec3 from : {Vec3(3.3f, 50, 7.9f), Vec3(20, 50, 20), Vec3(-5, 30, 16)}) {
        const Vec3 dir = glm::normalize(Vec3(0.3f, -1, 0.2f));
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(from, dir, hit, 200));
        EXPECT_NEAR(glm::dot(hit.normal, expected), 1.f, 1e-4f);
        EXPECT_NEAR(hit.point.y, 0.5f * hit.point.x, 1e-3f);
    }
}

TEST_F(Terrains, AllHitsMeetsTheGroundOnceAndStopsAtNothingBelow) {
    MakeTerrain(Hills());
    GameObject& rock = Box({0, 30, 0}, Vec3(2));
    // Straight down through the ground and out the far side of the field's box.
    auto hits = Physics::RaycastAll({0, 100, 0}, {0, -1, 0}, 1000);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, &rock);
    EXPECT_TRUE(hits[1].gameObject->GetComponent<Terrain>());
    // A long grazing ray across the hills: one hit for the terrain, its nearest.
    hits = Physics::RaycastAll({-40, 4.5f, -30}, {1, 0.02f, 0.9f}, 2000);
    ASSERT_FALSE(hits.empty());
    int terrainHits = 0;
    for (auto& h : hits) terrainHits += h.gameObject->GetComponent<Terrain>() ? 1 : 0;
    EXPECT_EQ(terrainHits, 1);
}

TEST_F(Terrains, ActiveTerrainAndMesh) {
    EXPECT_EQ(Terrain::activeTerrain(), nullptr);
    Terrain& t = MakeTerrain(Hills());
    EXPECT_EQ(Terrain::activeTerrain(), &t);
    EXPECT_TRUE(t.GetComponent<TerrainCollider>());

    const Mesh full = t.BuildMesh(1);
    EXPECT_EQ(full.positions.size(), 65u * 65u);
    EXPECT_EQ(full.triangleCount(), 64u * 64u * 2u);
    const Mesh coarse = t.BuildMesh(5);  // 0, 5, ... 60 and the last row, 64
    EXPECT_EQ(coarse.positions.size(), 14u * 14u);
    EXPECT_EQ(coarse.colors.size(), coarse.positions.size());
    EXPECT_FLOAT_EQ(coarse.positions.back().x, 32.f);
    EXPECT_FLOAT_EQ(coarse.positions.back().y, t.data->At(64, 64));
    // Triangles face up, as the normals say.
    for (size_t i = 0; i < full.indices.size(); i += 3) {
        const Vec3 a = full.positions[full.indices[i]], b = full.positions[full.indices[i + 1]],
                   c = full.positions[full.indices[i + 2]];
        ASSERT_GT(glm::cross(b - a, c - a).y, 0.f);
    }

    EXPECT_EQ(t.ColorAt(0, math::kUp), t.colors.grass);
    EXPECT_EQ(t.ColorAt(t.colors.snowHeight + t.colors.snowBlend, math::kUp), t.colors.snow);
    EXPECT_EQ(t.ColorAt(0, glm::normalize(Vec3(1, 0.3f, 0))), t.colors.rock);

    t.gameObject().SetActive(false);
    EXPECT_EQ(Terrain::activeTerrain(), nullptr);
}

TEST_F(Terrains, BrokenFieldCollidesWithNothing) {
    auto f = std::make_shared<HeightField>();
    f->resolution = 10;  // and no heights
    MakeTerrain(f);
    EXPECT_TRUE(Physics::RaycastAll({0, 100, 0}, {0, -1, 0}, 1000).empty());
}

}  // namespace
