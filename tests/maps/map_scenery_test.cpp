// Every map builds the same scenery from its definition, run after run and build after build: the
// objects between the ground and the first stand (water, trees, rocks, grass, landmarks), each with
// its name, place, meshes, copies and collider, hashed and pinned per map. Moving the code that lays
// scenery out must leave every tree and stone where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "content/maps/map_catalogue.h"
#include "content/scenes.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/render.h"
#include "platform/store/prefs.h"
#include "state/level_table.h"
#include "state/mission_state.h"

namespace rl::test {
namespace {

// Re-pin a map only when its scenery changes on purpose, and say what changed in the commit.
struct PinnedScenery {
    std::string_view scene;
    uint64_t hash;
};
constexpr PinnedScenery kPinned[] = {
    {"Level1", 0x20692c8d98041407}, {"Level2", 0x2480cb5332c46ce9}, {"Level3", 0x65cdcfec494db7a1},
    {"Level4", 0xdd9c847ebf8391ed}, {"Level5", 0x3689f8b1456439bd}, {"Level6", 0x64537f549ab8757c},
    {"Level8", 0x220e9f71d56527a3}, {"Level9", 0xd99eab8943ed16d2},
};

class Fnv {
public:
    void Bytes(const void* data, size_t n) {
        for (const auto* c = static_cast<const unsigned char*>(data); n--; ++c)
            h_ = (h_ ^ *c) * 0x100000001b3ull;
    }
    void Text(std::string_view s) {
        Bytes(s.data(), s.size());
        Int(static_cast<int64_t>(s.size()));
    }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    // To a tenth of a millimetre, so a build that rounds its last bit otherwise still agrees.
    void Float(float v) { Int(std::lround(static_cast<double>(v) * 1e4)); }
    void Floats(const float* v, size_t n) {
        for (size_t i = 0; i < n; ++i) Float(v[i]);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

void HashMesh(Fnv& f, const MeshPtr& m) {
    if (!m) return f.Int(-1);
    f.Floats(&m->positions.data()->x, m->positions.size() * 3);
    f.Floats(&m->colors.data()->x, m->colors.size() * 4);
    f.Floats(&m->normals.data()->x, m->normals.size() * 3);
    for (uint32_t i : m->indices) f.Int(i);
}

void HashMatrix(Fnv& f, const Mat4& m) {
    f.Floats(&m[0][0], 16);
}

uint64_t HashObject(const GameObject& o) {
    Fnv f;
    f.Text(o.name);
    f.Int(o.activeSelf() ? 1 : 0);
    HashMatrix(f, o.transform().localToWorldMatrix());
    if (const auto* r = o.GetComponent<MeshRenderer>()) HashMesh(f, r->mesh);
    if (const auto* r = o.GetComponent<InstancedRenderer>()) {
        HashMesh(f, r->mesh);
        HashMesh(f, r->farMesh);
        f.Float(r->farDistance);
        f.Float(r->cullDistance);
        f.Int(r->material.doubleSided ? 1 : 0);
        for (const Mat4& m : r->instances) HashMatrix(f, m);
    }
    if (const auto* c = o.GetComponent<SphereCollider>()) f.Floats(&c->center.x, 3), f.Float(c->radius);
    if (const auto* c = o.GetComponent<BoxCollider>()) f.Floats(&c->center.x, 3), f.Floats(&c->size.x, 3);
    return f.value();
}

// The scenery of `scene` as the map builds it: one hash per object, sorted, so that what is built
// counts and not the order it is built in.
uint64_t SceneryHash(std::string_view scene, size_t* objects) {
    Prefs::SetCurrent(Prefs::InMemory());
    ResetMissionState();
    Runtime rt;
    GuiSystem::Install(rt);
    rt.Get<Input>().SetScreenSize(1280, 720);
    RegisterGameScenes(rt);
    rt.LoadScene(std::string(scene));
    const std::string firstStand = content::MapOf(scene)->stands.front().name;
    std::vector<uint64_t> each;
    bool inScenery = false;
    for (const auto& o : rt.objects()) {
        if (o->name == "Terrain") {
            inScenery = true;
            continue;
        }
        if (!inScenery) continue;
        if (o->name == firstStand) break;
        each.push_back(HashObject(*o));
    }
    std::sort(each.begin(), each.end());
    Fnv all;
    for (uint64_t h : each) all.Int(static_cast<int64_t>(h));
    *objects = each.size();
    return all.value();
}

TEST(MapScenery, EveryMapBuildsTheSceneryPinnedForIt) {
    for (const content::MapRow& row : content::MapCatalogue()) {
        size_t objects = 0;
        const uint64_t got = SceneryHash(row.scene, &objects);
        const auto pin = std::find_if(std::begin(kPinned), std::end(kPinned),
                                      [&](const PinnedScenery& p) { return p.scene == row.scene; });
        char text[32];
        std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(got));
        ASSERT_NE(pin, std::end(kPinned)) << row.scene << " has no pinned scenery: pin it at " << text;
        EXPECT_GT(objects, 3u) << row.scene;
        EXPECT_EQ(got, pin->hash) << row.scene << "'s scenery changed (" << objects
                                  << " objects). If that is on purpose, re-pin it at " << text;
    }
}

}  // namespace
}  // namespace rl::test
