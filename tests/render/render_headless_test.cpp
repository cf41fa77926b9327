// Cameras, culling, terrain detail and the frame budget, with no display at all.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render.h"
#include "platform/render/render_bench_scene.h"
#include "platform/render/render_plan.h"

using namespace rl;

// Linked in through the platform library; asked directly so the test can tell a display was never opened.
extern "C" uint32_t SDL_WasInit(uint32_t flags);

namespace {

// A runtime with one tagged camera, moved off the origin and turned about two axes so that a
// swapped axis or a forgotten offset shows up in the results. `cam` points at a component held by
// an object in `rt` and is valid only as long as that object is.
struct CameraRig : ::testing::Test {
    Runtime rt;
    Camera* cam = nullptr;
    void SetUp() override {
        // The same 800 by 600 that Plan() passes on; the expected screen centre (400, 300) follows
        // from it.
        rt.Get<Input>().SetScreenSize(800, 600);
        auto& obj = rt.CreateObject("Main Camera");
        obj.tag = "MainCamera";
        obj.transform().SetPosition({10, 5, -20});
        obj.transform().SetRotation(math::Euler(15, 30, 0));
        cam = &obj.AddComponent<Camera>();
        cam->fieldOfView = 50;
    }
    // Adds a unit cube, which counts as 12 triangles in a plan. The reference lets a test hide,
    // disable or restyle the one box.
    GameObject& Box(const char* name, Vec3 at, int layer = 0) {
        auto& o = rt.CreateObject(name);
        o.transform().SetPosition(at);
        o.layer = layer;
        o.AddComponent<MeshRenderer>(MakeBox(Vec3(1)), Material{});
        return o;
    }
    FramePlan Plan() {
        FramePlan p;
        PlanFrame(rt, 800, 600, p);
        return p;
    }
};

TEST_F(CameraRig, ScreenAndWorldPointsRoundTrip) {
    // All four points lie in front of the camera, from about 1 unit away to roughly 60, so the
    // round trip is tried at very different depths.
    const Vec3 worlds[] = {{10, 5, 0}, {3, 2, 15}, {25, -4, 40}, {10.5f, 5.2f, -19}};
    for (Vec3 w : worlds) {
        const Vec3 s = cam->WorldToScreenPoint(w);
        const Vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(glm::length(back - w), 0, 1e-3f) << w.x << "," << w.y << "," << w.z;
        const Vec3 v = cam->WorldToViewportPoint(w);
        EXPECT_NEAR(glm::length(cam->ViewportToWorldPoint(v) - w), 0, 1e-3f);
    }
    // The point straight ahead is the centre of the screen, z its distance.
    const Vec3 ahead = cam->transform().position() + cam->transform().forward() * 30.f;
    const Vec3 s = cam->WorldToScreenPoint(ahead);
    EXPECT_NEAR(s.x, 400, 1e-2f);
    EXPECT_NEAR(s.y, 300, 1e-2f);
    // z is in world units along the view, not a 0 to 1 depth value, which is what lets
    // ScreenToWorldPoint undo the projection.
    EXPECT_NEAR(s.z, 30, 1e-3f);
    // Up in the world is up on the screen (pixels count from the bottom), right is right.
    EXPECT_GT(cam->WorldToScreenPoint(ahead + cam->transform().up()).y, 300);
    EXPECT_GT(cam->WorldToScreenPoint(ahead + cam->transform().right()).x, 400);
}

TEST_F(CameraRig, RaysLeaveThroughTheScreenPoint) {
    const Ray centre = cam->ScreenPointToRay({400, 300, 0});
    EXPECT_NEAR(glm::dot(centre.direction, cam->transform().forward()), 1, 1e-5f);
    // A ray starts on the near plane, not at the eye. Only through the centre is that start
    // exactly nearClipPlane away; towards the edges it is further.
    EXPECT_NEAR(glm::length(centre.origin - cam->transform().position()), cam->nearClipPlane, 1e-4f);
    const Vec3 target{14, 1, 12};
    const Vec3 s = cam->WorldToScreenPoint(target);
    const Ray r = cam->ScreenPointToRay(s);
    // Measured from the ray's own origin. The eye, that origin and the target lie on one line, so
    // the two directions must agree.
    const Vec3 toTarget = math::Normalized(target - r.origin);
    EXPECT_NEAR(glm::dot(r.direction, toTarget), 1, 1e-5f);
    // The top edge at the vertical field of view.
    const Ray top = cam->ViewportPointToRay({0.5f, 1, 0});
    // The field of view spans top to bottom, so the top edge is half of 50 degrees away from the
    // view direction.
    EXPECT_NEAR(math::VecAngle(top.direction, cam->transform().forward()), 25, 1e-2f);
}

TEST_F(CameraRig, MainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), cam);
    cam->SetEnabled(false);
    // A disabled camera is not used as a fallback, even when it is the only tagged one.
    EXPECT_EQ(Camera::main(), nullptr);
    auto& other = rt.CreateObject("Other");
    other.tag = "MainCamera";
    Camera& second = other.AddComponent<Camera>();
    // The first camera still exists and still has the tag, so the search has to pass over it and
    // go on.
    EXPECT_EQ(Camera::main(), &second);
}

// Each box after the first has one reason of its own to be left out, so a missing check in the
// planner raises the count above one.
TEST_F(CameraRig, PlanDrawsOnlyWhatTheCameraCanSee) {
    const Vec3 ahead = cam->transform().position() + cam->transform().forward() * 10.f;
    Box("seen", ahead);
    Box("behind", cam->transform().position() - cam->transform().forward() * 10.f);
    Box("too far", cam->transform().position() + cam->transform().forward() * 2000.f);
    Box("other layer", ahead, 5);
    Box("hidden", ahead).GetComponent<MeshRenderer>()->SetVisible(false);
    Box("inactive", ahead).SetActive(false);
    Box("disabled", ahead).GetComponent<MeshRenderer>()->SetEnabled(false);
    // Clears bit 5 only: layer 5 drops out while the other boxes, on layer 0, still pass the mask.
    cam->cullingMask = ~(1u << 5);

    const FramePlan p = Plan();
    ASSERT_EQ(p.passes.size(), 1u);
    ASSERT_EQ(p.passes[0].opaque.size(), 1u);
    // One cube of 6 faces with 2 triangles each.
    EXPECT_EQ(p.triangles, 12);
    EXPECT_EQ(p.draws, 1);
}

// One plan kept from frame to frame, as the renderer keeps its own, follows every change to the
// scene's objects (one made, switched off and on, destroyed; a camera switched off), and another
// runtime planned into it in between leaves nothing of its own behind.
TEST_F(CameraRig, APlanKeptFromFrameToFrameFollowsTheScenesObjects) {
    const Transform& t = cam->transform();
    const Vec3 ahead = t.position() + t.forward() * 20.f;
    FramePlan p;
    auto draws = [&](Runtime& r) {
        PlanFrame(r, 800, 600, p);
        return p.draws;
    };
    Box("first", ahead);
    EXPECT_EQ(draws(rt), 1);
    GameObject& second = Box("second", ahead + t.right() * 2.f);
    EXPECT_EQ(draws(rt), 2);
    second.GetComponent<MeshRenderer>()->SetEnabled(false);
    EXPECT_EQ(draws(rt), 1);
    second.GetComponent<MeshRenderer>()->SetEnabled(true);
    EXPECT_EQ(draws(rt), 2);
    {
        Runtime other;
        other.Get<Input>().SetScreenSize(800, 600);
        auto& eye = other.CreateObject("Other Camera");
        eye.AddComponent<Camera>();
        for (float x : {-2.f, 0.f, 2.f}) {
            auto& o = other.CreateObject("Box");
            o.transform().SetPosition({x, 0, 20});
            o.AddComponent<MeshRenderer>(MakeBox(Vec3(1)), Material{});
        }
        EXPECT_EQ(draws(other), 3);
    }
    EXPECT_EQ(draws(rt), 2);
    rt.Destroy(second);
    rt.Step(1.f / 60.f);
    EXPECT_EQ(draws(rt), 1);
    cam->SetEnabled(false);
    PlanFrame(rt, 800, 600, p);
    EXPECT_TRUE(p.passes.empty());
}

// A camera whose picture's sides are hidden (a scope's tube) culls what lies wholly there, and
// only that: the picture itself keeps its projection.
TEST_F(CameraRig, ThePicturesHiddenSidesAreCulled) {
    const Transform& t = cam->transform();
    const Vec3 ahead = t.position() + t.forward() * 20.f;
    Box("middle", ahead);
    Box("side", ahead + t.right() * 8.f);  // in the picture, off its middle half
    const FramePlan whole = Plan();
    EXPECT_EQ(whole.draws, 2);
    cam->seenWidth = 0.5f;
    const FramePlan narrowed = Plan();
    EXPECT_EQ(narrowed.draws, 1);
    ASSERT_EQ(narrowed.passes[0].opaque.size(), 1u);
    EXPECT_EQ(narrowed.passes[0].opaque[0].model[3], whole.passes[0].opaque[0].model[3]) << "the middle one";
    EXPECT_EQ(narrowed.passes[0].projection, whole.passes[0].projection);
}

// A two-part model (a box on a box) drawn as one skinned mesh: the second part hangs below the first.
GameObject& TwoPartModel(Runtime& rt, const MeshPtr& mesh, const char* name, Vec3 at) {
    auto& o = rt.CreateObject(name);
    o.transform().SetPosition(at);
    auto& lower = rt.CreateObject("Lower", &o.transform());
    lower.transform().localPosition = {0, -1, 0};
    auto& skin = o.AddComponent<SkinnedMeshRenderer>();
    skin.mesh = mesh;
    skin.bones = {"", "Lower"};
    skin.bindPoses = {Mat4(1), glm::translate(Mat4(1), Vec3(0, 1, 0))};
    return o;
}

MeshPtr TwoBoxes() {
    auto m = std::make_shared<Mesh>();
    Mesh top = *MakeBox(Vec3(1)), bottom = *MakeBox(Vec3(1));
    top.boneIndices.assign(top.positions.size(), Vec4(0));
    top.boneWeights.assign(top.positions.size(), Vec4(1, 0, 0, 0));
    bottom.boneIndices.assign(bottom.positions.size(), Vec4(1, 0, 0, 0));
    bottom.boneWeights.assign(bottom.positions.size(), Vec4(1, 0, 0, 0));
    m->Append(top);
    m->Append(bottom, glm::translate(Mat4(1), Vec3(0, -1, 0)));
    return m;
}

// Every model sharing a mesh and look is one draw; each copy's parts follow their own transforms;
// a copy of the object moves with its own parts, and a part switched off hides what it carries.
TEST_F(CameraRig, SkinnedModelsOfOneMeshAreOneDrawMovedByTheirOwnParts) {
    const Vec3 ahead = cam->transform().position() + cam->transform().forward() * 12.f;
    const MeshPtr mesh = TwoBoxes();
    GameObject& a = TwoPartModel(rt, mesh, "a", ahead);
    GameObject& b = TwoPartModel(rt, mesh, "b", ahead + Vec3(2, 0, 0));
    TwoPartModel(rt, mesh, "behind", cam->transform().position() - cam->transform().forward() * 12.f);
    GameObject& red = TwoPartModel(rt, mesh, "red", ahead + Vec3(-2, 0, 0));
    red.GetComponent<SkinnedMeshRenderer>()->material.color = {1, 0, 0, 1};
    b.transform().Find("Lower")->localPosition = {0, -3, 0};

    FramePlan p = Plan();
    ASSERT_EQ(p.passes[0].opaque.size(), 2u) << "one draw per look";
    EXPECT_EQ(p.draws, 2);
    EXPECT_EQ(p.triangles, 3 * 24);
    const DrawItem& both =
        p.passes[0].opaque[0].instanceCount == 2 ? p.passes[0].opaque[0] : p.passes[0].opaque[1];
    ASSERT_EQ(both.instanceCount, 2u);
    ASSERT_EQ(both.partCount, 2u);
    auto partMoves = [&](uint32_t copy, uint32_t part, Vec3 rest) {
        return Vec3(p.partData[both.firstPart + copy * 2 + part] * Vec4(rest, 1));
    };
    // The lower box's centre lies at (0, -1, 0) in the rest pose.
    EXPECT_NEAR(glm::distance(partMoves(0, 1, {0, -1, 0}), ahead + Vec3(0, -1, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(partMoves(1, 1, {0, -1, 0}), ahead + Vec3(2, -3, 0)), 0, 1e-4f);

    GameObject& copy = rt.Instantiate(a);
    copy.transform().SetPosition(ahead + Vec3(0, 2, 0));
    a.transform().Find("Lower")->gameObject().SetActive(false);
    p = Plan();
    const DrawItem& three =
        p.passes[0].opaque[0].instanceCount == 3 ? p.passes[0].opaque[0] : p.passes[0].opaque[1];
    ASSERT_EQ(three.instanceCount, 3u);
    std::vector<Vec3> lowers;
    for (uint32_t c = 0; c < 3; ++c)
        lowers.push_back(Vec3(p.partData[three.firstPart + c * 2 + 1] * Vec4(0, -1, 0, 1)));
    EXPECT_NE(std::find_if(lowers.begin(), lowers.end(),
                           [&](Vec3 l) { return glm::distance(l, ahead + Vec3(0, 1, 0)) < 1e-4f; }),
              lowers.end())
        << "the copy's lower part follows the copy";
    EXPECT_NE(std::find(lowers.begin(), lowers.end(), Vec3(0)), lowers.end())
        << "the switched-off part collapses what it carries";
}

// A model wears its far mesh beyond a distance and its distant one while it spans few pixels, both
// as seen through the lens: the same model far off through a zoomed scope keeps its detail.
TEST_F(CameraRig, ASkinnedModelWearsTheFormItsSizeThroughTheLensCallsFor) {
    const MeshPtr near = TwoBoxes(), far = TwoBoxes(), distant = TwoBoxes();
    far->indices.resize(far->indices.size() / 2);          // the upper box only
    distant->indices.resize(distant->indices.size() / 4);  // half of it
    GameObject& model = TwoPartModel(rt, near, "Model", Vec3(0));
    auto& skin = *model.GetComponent<SkinnedMeshRenderer>();
    skin.farMesh = far;
    skin.farDistance = 30;
    skin.distantMesh = distant;
    // The two boxes span about 2.4 units: 20 pixels of 720 rows at about 75 units through a
    // 60 degree lens, at about 630 through an 8 degree one.
    skin.distantPixels = 20;
    struct Case {
        float distance, fov;
        const Mesh* worn;
    };
    const Case cases[] = {{10, 60, near.get()}, {50, 60, far.get()}, {150, 60, distant.get()},
                          {150, 8, near.get()}, {400, 8, far.get()}, {1500, 8, distant.get()},
                          {20, 60, near.get()}, {70, 60, far.get()}};
    cam->farClipPlane = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " m through " << c.fov << " degrees");
        cam->fieldOfView = c.fov;
        model.transform().SetPosition(cam->transform().position() + cam->transform().forward() * c.distance);
        const FramePlan p = Plan();
        ASSERT_EQ(p.passes[0].opaque.size(), 1u);
        EXPECT_EQ(p.passes[0].opaque[0].mesh, c.worn);
    }
}

TEST_F(CameraRig, CamerasPlanInDepthOrderAndSwitchedOffOnesNotAtAll) {
    auto& gun = rt.CreateObject("Gun Camera");
    Camera& gunCam = gun.AddComponent<Camera>();
    gunCam.depth = 1;
    gunCam.clearFlags = CameraClearFlags::Depth;
    auto& low = rt.CreateObject("Low Camera");
    Camera& lowCam = low.AddComponent<Camera>();
    // The cameras were created in the order main, gun, low, and the plan must list low, main, gun,
    // so creation order cannot pass for depth order.
    lowCam.depth = -3;
    FramePlan p = Plan();
    ASSERT_EQ(p.passes.size(), 3u);
    EXPECT_EQ(p.passes[0].camera, &lowCam);
    EXPECT_EQ(p.passes[1].camera, cam);
    EXPECT_EQ(p.passes[2].camera, &gunCam);
    // Two ways of switching off are covered: the component itself, and the object that carries it.
    lowCam.SetEnabled(false);
    gun.SetActive(false);
    p = Plan();
    ASSERT_EQ(p.passes.size(), 1u);
    EXPECT_EQ(p.passes[0].camera, cam);
}

TEST_F(CameraRig, TransparentDrawsFarToNearAfterTheOpaqueOnes) {
    const Vec3 eye = cam->transform().position(), fwd = cam->transform().forward();
    // The distances are in neither rising nor falling order; the plan must turn 8, 30, 15 into 30,
    // 15, 8, as blending needs what lies behind to be drawn first.
    for (float d : {8.f, 30.f, 15.f}) {
        auto& o = Box("glass", eye + fwd * d);
        o.GetComponent<MeshRenderer>()->material.transparent = true;
    }
    const FramePlan p = Plan();
    ASSERT_EQ(p.passes[0].transparent.size(), 3u);
    EXPECT_GT(p.passes[0].transparent[0].distance, p.passes[0].transparent[1].distance);
    EXPECT_GT(p.passes[0].transparent[1].distance, p.passes[0].transparent[2].distance);
}

TEST_F(CameraRig, InstancesSwitchToTheFarMeshAndCullOneByOne) {
    auto& o = rt.CreateObject("Rocks");
    auto& ir = o.AddComponent<InstancedRenderer>();
    ir.mesh = MakeBox(Vec3(1));            // 12 triangles
    ir.farMesh = MakeCone(0.5f, 0, 1, 3);  // 6 triangles
    ir.farDistance = 50;
    const Vec3 eye = cam->transform().position(), fwd = cam->transform().forward();
    for (float d : {10.f, 20.f, 80.f, 120.f, -20.f})
        ir.instances.push_back(glm::translate(Mat4(1), eye + fwd * d));
    const FramePlan p = Plan();
    ASSERT_EQ(p.passes[0].opaque.size(), 2u);
    EXPECT_EQ(p.instances, 4);
    EXPECT_EQ(p.triangles, 2 * 12 + 2 * 6);
    EXPECT_EQ(p.draws, 2);

    // The copies follow their object when it moves (all five now ahead, beyond the far distance)...
    o.transform().SetPosition(fwd * 200.f);
    const FramePlan moved = Plan();
    EXPECT_EQ(moved.instances, 5);
    EXPECT_EQ(moved.triangles, 5 * 6);
    ASSERT_EQ(moved.instanceData.size(), 5u);
    for (const Mat4& m : moved.instanceData) EXPECT_GT(glm::dot(Vec3(m[3]) - eye, fwd), 150.f);
    // ...and a copy edited in place, once marked, is placed and culled where it now is.
    ir.instances[0] = glm::translate(Mat4(1), eye - fwd * 400.f);  // 200 behind the eye
    ir.MarkChanged();
    const FramePlan edited = Plan();
    EXPECT_EQ(edited.instances, 4);
    o.transform().SetPosition(Vec3(0));
    EXPECT_EQ(Plan().instances, 3) << "back in place, the edited copy stays behind the eye";
}

// A long mesh crossing the view (a track, a river) draws the runs of its triangles that can show:
// every box of it in view is drawn, most of those out of view are not, and one wholly in view is
// drawn as it is.
TEST_F(CameraRig, ABigMeshDrawsOnlyItsRunsInView) {
    auto strip = std::make_shared<Mesh>();
    const MeshPtr box = MakeBox(Vec3(1));
    std::vector<Bounds> boxes;
    for (int i = 0; i < 100; ++i) {
        const Vec3 at{-1000 + 20 * static_cast<float>(i), 0, 60};
        strip->Append(*box, glm::translate(Mat4(1), at));
        boxes.push_back({at - Vec3(0.5f), at + Vec3(0.5f)});
    }
    auto& far = Box("Strip", Vec3(0));
    far.GetComponent<MeshRenderer>()->mesh = strip;
    const FramePlan p = Plan();
    ASSERT_EQ(p.passes[0].opaque.size(), 1u);
    const DrawItem& item = p.passes[0].opaque[0];
    ASSERT_TRUE(item.planIndices);
    EXPECT_LT(item.indexCount, strip->indices.size() / 2);
    const Frustum frustum(p.passes[0].viewProjection);
    const std::set<uint32_t> drawn(p.indexData.begin() + item.firstIndex,
                                   p.indexData.begin() + item.firstIndex + item.indexCount);
    int seen = 0;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (frustum.Intersects(boxes[i])) {
            ++seen;
            for (size_t k = i * 36; k < i * 36 + 36; ++k)
                ASSERT_TRUE(drawn.count(strip->indices[k])) << "box " << i << " is in view";
        }
    EXPECT_GT(seen, 0);
    // Wholly in view: the mesh's own indices.
    far.transform().SetPosition(cam->transform().position() + cam->transform().forward() * 300.f);
    far.transform().localScale = Vec3(0.01f);
    const FramePlan whole = Plan();
    ASSERT_EQ(whole.passes[0].opaque.size(), 1u);
    EXPECT_FALSE(whole.passes[0].opaque[0].planIndices);
    EXPECT_EQ(whole.triangles, static_cast<int>(strip->triangleCount()));
}

// A 60 degree lens 720 pixels tall: what a world unit spans at a distance of one.
const float kPixelsPerUnit = 360 / std::tan(30 * math::kDeg2Rad);

// A square field 1000 units wide and centred on the origin, with heights between -40 and 40 stored
// row by row along x. `roughness` shortens the waves without raising them, so the slopes get
// steeper. A resolution of 129 samples gives 128 quads a side, each 1000 / 128 = 7.8125 units
// wide.
std::shared_ptr<HeightField> Hills(int resolution, float roughness = 1) {
    auto f = std::make_shared<HeightField>();
    f->resolution = resolution;
    f->size = 1000;
    f->origin = {-500, 0, -500};
    f->heights.resize(static_cast<size_t>(resolution * resolution));
    for (int z = 0; z < resolution; ++z)
        for (int x = 0; x < resolution; ++x)
            f->heights[static_cast<size_t>(z * resolution + x)] =
                40 * std::sin(static_cast<float>(x) * 0.05f * roughness) *
                std::cos(static_cast<float>(z) * 0.04f * roughness);
    return f;
}

TEST(TerrainRenderer, ChunksFaceUpAndCoverTheFieldOnceAtTheChosenDetail) {
    Runtime rt;
    auto field = Hills(129);
    auto& o = rt.CreateObject("Terrain");
    auto& t = o.AddComponent<TerrainRenderer>(field);
    t.SetBands({{0, Color::Rgb(0, 255, 0)}, {100, Color::Rgb(255, 255, 255)}}, Color::Rgb(128, 128, 128), 89);
    std::vector<size_t> picked;
    const Vec3 eye{-480, 60, -480};
    t.Select(
        eye, kPixelsPerUnit, [](const Bounds&) { return true; }, picked);
    float area = 0;
    int coarse = 0, fine = 0;
    for (size_t i : picked) {
        const auto& c = t.chunks()[i];
        area += static_cast<float>(c.quads * c.quads);
        (c.step == 1 ? fine : coarse) += 1;
        const Mesh& g = t.Grid();
        const auto& ci = t.Indices(i);
        // The surface (before the skirts) is wound clockwise seen from above.
        const size_t n = static_cast<size_t>(c.quads / c.step);
        ASSERT_EQ(ci.surface, n * n * 6);
        for (size_t k = 0; k < ci.surface; k += 3) {
            const Vec3 a = g.positions[ci.indices[k]], b = g.positions[ci.indices[k + 1]],
                       cc = g.positions[ci.indices[k + 2]];
            ASSERT_GT(glm::cross(b - a, cc - a).y, 0);
        }
        EXPECT_GT(ci.indices.size(), n * n * 6);  // skirts follow
    }
    EXPECT_FLOAT_EQ(area, 128.f * 128.f);
    EXPECT_GT(fine, 0);
    EXPECT_GT(coarse, 0);  // the far corner is drawn coarser than the near one
    // Colours come from the bands.
    const Mesh& g = t.Grid();
    const auto& ci = t.Indices(picked[0]);
    for (size_t k = 0; k < ci.surface; ++k) {  // skirt vertices repeat their edge's colours
        const uint32_t v = ci.indices[k];
        EXPECT_EQ(g.colors[v], (g.positions[v].y <= 0 ? Vec4(0, 1, 0, 1) : Vec4(1, 1, 1, 1)));
    }
}

TEST(TerrainRenderer, GroundColoursFollowThePlaceAndTakeOverFromTheBands) {
    // Fields of a farm differ side by side at one height: west of x = 0 green, east yellow, and
    // steep ground grey; every vertex of every chunk, skirts included, carries the colour of its place.
    Runtime rt;
    auto field = Hills(65);
    auto& t = rt.CreateObject("Terrain").AddComponent<TerrainRenderer>(field);
    t.SetBands({{1000, Color::Rgb(255, 0, 0)}}, Color::Rgb(255, 0, 0));
    const Color west = Color::Rgb(0, 200, 0), east = Color::Rgb(230, 220, 0), steep = Color::Rgb(90, 90, 90);
    t.SetGroundColorFunction(
        [&](Vec3 p, float slope) { return slope > 20 ? steep : (p.x < 0 ? west : east); });
    std::vector<size_t> picked;
    t.Select(
        {0, 300, 0}, kPixelsPerUnit, [](const Bounds&) { return true; }, picked);
    int seen[3] = {0, 0, 0};
    const Mesh& g = t.Grid();
    for (size_t i : picked) {
        for (const uint32_t v : t.Indices(i).indices) {
            const Vec3 p = g.positions[v];
            const Vec3 n = field->NormalAt(p.x, p.z);
            const float slope = std::acos(std::clamp(n.y, -1.f, 1.f)) * math::kRad2Deg;
            const Color want = slope > 20 ? steep : (p.x < 0 ? west : east);
            ASSERT_EQ(g.colors[v], Vec4(want.r, want.g, want.b, want.a)) << "at " << p.x << "," << p.z;
            ++seen[slope > 20 ? 2 : (p.x < 0 ? 0 : 1)];
        }
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
}

TEST(TerrainRenderer, NeighboursOfAnyDetailLeaveNoCracks) {
    // Along every edge shared by two drawn chunks, the higher surface's skirt reaches below the
    // other surface; otherwise the sky shows through between them.
    Runtime rt;
    auto field = Hills(257, 6);
    auto& t = rt.CreateObject("Terrain").AddComponent<TerrainRenderer>(field);
    std::vector<size_t> picked;
    t.Select(
        {-500, 50, -500}, kPixelsPerUnit, [](const Bounds&) { return true; }, picked);
    // The surface height a drawn chunk shows at a field sample on its edge (linear along the edge).
    auto shown = [&](const TerrainRenderer::Chunk& c, int x, int z) {
        const bool alongX = z == c.z0 || z == c.z0 + c.quads;
        const int i = alongX ? x - c.x0 : z - c.z0;
        const int a = i / c.step * c.step, b = std::min(a + c.step, c.quads);
        const float tt = b > a ? static_cast<float>(i - a) / static_cast<float>(b - a) : 0;
        return alongX ? math::Lerp(field->At(c.x0 + a, z), field->At(c.x0 + b, z), tt)
                      : math::Lerp(field->At(x, c.z0 + a), field->At(x, c.z0 + b), tt);
    };
    int shared = 0;
    for (size_t i : picked)
        for (size_t j : picked) {
            const auto &a = t.chunks()[i], &b = t.chunks()[j];
            if (i == j || a.x0 + a.quads != b.x0) continue;  // b lies right of a
            for (int z = std::max(a.z0, b.z0); z <= std::min(a.z0 + a.quads, b.z0 + b.quads); ++z) {
                const int x = b.x0;
                const float ha = shown(a, x, z), hb = shown(b, x, z);
                const float gap = std::abs(ha - hb), skirt = ha > hb ? a.skirt : b.skirt;
                EXPECT_GE(skirt, gap) << "at sample " << x << "," << z;
                ++shared;
            }
        }
    EXPECT_GT(shared, 0);
    // The culling box holds the whole mesh, skirts included.
    for (size_t i : picked)
        for (const uint32_t v : t.Indices(i).indices)
            ASSERT_GE(t.Grid().positions[v].y, t.chunks()[i].bounds.min.y - 1e-3f);
}

// The chosen chunks are one draw over the terrain's grid, one per pass. Drawn surface edges that
// no other drawn triangle shares (where detail changes, or the neighbour is culled) each hang a
// skirt, else the sky shows through; shared edges and the field's rim hang none.
TEST(TerrainRenderer, TheGroundIsOneDrawPerPassSkirtedWhereverItsSurfaceEnds) {
    Runtime rt;
    auto field = Hills(129, 3);
    auto& t = rt.CreateObject("Terrain").AddComponent<TerrainRenderer>(field);
    for (auto [at, yaw, depth] :
         {std::tuple{Vec3(0, 70, -420), 10.f, 0}, std::tuple{Vec3(300, 90, 0), 250.f, 1}}) {
        auto& o = rt.CreateObject("Camera");
        o.transform().SetPosition(at);
        o.transform().SetRotation(math::Euler(12, yaw, 0));
        auto& cam = o.AddComponent<Camera>();
        cam.depth = static_cast<float>(depth);
        cam.farClipPlane = 2000;
    }
    FramePlan plan;
    PlanFrame(rt, 1280, 720, plan);
    ASSERT_EQ(plan.passes.size(), 2u);
    EXPECT_EQ(plan.draws, 2);
    const Mesh& grid = t.Grid();
    const auto top = static_cast<uint32_t>(field->resolution * field->resolution);
    uint32_t next = 0;
    for (const CameraPass& pass : plan.passes) {
        ASSERT_EQ(pass.opaque.size(), 1u);
        const DrawItem& item = pass.opaque[0];
        ASSERT_TRUE(item.planIndices);
        EXPECT_EQ(item.mesh, &grid);
        EXPECT_EQ(item.firstIndex, next);  // each pass's list follows the last one's
        next = item.firstIndex + item.indexCount;
        ASSERT_LE(next, plan.indexData.size());
        std::map<std::pair<uint32_t, uint32_t>, int> surfaceUses;
        std::set<std::pair<uint32_t, uint32_t>> skirted;
        auto edge = [](uint32_t a, uint32_t b) { return std::pair{std::min(a, b), std::max(a, b)}; };
        for (uint32_t k = item.firstIndex; k < next; k += 3) {
            const uint32_t v[3] = {plan.indexData[k], plan.indexData[k + 1], plan.indexData[k + 2]};
            for (uint32_t i : v) ASSERT_LT(i, grid.positions.size());
            const int onTop = (v[0] < top) + (v[1] < top) + (v[2] < top);
            if (onTop == 3)
                for (int e = 0; e < 3; ++e) ++surfaceUses[edge(v[e], v[(e + 1) % 3])];
            else if (onTop == 2)  // a skirt's upper triangle: its top edge is the surface's
                for (int e = 0; e < 3; ++e)
                    if (v[e] < top && v[(e + 1) % 3] < top) skirted.insert(edge(v[e], v[(e + 1) % 3]));
        }
        const auto last = static_cast<uint32_t>(field->resolution - 1), res = last + 1;
        auto onRim = [&](std::pair<uint32_t, uint32_t> e) {
            const uint32_t ax = e.first % res, az = e.first / res, bx = e.second % res, bz = e.second / res;
            return (ax == bx && (ax == 0 || ax == last)) || (az == bz && (az == 0 || az == last));
        };
        int open = 0;
        for (const auto& [e, uses] : surfaceUses) {
            ASSERT_LE(uses, 2);
            if (uses == 1 && !onRim(e)) {
                ++open;
                EXPECT_TRUE(skirted.count(e)) << "no skirt under " << e.first << "-" << e.second;
            }
        }
        EXPECT_GT(open, 0);
        for (const auto& e : skirted) {
            const auto it = surfaceUses.find(e);
            EXPECT_TRUE(it != surfaceUses.end() && it->second == 1) << "a skirt between two drawn triangles";
        }
    }
    EXPECT_EQ(next, plan.indexData.size());
}

// Detail follows what would show: wherever a chunk is drawn coarser than the field, its surface
// strays from the true heights by no more than the pixel error seen from the eye; flat ground far
// off stays coarse, and a scope's narrow lens, which magnifies the error, draws the same far hills
// finer than the open sight does.
TEST(TerrainRenderer, DetailFollowsTheErrorTheLensWouldShow) {
    Runtime rt;
    auto field = Hills(129, 3);
    for (int z = 0; z < 129; ++z)  // the southern half lies flat
        for (int x = 0; x < 129; ++x)
            if (z < 64) field->heights[static_cast<size_t>(z * 129 + x)] = 5;
    auto& t = rt.CreateObject("Terrain").AddComponent<TerrainRenderer>(field);
    t.pixelError = 2;
    const Vec3 eye{0, 45, -100};
    auto pick = [&](float fovDeg, const Bounds* only) {
        std::vector<size_t> picked;
        t.Select(
            eye, 360 / std::tan(fovDeg * 0.5f * math::kDeg2Rad),
            [&](const Bounds& b) {
                return !only || (b.min.x <= only->max.x && b.max.x >= only->min.x && b.min.z <= only->max.z &&
                                 b.max.z >= only->min.z);
            },
            picked);
        return picked;
    };
    auto distance = [&](const Bounds& b) {
        return glm::length(glm::max(glm::max(b.min - eye, eye - b.max), Vec3(0)));
    };
    const float d = field->spacing();
    for (float fov : {60.f, 8.f}) {
        SCOPED_TRACE(fov);
        const float pixelsPerUnit = 360 / std::tan(fov * 0.5f * math::kDeg2Rad);
        int flatCoarse = 0;
        for (size_t i : pick(fov, nullptr)) {
            const auto& c = t.chunks()[i];
            const Mesh& g = t.Grid();
            const auto& ci = t.Indices(i);
            const float allowed = t.pixelError * distance(c.bounds) / pixelsPerUnit + 1e-3f;
            if (c.step > 1 && c.bounds.max.y <= 5.01f) ++flatCoarse;
            // Every field sample under each surface triangle, against the triangle's height there.
            for (uint32_t k = 0; k < ci.surface; k += 3) {
                const Vec3 a = g.positions[ci.indices[k]], b = g.positions[ci.indices[k + 1]],
                           e = g.positions[ci.indices[k + 2]];
                const float area = (b.x - a.x) * (e.z - a.z) - (e.x - a.x) * (b.z - a.z);
                for (float z = std::min({a.z, b.z, e.z}); z <= std::max({a.z, b.z, e.z}) + 1e-3f; z += d)
                    for (float x = std::min({a.x, b.x, e.x}); x <= std::max({a.x, b.x, e.x}) + 1e-3f;
                         x += d) {
                        const float wb = ((x - a.x) * (e.z - a.z) - (e.x - a.x) * (z - a.z)) / area;
                        const float we = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / area;
                        if (wb < -1e-4f || we < -1e-4f || wb + we > 1 + 1e-4f) continue;
                        const float drawn = a.y + wb * (b.y - a.y) + we * (e.y - a.y);
                        const int sx = static_cast<int>(std::lround((x - field->origin.x) / d));
                        const int sz = static_cast<int>(std::lround((z - field->origin.z) / d));
                        ASSERT_LE(std::abs(drawn - field->At(sx, sz)), allowed)
                            << "chunk " << i << " at " << sx << "," << sz;
                    }
            }
        }
        EXPECT_GT(flatCoarse, 0) << "flat ground needs no detail";
    }
    // The far hills seen through the scope: more, finer chunks than at the open sight.
    t.pixelError = 16;
    const Bounds far{{-200, -100, 300}, {200, 100, 500}};
    auto finest = [&](const std::vector<size_t>& picked) {
        int step = 1 << 20;
        for (size_t i : picked) step = std::min(step, t.chunks()[i].step);
        return step;
    };
    const auto open = pick(60, &far), scope = pick(8, &far);
    EXPECT_GT(scope.size(), open.size());
    EXPECT_LT(finest(scope), finest(open));
}

TEST(FrameBudget, DensestViewsOfTheBenchMapStayWithinBudget) {
    Runtime rt;
    rt.Get<Input>().SetScreenSize(1280, 720);
    const BenchScene scene = BuildBenchScene(rt);
    rt.Step(1.f / 60.f);
    int worstTriangles = 0, worstDraws = 0;
    FramePlan plan;
    // 120 poses, 4 headings and 3 zoom steps make 1440 planned frames.
    for (int i = 0; i < 120; ++i) {
        const BenchPose pose = BenchPoseAt(*scene.field, static_cast<float>(i) / 120.f);
        for (float yaw : {0.f, 90.f, 180.f, 270.f}) {
            scene.camera->transform().SetPosition(pose.position);
            // Multiplying the yaw on the left turns the view about the world's vertical axis and
            // keeps the pose's own tilt.
            scene.camera->transform().SetRotation(math::Euler(0, yaw, 0) * pose.rotation);
            for (float fov : {60.f, 25.f, 8.f}) {  // bare eye and the scope's zoom steps
                scene.camera->fieldOfView = fov;
                PlanFrame(rt, 1280, 720, plan);
                // The two maxima are kept apart and may come from different views.
                worstTriangles = std::max(worstTriangles, plan.triangles);
                worstDraws = std::max(worstDraws, plan.draws);
            }
        }
    }
    // Stores the figures in the test report even when the test passes, so growth shows before the
    // limit is reached.
    RecordProperty("worstTriangles", worstTriangles);
    RecordProperty("worstDraws", worstDraws);
    EXPECT_LE(worstTriangles, 60000);
    EXPECT_LE(worstDraws, 200);
}

TEST(Headless, EveryRenderComponentWorksWithoutADisplay) {
    // In a child process with no display to find, so nothing else in this binary can have opened one.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        unsetenv("DISPLAY");
        // Naming the x11 driver while DISPLAY is unset keeps SDL from falling back to another
        // driver, such as Wayland, that might find a screen.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        {
            // The scope destroys the runtime before SDL is asked, so its teardown is covered as
            // well.
            Runtime rt;
            rt.Get<Input>().SetScreenSize(640, 360);
            const BenchScene scene = BuildBenchScene(rt);
            auto& fx = scene.camera->gameObject().AddComponent<ImageEffect>("Image Effects/Night Vision");
            fx.SetFloat("lum", 3);
            rt.Get<RenderSettings>().skybox = SkyMaterial::Night();
            rt.Get<RenderSettings>().skybox.SetColor("_Tint", {0.5f, 0.5f, 0.5f, 1});
            for (int i = 0; i < 5; ++i) rt.Step(1.f / 60.f);
            FramePlan p;
            PlanFrame(rt, 640, 360, p);
            const bool ok = p.passes.size() == 1 && p.passes[0].effects.size() == 1 && p.triangles > 0 &&
                            scene.camera->WorldToScreenPoint(Vec3(0)).z != 0;
            if (!ok) _exit(3);
        }
        // Called with 0, SDL_WasInit returns a mask of all the subsystems that are running, so 0
        // means nothing was started.
        _exit(SDL_WasInit(0) == 0 ? 0 : 4);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A crash in the child ends it by a signal and fails here, before the exit status is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: the headless plan was wrong, 4: a display was opened";
}

TEST(SkyAndEffects, NamedValuesAndDefaults) {
    SkyMaterial sky = SkyMaterial::Night();
    EXPECT_TRUE(sky.night);
    EXPECT_GT(sky.GetFloat("_Stars"), 0);
    sky.SetColor("_Tint", {0.2f, 0.3f, 0.4f, 1});
    EXPECT_EQ(sky.GetColor("_Tint"), (Color{0.2f, 0.3f, 0.4f, 1}));
    // An unknown name gives a default colour instead of an error, so a misspelt name goes
    // unnoticed.
    EXPECT_EQ(sky.GetColor("_Unknown"), Color{});
    EXPECT_FALSE(SkyMaterial::Day().night);

    ImageEffect nv("Image Effects/Night Vision");
    EXPECT_TRUE(ImageEffect::Known(nv.shader));
    EXPECT_FALSE(ImageEffect::Known("Image Effects/Nope"));
    EXPECT_GT(nv.GetFloat("lum"), 1);  // a usable default before any script sets it
    nv.SetFloat("time", 4.5f);
    // Exact comparison is fine, as 4.5 has an exact float value and should come back just as it
    // was set.
    EXPECT_EQ(nv.GetFloat("time"), 4.5f);
}

}  // namespace
