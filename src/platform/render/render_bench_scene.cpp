/*
 * Builds a repeatable scene for measuring rendering: hilly ground, 2000 instanced trees, 20
 * walking figures and a camera. The height field is made first, because the terrain, the trees,
 * the walkers and the camera path all take their heights from it. Random placement comes from one
 * generator with a fixed seed, so the order of the draws is part of the result. BenchPoseAt then
 * gives the camera's pose for any point of its lap from the field and t alone.
 */
#include "platform/render/render_bench_scene.h"

#include <cmath>
#include <random>

#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render.h"

namespace rl {

namespace {

std::shared_ptr<HeightField> MakeField() {
    auto f = std::make_shared<HeightField>();
    // 513 samples make 512 quads a side, a power of two, which halves evenly down to the terrain's
    // small chunks.
    f->resolution = 513;
    f->size = 1000;
    f->origin = {-500, 0, -500};
    f->heights.resize(513 * 513);
    for (int z = 0; z < 513; ++z)
        for (int x = 0; x < 513; ++x) {
            // World position of the sample, with the field's middle at 0, 0. The rim grows with
            // the cube of the distance from there: 17.5 at 260 units, and a full 140 from 520 on,
            // where min caps it.
            const float wx = static_cast<float>(x) * f->spacing() - 500,
                        wz = static_cast<float>(z) * f->spacing() - 500;
            // A valley ringed by ridges, with rolling ground and small bumps on it.
            const float rim = std::pow(std::min(1.f, std::sqrt(wx * wx + wz * wz) / 520.f), 3.f) * 140.f;
            const float roll = 22 * std::sin(wx * 0.011f) * std::cos(wz * 0.009f) +
                               12 * std::sin(wx * 0.027f + 1.3f) * std::sin(wz * 0.021f);
            const float bumps = 3 * std::sin(wx * 0.09f) * std::cos(wz * 0.083f);
            // Roll adds at most 34 either way and bumps 3, so heights stay between -7 and 207.
            f->heights[static_cast<size_t>(z) * 513 + static_cast<size_t>(x)] = 30 + rim + roll + bumps;
        }
    return f;
}

// The near tree has 43 triangles: 15 in the trunk and 14 in each of two crowns, bottom caps
// included. The far one is a single four-sided crown of 8, from 1.5 up to 11, close to the near
// tree's top at 10.
MeshPtr TreeMesh(bool far) {
    const Color trunk = Color::Rgb(92, 66, 44), crown = Color::Rgb(38, 84, 46);
    auto m = std::make_shared<Mesh>();
    if (far) {
        m->Append(*MakeCone(2.6f, 0, 9.5f, 4, crown), glm::translate(Mat4(1), Vec3(0, 1.5f, 0)));
        return m;
    }
    m->Append(*MakeCone(0.35f, 0.25f, 2.5f, 5, trunk));
    m->Append(*MakeCone(2.6f, 0, 5.5f, 7, crown), glm::translate(Mat4(1), Vec3(0, 1.5f, 0)));
    m->Append(*MakeCone(1.9f, 0, 4.5f, 7, crown), glm::translate(Mat4(1), Vec3(0, 5.5f, 0)));
    return m;
}

// A small figure that walks a circle and bobs its head: enough moving hierarchy to cost what the
// game's animals cost.
class BenchWalker : public Component {
public:
    BenchWalker(Vec3 centre, float radius, float speed, std::shared_ptr<const HeightField> f)
        : centre_(centre), radius_(radius), speed_(speed), field_(std::move(f)) {}
    void Update() override {
        // The angle is in radians and advances by elapsed time, so the walking speed does not
        // depend on the frame rate.
        angle_ += speed_ * Time::deltaTime();
        const Vec3 p = centre_ + Vec3(std::cos(angle_), 0, std::sin(angle_)) * radius_;
        // The legs' box reaches 1.1 below the body's centre, so when level its underside sits 0.2
        // under the ground sampled here.
        transform().SetPosition({p.x, field_->SampleHeight(p.x, p.z) + 0.9f, p.z});
        // This is the derivative of the circle's position, so the figure faces the way it walks
        // while speed is positive: at angle 0 it stands on the +X side and faces +Z.
        transform().SetRotation(math::LookRotation(Vec3(-std::sin(angle_), 0, std::cos(angle_))));
        // The parts are found by the names BuildBenchScene gives them; renaming one there would
        // stop its motion without an error.
        if (Transform* head = transform().Find("head"))
            head->localRotation = math::Euler(std::sin(angle_ * 9) * 15, 0, 0);
        if (Transform* legs = transform().Find("legs"))
            legs->localRotation = math::Euler(std::sin(angle_ * 14) * 20, 0, 0);
    }

private:
    Vec3 centre_;
    float radius_, speed_, angle_ = 0;
    std::shared_ptr<const HeightField> field_;
};

}  // namespace

BenchScene BuildBenchScene(Runtime& rt) {
    BenchScene scene;
    scene.field = MakeField();
    const HeightField& f = *scene.field;
    // A fixed seed gives the same scene each run. One more or one fewer draw anywhere shifts
    // everything placed after it.
    std::mt19937 rng(20261223);
    auto uniform = [&](float a, float b) { return Random::Between(rng, a, b); };

    RenderSettings& rs = rt.Get<RenderSettings>();
    rs.fog = true;
    rs.fogDensity = 0.0025f;
    rs.fogColor = Color::Rgb(178, 196, 212);
    rs.skybox = SkyMaterial::Day();

    auto& sun = rt.CreateObject("Sun");
    sun.transform().SetRotation(math::Euler(50, 30, 0));
    sun.AddComponent<Light>();

    auto& terrain = rt.CreateObject("Terrain");
    auto& tr = terrain.AddComponent<TerrainRenderer>(scene.field);
    // The last band's huge limit catches all ground above 140. Slopes steeper than 38 degrees take
    // the separate rock colour at any height.
    tr.SetBands({{35, Color::Rgb(92, 122, 62)},
                 {90, Color::Rgb(110, 124, 80)},
                 {140, Color::Rgb(128, 120, 108)},
                 {1e9f, Color::Rgb(236, 240, 244)}},
                Color::Rgb(116, 108, 98), 38);

    auto& trees = rt.CreateObject("Trees");
    auto& ir = trees.AddComponent<InstancedRenderer>();
    ir.mesh = TreeMesh(false);
    ir.farMesh = TreeMesh(true);
    ir.farDistance = 70;
    ir.cullDistance = 600;
    // Counts trees placed, not spots tried, so rejected spots do not thin the wood.
    while (ir.instances.size() < 2000) {
        const float x = uniform(-470, 470), z = uniform(-470, 470);
        // The normal's y is the cosine of the slope, so 0.85 turns away ground steeper than about
        // 32 degrees.
        if (f.NormalAt(x, z).y < 0.85f) continue;  // no trees on cliffs
        const float s = uniform(0.7f, 1.4f);
        // Applied from right to left: scale, turn, then move. The 0.2 that sinks the trunk into
        // the ground is therefore not scaled with the tree.
        ir.instances.push_back(glm::translate(Mat4(1), Vec3(x, f.SampleHeight(x, z) - 0.2f, z)) *
                               glm::mat4_cast(math::Euler(0, uniform(0, 360), 0)) *
                               glm::scale(Mat4(1), Vec3(s)));
    }

    // All the walkers share these three meshes.
    const MeshPtr body = MakeBox({0.8f, 0.8f, 1.6f}, Color::Rgb(140, 100, 60));
    const MeshPtr head = MakeBox({0.4f, 0.4f, 0.5f}, Color::Rgb(120, 86, 52));
    const MeshPtr legs = MakeBox({0.7f, 0.8f, 1.2f}, Color::Rgb(90, 64, 40));
    for (int i = 0; i < 20; ++i) {
        auto& w = rt.CreateObject("Walker");
        // Braces evaluate from left to right, so x is drawn before z.
        const Vec3 centre{uniform(-150, 150), 0, uniform(-150, 150)};
        const float radius = uniform(5, 20), speed = uniform(0.2f, 0.6f);  // in this order on every compiler
        w.AddComponent<BenchWalker>(centre, radius, speed, scene.field);
        w.AddComponent<MeshRenderer>(body, Material{});
        auto& h = rt.CreateObject("head", &w.transform());
        h.transform().localPosition = {0, 0.5f, 0.9f};
        h.AddComponent<MeshRenderer>(head, Material{});
        auto& l = rt.CreateObject("legs", &w.transform());
        l.transform().localPosition = {0, -0.7f, 0};
        l.AddComponent<MeshRenderer>(legs, Material{});
    }

    auto& cam = rt.CreateObject("Main Camera");
    // Camera::main() finds the camera by this tag.
    cam.tag = "MainCamera";
    scene.camera = &cam.AddComponent<Camera>();
    scene.camera->farClipPlane = 1200;
    scene.camera->nearClipPlane = 0.5f;
    const BenchPose p = BenchPoseAt(f, 0);
    cam.transform().SetPosition(p.position);
    cam.transform().SetRotation(p.rotation);
    return scene;
}

BenchPose BenchPoseAt(const HeightField& f, float t) {
    // t from 0 to 1 is one lap. Each sine below takes a whole multiple of this angle, so the pose
    // at 1 meets the pose at 0.
    const float a = t * 6.2831853f;
    const Vec3 ground{std::cos(a) * 320, 0, std::sin(a) * 320};
    const Vec3 pos{ground.x, f.SampleHeight(ground.x, ground.z) + 12, ground.z};
    // Looks mostly across the valley, sweeping left and right and now and then down into it.
    const Vec3 toCentre = math::Normalized(Vec3(-ground.x, 0, -ground.z));
    // Heading to the centre plus a swing of up to 55 degrees either way, three times a lap. At t =
    // 0 the camera is on the +X side and heads -90; at t = 1/12 the swing is at its full +55.
    const float yaw = std::atan2(toCentre.x, toCentre.z) * math::kRad2Deg + 55 * std::sin(a * 3);
    // Between 6 and 16 degrees; the negative half of the sine is cut off, so the view rests at 6
    // between dips.
    const float pitch = 6 + 10 * std::max(0.f, std::sin(a * 5));
    // Zooms from 60 degrees in to 15 twice a lap. Squaring the clipped sine makes the zoom start
    // and end gently instead of with a jerk. At t = 0 it is already at about 28.
    const float fov = 60 - 45 * std::max(0.f, std::sin(a * 2 + 1)) * std::max(0.f, std::sin(a * 2 + 1));
    return {pos, math::Euler(pitch, yaw, 0), fov};
}

}  // namespace rl
