// Physics costs on a hunting ground: the rifle's all-hits rays, a ray across the whole map, and one
// fixed step with animals, bullets in flight and falling shell casings.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/physics/physics.h"
#include "platform/render/terrain.h"

using namespace rl;

namespace {

// 513 samples a side over 1000 m put neighbouring heights just under 2 m apart.
constexpr int kResolution = 513;
constexpr float kMapSize = 1000;

// Builds the hills from sine waves, not random numbers, so each benchmark meets the same ground.
// The origin puts the map's middle at x = z = 0, with positions from -500 to 500 on both axes.
std::shared_ptr<HeightField> Ground() {
    auto f = std::make_shared<HeightField>();
    f->resolution = kResolution;
    f->size = kMapSize;
    f->origin = {-kMapSize / 2, 0, -kMapSize / 2};
    f->heights.resize(static_cast<size_t>(kResolution) * kResolution);
    for (int z = 0; z < kResolution; ++z)
        for (int x = 0; x < kResolution; ++x) {
            const float fx = static_cast<float>(x), fz = static_cast<float>(z);
            // Rows follow z: the sample at x = 2, z = 1 lands at 1 * 513 + 2 = 515. The broad wave
            // swings by 40 m and the ripple by 6 m, so heights stay within -46..46.
            f->heights[static_cast<size_t>(z) * kResolution + static_cast<size_t>(x)] =
                40 * std::sin(fx * 0.013f) * std::cos(fz * 0.017f) + 6 * std::sin(fx * 0.11f + fz * 0.07f);
        }
    return f;
}

// A terrain and 250 trees and rocks standing on it.
struct HuntingGround {
    HuntingGround() {
        rt.time().fixedDeltaTime = 0.02f;
        GameObject& t = rt.CreateObject("Terrain");
        terrain = &t.AddComponent<Terrain>();
        // Set before the loop below, which asks the terrain for its height under every object.
        terrain->data = Ground();
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-kMapSize / 2 + 10, kMapSize / 2 - 10);
        for (int i = 0; i < 250; ++i) {
            GameObject& o = rt.CreateObject(i % 2 ? "tree" : "rock");
            const Vec3 p(pos(rng), 0, pos(rng));
            o.transform().localPosition = {p.x, terrain->SampleHeight(p) + 2, p.z};
            if (i % 2) {
                auto& c = o.AddComponent<CapsuleCollider>();
                c.radius = 0.6f;
                c.height = 6;
            } else {
                o.AddComponent<BoxCollider>().size = {2, 1.5f, 2};
            }
        }
        // The ray benchmarks never step the world, so the placements above are handed to it here,
        // before the first ray.
        rt.Get<PhysicsWorld>().SyncTransforms();
    }
    PhysicsWorld& world() { return rt.Get<PhysicsWorld>(); }

    Runtime rt;
    Terrain* terrain = nullptr;
};

// 20 m rifle rays from a hunter's height, level or a little down, all over the map.
void BM_RaycastAll20(benchmark::State& state) {
    HuntingGround g;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-kMapSize / 2 + 30, kMapSize / 2 - 30), unit(-1, 1);
    struct Ray {
        Vec3 from, dir;
    };
    // Rays are drawn ahead of the timed loop, which then pays for neither random numbers nor
    // height lookups. The count is a power of two so that `& 4095` wraps the index: 4096 becomes
    // 0.
    std::vector<Ray> rays(4096);
    for (Ray& r : rays) {
        const Vec3 p(pos(rng), 0, pos(rng));
        r.from = {p.x, g.terrain->SampleHeight(p) + 1.7f, p.z};
        // Before normalising, y lies between -0.55 and -0.05: no ray points upward, and the vector
        // cannot have zero length.
        r.dir = glm::normalize(Vec3(unit(rng), -0.3f + 0.25f * unit(rng), unit(rng)));
    }
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Ray& r = rays[i++ & 4095];
        auto found = g.world().RaycastAll(r.from, r.dir, 20);
        hits += found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hits_per_ray"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAll20);

// One ray from edge to edge, skimming the hills.
void BM_RaycastAllAcrossMap(benchmark::State& state) {
    HuntingGround g;
    std::mt19937 rng(13);
    std::uniform_real_distribution<float> side(-kMapSize / 2 + 20, kMapSize / 2 - 20), unit(-1, 1);
    std::vector<std::pair<Vec3, Vec3>> rays(256);
    for (auto& [from, dir] : rays) {
        // Starts 1 m inside the western edge. The slope of -0.03 to -0.01 loses 10 to 30 m over
        // the 1000 m crossing, so a ray ends between about 15 and -5, among the hills' heights.
        from = {-kMapSize / 2 + 1, 25, side(rng)};
        dir = glm::normalize(Vec3(1, -0.02f + 0.01f * unit(rng), 0.3f * unit(rng)));
    }
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const auto& [from, dir] = rays[i++ & 255];
        // The longest crossing is about 1043 m, at full sideways slant, so 2000 m never cuts a ray
        // short of the map's edge.
        auto found = g.world().RaycastAll(from, dir, 2000);
        hits += found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["hits_per_ray"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastAllAcrossMap);

// A bullet is spent at its first impact, as in the game.
struct Impact : Component {
    // Set by the collision callback and cleared by BM_FixedStep when it fires the bullet again.
    bool spent = false;
    void OnCollisionEnter(const Collision&) override { spent = true; }
};

// 12 walking animals (kinematic capsule bodies with a box head), 30 bullets in flight (small
// swept spheres) and 20 shell casings tumbling onto the ground.
void BM_FixedStep(benchmark::State& state) {
    const int nAnimals = static_cast<int>(state.range(0)), nBullets = static_cast<int>(state.range(1)),
              nCasings = static_cast<int>(state.range(2));
    HuntingGround g;
    Runtime& rt = g.rt;
    std::mt19937 rng(17);
    std::uniform_real_distribution<float> unit(-1, 1);

    std::vector<GameObject*> animals;
    for (int i = 0; i < nAnimals; ++i) {
        GameObject& a = rt.CreateObject("animal");
        const Vec3 p(static_cast<float>(i) * 6 - 36, 0, 20);
        a.transform().localPosition = {p.x, g.terrain->SampleHeight(p) + 1, p.z};
        a.AddComponent<Rigidbody>().isKinematic = true;
        auto& body = a.AddComponent<CapsuleCollider>();
        body.direction = 2;
        body.height = 1.8f;
        body.radius = 0.45f;
        // A child of the animal without a body of its own, so moving the parent's transform
        // carries it along.
        GameObject& head = rt.CreateObject("head", &a.transform());
        head.transform().localPosition = {0, 0.5f, 1};
        head.AddComponent<BoxCollider>().size = {0.35f, 0.4f, 0.5f};
        animals.push_back(&a);
    }

    constexpr int kBulletLayer = 8, kCasingLayer = 9;
    // Bullets share one muzzle and casings start 0.3 m beside it; without these two exclusions
    // they could hit each other and count as spent. Casings still collide among themselves.
    g.world().IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    g.world().IgnoreLayerCollision(kBulletLayer, kCasingLayer);
    const Vec3 muzzle(0, g.terrain->SampleHeight(Vec3(0, 0, -30)) + 1.7f, -30);
    std::vector<Rigidbody*> bullets;
    // Sends a bullet from the muzzle at 300 m/s, up to 0.3 m sideways per metre forward: at the
    // animals' line, 50 m ahead, that is 15 m to either side.
    auto fire = [&](Rigidbody& rb) {
        rb.transform().SetPosition(muzzle);
        rb.SetVelocity(glm::normalize(Vec3(unit(rng) * 0.3f, -0.02f, 1)) * 300.f);
    };
    for (int i = 0; i < nBullets; ++i) {
        GameObject& b = rt.CreateObject("bullet");
        b.layer = kBulletLayer;
        b.AddComponent<SphereCollider>().radius = 0.05f;
        b.AddComponent<Impact>();
        auto& rb = b.AddComponent<Rigidbody>();
        rb.mass = 0.01f;
        // At 300 m/s a bullet covers 6 m in a 0.02 s step, far more than its 0.1 m width, so
        // checking only end positions would miss what lies between.
        rb.collisionDetectionMode = CollisionDetectionMode::Continuous;
        fire(rb);
        // Must follow fire(), which puts the bullet back at the muzzle. The spacing is 1.2 m, so
        // bullet 29 starts 34.8 m ahead.
        b.transform().SetPosition(muzzle +
                                  Vec3(0, 0, static_cast<float>(i) * 0.2f * 6));  // spread along the path
        bullets.push_back(&rb);
    }
    std::vector<Rigidbody*> casings;
    auto eject = [&](Rigidbody& rb) {
        rb.transform().SetPosition(muzzle + Vec3(0.3f, 0, 0));
        rb.SetVelocity({2 + unit(rng), 1.5f, unit(rng)});
        rb.SetAngularVelocity({unit(rng) * 20, unit(rng) * 20, unit(rng) * 20});
    };
    for (int i = 0; i < nCasings; ++i) {
        GameObject& c = rt.CreateObject("casing");
        c.layer = kCasingLayer;
        c.AddComponent<BoxCollider>().size = {0.012f, 0.012f, 0.05f};
        auto& rb = c.AddComponent<Rigidbody>();
        rb.mass = 0.012f;
        eject(rb);
        casings.push_back(&rb);
    }

    PhysicsWorld& world = g.world();
    long step = 0, refires = 0;
    for (auto _ : state) {
        ++step;
        for (size_t i = 0; i < animals.size(); ++i) {
            Transform& t = animals[i]->transform();
            // 0.02 m a step is a walk of 1 m/s along x; the sine adds a small sway, shifted by
            // index so the animals do not move in unison.
            const Vec3 p =
                t.localPosition + Vec3(0.02f, 0, 0.01f * std::sin(static_cast<float>(step + i) * 0.1f));
            t.localPosition = {p.x, g.terrain->SampleHeight(p) + 1, p.z};
        }
        // Keep the air full: a bullet that has hit something or flown for half a second (150 m) is
        // fired again, and one casing is ejected per step.
        for (Rigidbody*& b : bullets)
            if (Impact* impact = b->GetComponent<Impact>();
                impact->spent || (step + static_cast<long>(&b - bullets.data())) % 25 == 0) {
                // Left set, the flag would refire the bullet every step. Adding the index to the
                // step staggers the timed refires: of thirty bullets, only 0 and 25 come due on
                // step 25.
                impact->spent = false;
                fire(*b);
                ++refires;
            }
        // With 20 casings each one falls for 20 steps, 0.4 s, before its turn returns. The check
        // avoids a remainder by zero in the runs without casings.
        if (!casings.empty()) eject(*casings[static_cast<size_t>(step) % casings.size()]);
        world.FixedStep(0.02f);
    }
    // Thirty bullets on a 25-step clock average 1.2 refires a step by themselves; impacts account
    // for the rest.
    state.counters["refires"] = static_cast<double>(refires) / static_cast<double>(step);
    state.SetItemsProcessed(state.iterations());
}
// Arguments are animals, bullets and casings. The all-zero row gives the cost of the bare ground,
// against which the single-kind rows show what each kind adds.
BENCHMARK(BM_FixedStep)
    ->Args({12, 30, 20})
    ->Args({0, 0, 0})
    ->Args({12, 0, 0})
    ->Args({0, 30, 0})
    ->Args({0, 0, 20})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
