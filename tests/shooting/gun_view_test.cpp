// The rifle as the hunter's own eye sees it: the gun view leaves out only faces turned away from
// the eye, in every pose the rifle takes while it rises, shoots, cycles, reloads and trails a drag.
#include <set>
#include <tuple>

#include "content/rifles/rifle_models.h"
#include "shooting_fixture.h"
#include "state/rifle_table.h"

namespace rl::test {
namespace {

using Triangle = std::tuple<uint32_t, uint32_t, uint32_t>;

TEST_F(ShootingTest, TheGunViewLeavesOutOnlyFacesTheEyeNeverMeets) {
    for (int n = 1; n <= kRifleCount; ++n) {
        SCOPED_TRACE(n);
        EquipBoughtRifle(n);
        player = &content::BuildPlayer(rt, {0, 0, 0}, {0, content::Ground::Dust});
        const Transform& body = *rt.Find(Rifle(n).model)->transform().Find("Body");
        const Mesh& whole = *content::RifleMeshes(n).body;
        const Mesh& drawn = *body.gameObject().GetComponent<MeshRenderer>()->mesh;
        ASSERT_EQ(drawn.positions, whole.positions);
        std::set<Triangle> kept;
        for (size_t k = 0; k < drawn.indices.size(); k += 3)
            kept.insert({drawn.indices[k], drawn.indices[k + 1], drawn.indices[k + 2]});
        std::vector<size_t> dropped;
        for (size_t k = 0; k < whole.indices.size(); k += 3)
            if (!kept.count({whole.indices[k], whole.indices[k + 1], whole.indices[k + 2]}))
                dropped.push_back(k);
        EXPECT_LT(drawn.indices.size(), whole.indices.size() * 9 / 10)
            << "a good share of the faces turn away";
        const Transform& eye = rt.Find("GunView")->transform();
        int frames = 0;
        auto check = [&] {
            const Vec3 at = Vec3(glm::inverse(body.localToWorldMatrix()) * Vec4(eye.position(), 1));
            for (size_t k : dropped) {
                const Vec3 a = whole.positions[whole.indices[k]], b = whole.positions[whole.indices[k + 1]],
                           c = whole.positions[whole.indices[k + 2]];
                ASSERT_LE(glm::dot(glm::cross(b - a, c - a), at - a), 0) << "frame " << frames;
            }
            ++frames;
        };
        // It rises into place, fires and cycles twice while the view is dragged hard each way,
        // then reloads.
        for (int i = 0; i < 60; ++i, Frame()) check();
        for (float sweep : {1.f, -1.f}) {
            holder().Shoot();
            for (int i = 0; i < 80; ++i, Frame()) {
                look().rotationXtemp += sweep * 6;
                look().rotationYtemp = sweep * 20;
                check();
            }
        }
        gun().Reload();
        for (int i = 0; i < 150; ++i, Frame()) check();
        rt.Destroy(*player);
        Frame();
    }
}

}  // namespace
}  // namespace rl::test
