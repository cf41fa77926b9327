// Frames drawn in a real window and read back from its screenshots.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/autoplay.h"
#include "content/scenes.h"
#include "equip_rifle.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_system.h"
#include "platform/input/input.h"
#include "platform/render/frame_capture.h"
#include "platform/render/mesh_shapes.h"
#include "platform/render/render.h"
#include "platform/render/window.h"
#include "platform/store/prefs.h"
#include "shooting/as_action_camera.h"
#include "shooting/shot_recorder.h"
#include "shooting/shot_replay.h"
#include "state/level_start.h"
#include "state/level_table.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "temp_folder.h"

using namespace rl;

namespace {

struct Rgb {
    float r, g, b;
};

struct Picture {
    int w = 0, h = 0;
    // Rows run from the top down, as the PNG decoder delivers them, with four bytes a pixel and no
    // padding between rows.
    std::vector<uint8_t> rgba;
    // y counts from the bottom, like screen points.
    Rgb At(int x, int y) const {
        // Turns the rows over: in a 320 x 240 picture At(0, 239) starts at byte 0 and At(0, 0) at
        // 239 * 320 * 4 = 305920. The range is not checked, so x must lie in 0 to w - 1 and y in 0
        // to h - 1.
        const size_t i =
            (static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        return {rgba[i] / 255.f, rgba[i + 1] / 255.f, rgba[i + 2] / 255.f};
    }
};

class WindowRig : public ::testing::Test {
protected:
    static constexpr int kW = 320, kH = 240;
    Runtime rt;
    // Borrowed from the static in SetUp, not owned. It stays null when a test is skipped for want
    // of a display, and TearDown runs then too.
    Window* window = nullptr;
    // Unique, so xdotool finds this window and not one of a test running beside it.
    const std::string title = "Ridgeline test " + std::to_string(getpid());

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run through scripts/run-tests.sh";
        setenv("SDL_VIDEODRIVER", "x11", 1);
        WindowOptions o;
        o.focusIsView = false;  // other tests' windows on the same display take the focus
        o.width = kW;
        o.height = kH;
        o.vsync = false;
        o.title = title;
        // One window serves every test and stays open until the process ends: closing it unloads
        // the GL driver, whose own allocations would then show up as nameless leaks.
        static std::string error;
        static Window* const shared = Window::Open(o, error).release();
        window = shared;
        ASSERT_TRUE(window) << error;
        ASSERT_EQ(window->width(), kW);
        rt.Get<Input>().SetScreenSize(kW, kH);
    }
    void TearDown() override {
        Gui::FrameDrawList().Clear();
        if (window) window->PumpEvents(rt.Get<Input>());  // presents the last frame
    }

    // With no rotation set the camera looks along +z, which is why many scenes put it at z = -10
    // and their boxes near 0. Cameras draw in order of depth, the higher one later.
    Camera& AddCamera(const char* name, Vec3 at, float depth = 0) {
        auto& o = rt.CreateObject(name);
        o.transform().SetPosition(at);
        Camera& c = o.AddComponent<Camera>();
        c.depth = depth;
        return c;
    }
    // The box is unlit, so its material colour reaches the screen without the scene's light and a
    // test can expect nearly that colour. The layer is a bit number that a camera's cullingMask is
    // tested against.
    GameObject& AddBox(const char* name, Vec3 at, Vec3 size, Color c, int layer = 0) {
        auto& o = rt.CreateObject(name);
        o.transform().SetPosition(at);
        o.layer = layer;
        Material m;
        m.color = c;
        m.unlit = true;
        o.AddComponent<MeshRenderer>(MakeBox(size), m);
        return o;
    }
    // Steps the runtime first so that changes made by the test are part of the frame, then renders
    // and reads the picture back through a PNG file. Every call therefore moves game time on by a
    // sixtieth of a second.
    Picture Draw() {
        rt.Step(1.f / 60.f);
        window->Render(rt);
        // The process id keeps tests running side by side from overwriting each other's picture.
        const std::string path =
            (std::filesystem::temp_directory_path() / ("rl_render_" + std::to_string(getpid()) + ".png"))
                .string();
        std::string error;
        EXPECT_TRUE(window->SaveScreenshot(path, error)) << error;
        Picture p;
        int comp = 0;
        // The last argument asks for four channels whatever the file holds, and the factor 4 in
        // Picture::At relies on it. comp only receives the file's own count.
        stbi_uc* data = stbi_load(path.c_str(), &p.w, &p.h, &comp, 4);
        // Removed before the result is checked, so a picture that cannot be decoded is not left
        // behind either.
        std::filesystem::remove(path);
        if (!data) {
            ADD_FAILURE() << "screenshot unreadable";
            return p;
        }
        p.rgba.assign(data, data + static_cast<size_t>(p.w) * static_cast<size_t>(p.h) * 4);
        stbi_image_free(data);
        return p;
    }
};

// Prints the three channels when the condition fails, since the bare condition would only report
// false.
#define EXPECT_COLOR(px, cond) EXPECT_TRUE(cond) << #px << " = " << px.r << ", " << px.g << ", " << px.b

TEST_F(WindowRig, SceneWithTerrainSkyFogAndGuiHasItsColoursInPlace) {
    Camera& cam = AddCamera("Main Camera", {0, 2, -10});
    cam.fieldOfView = 60;
    RenderSettings& rs = rt.Get<RenderSettings>();
    rs.fog = true;
    // Magenta has no green, so fog shows on the white box as lost green. The far box is about 202
    // units from the camera, the red one 10 and the blue one about 11, so only the far one should
    // take the fog's colour.
    rs.fogColor = {1, 0, 1, 1};
    rs.fogDensity = 0.02f;
    rs.skybox = SkyMaterial::Day();

    auto field = std::make_shared<HeightField>();
    field->resolution = 65;
    field->size = 400;
    field->origin = {-200, 0, -200};
    // One height per sample, resolution squared. With all of them 0 the ground is a flat square
    // centred on the world's origin.
    field->heights.assign(65 * 65, 0.f);
    auto& terrain = rt.CreateObject("Terrain").AddComponent<TerrainRenderer>(field);
    terrain.SetColorFunction([](float, float) { return Color{0, 1, 0, 1}; });
    terrain.material.unlit = true;

    AddBox("Red", {0, 2, 0}, Vec3(2), {1, 0, 0, 1});
    AddBox("Blue", {-5, 2, 0}, Vec3(2), {0, 0, 1, 1});
    AddBox("Far", {30, 12, 190}, Vec3(20), {1, 1, 1, 1});

    auto cyan = std::make_shared<Texture>(2, 2, Color{0, 1, 1, 1});
    GuiDrawList& gui = Gui::FrameDrawList();
    // Indices count from the start of the shared vertex list, so base must be taken before the
    // four corners are added. On an empty list the first quad uses vertices 0 to 3 and indices
    // from 0; the second uses 4, 5, 6, 4, 6, 7 and its command starts at index 6.
    auto quad = [&](Rect r, Vec4 color, const Texture* tex) {
        const auto base = static_cast<uint32_t>(gui.vertices.size());
        const auto first = static_cast<uint32_t>(gui.indices.size());
        gui.vertices.push_back({{r.x, r.y}, {0, 0}, color});
        gui.vertices.push_back({{r.x + r.width, r.y}, {1, 0}, color});
        gui.vertices.push_back({{r.x + r.width, r.y + r.height}, {1, 1}, color});
        gui.vertices.push_back({{r.x, r.y + r.height}, {0, 1}, color});
        gui.indices.insert(gui.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        gui.commands.push_back({tex, first, 6});
    };
    const Picture p = [&] {
        rt.Step(1.f / 60.f);
        // Added after one step and before the one inside Draw, so the test counts on the list
        // keeping its quads through a step.
        quad({10, 10, 30, 30}, {1, 1, 0, 1}, nullptr);
        quad({280, 10, 30, 30}, {1, 1, 1, 1}, cyan.get());
        return Draw();
    }();

    // Screen points and Picture::At both count y from the bottom, so the result can be used as a
    // pixel without turning it over. The red box lies straight ahead at the camera's height, in
    // the middle of the picture.
    const Vec3 red = cam.WorldToScreenPoint({0, 2, 0}), blue = cam.WorldToScreenPoint({-5, 2, 0});
    const Rgb r = p.At(static_cast<int>(red.x), static_cast<int>(red.y));
    const Rgb b = p.At(static_cast<int>(blue.x), static_cast<int>(blue.y));
    // Fog adds red and blue but no green, so the limit for blue is looser here than the one for
    // green. The blue box gets the same allowance for red.
    EXPECT_COLOR(r, r.r > 0.7f && r.g < 0.1f && r.b < 0.3f);
    EXPECT_COLOR(b, b.b > 0.7f && b.g < 0.1f && b.r < 0.3f);
    const Rgb ground = p.At(kW / 2, 5);
    EXPECT_COLOR(ground, ground.g > 0.7f && ground.r < 0.3f && ground.b < 0.3f);
    // Row 180 from the bottom in the middle column: above the horizon, clear of the red box and
    // between the two GUI quads.
    const Rgb sky = p.At(kW / 2, kH - 60);
    EXPECT_COLOR(sky, sky.b > sky.r + 0.2f && sky.b > sky.g);
    // Deep in the fog the white box has taken the fog's colour.
    const Vec3 far = cam.WorldToScreenPoint({30, 12, 190});
    const Rgb fogged = p.At(static_cast<int>(far.x), static_cast<int>(far.y));
    // White would have all three channels high; green falling below 0.3 is what tells the fog's
    // colour from the box's own.
    EXPECT_COLOR(fogged, fogged.r > 0.8f && fogged.b > 0.8f && fogged.g < 0.3f);
    // The GUI lies over the scene: a solid yellow quad and a textured one, top-left pixels.
    const Rgb yellow = p.At(25, kH - 25), tex = p.At(295, kH - 25);
    EXPECT_COLOR(yellow, yellow.r > 0.9f && yellow.g > 0.9f && yellow.b < 0.1f);
    EXPECT_COLOR(tex, tex.r < 0.1f && tex.g > 0.9f && tex.b > 0.9f);

    const RenderStats& stats = rt.Get<RenderStats>();
    EXPECT_EQ(stats.cameras, 1);
    EXPECT_GE(stats.drawCalls, 5);  // boxes, terrain, sky, GUI
}

TEST_F(WindowRig, HigherDepthCameraWithDepthClearDrawsOverTheMainView) {
    Camera& main = AddCamera("Main Camera", {0, 0, -10}, 0);
    main.clearFlags = CameraClearFlags::SolidColor;
    main.backgroundColor = {1, 0, 0, 1};
    // The two masks complement each other: this camera draws every layer but 8, the other one
    // layer 8 alone. The rifle can therefore reach the screen only through the gun camera.
    main.cullingMask = ~(1u << 8);
    Camera& gun = AddCamera("Gun Camera", {0, 0, -10}, 1);
    // Clears depth but keeps the colours already drawn. That is why the corner, which the rifle
    // does not cover, must still show the main camera's red.
    gun.clearFlags = CameraClearFlags::Depth;
    gun.cullingMask = 1u << 8;
    AddBox("Rifle", {0, 0, 0}, {3, 3, 1}, {0, 1, 0, 1}, 8);

    Picture p = Draw();
    const Rgb centre = p.At(kW / 2, kH / 2), corner = p.At(5, 5);
    EXPECT_COLOR(centre, centre.g > 0.9f && centre.r < 0.1f);
    EXPECT_COLOR(corner, corner.r > 0.9f && corner.g < 0.1f);

    // Drawn first, the gun view is wiped by the main camera's clear.
    gun.depth = -1;
    p = Draw();
    const Rgb under = p.At(kW / 2, kH / 2);
    EXPECT_COLOR(under, under.r > 0.9f && under.g < 0.1f);
    // The gun camera still counts as drawn although nothing of its picture is left.
    EXPECT_EQ(rt.Get<RenderStats>().cameras, 2);
}

TEST_F(WindowRig, SwitchedOffCameraDrawsNothing) {
    Camera& cam = AddCamera("Main Camera", {0, 0, -10});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 1, 1};
    AddBox("Box", {0, 0, 0}, Vec3(2), {1, 1, 1, 1});
    cam.SetEnabled(false);
    Picture p = Draw();
    // The centre is where the white box would be and the corner where the blue background would
    // be. Both must be black, so a frame without a camera is cleared and does not keep an older
    // picture.
    const Rgb off = p.At(kW / 2, kH / 2), offCorner = p.At(3, 3);
    EXPECT_COLOR(off, off.r < 0.05f && off.g < 0.05f && off.b < 0.05f);
    EXPECT_COLOR(offCorner, offCorner.b < 0.05f);
    EXPECT_EQ(rt.Get<RenderStats>().cameras, 0);
    cam.SetEnabled(true);
    p = Draw();
    const Rgb on = p.At(3, 3);
    EXPECT_COLOR(on, on.b > 0.9f);
}

TEST_F(WindowRig, WaterMirrorsTheSkyWhenSeenFlatAndRipplesWithTime) {
    Camera& cam = AddCamera("Main Camera", {0, 2, -10});
    cam.fieldOfView = 60;
    RenderSettings& rs = rt.Get<RenderSettings>();
    rs.ambientLight = {0.6f, 0.6f, 0.6f, 1};
    // Horizon, upper sky and water get a channel each, red, blue and green, so the colour of a
    // water pixel tells what it shows.
    rs.skybox.SetColor("_HorizonColor", {1, 0, 0, 1});
    rs.skybox.SetColor("_SkyColor", {0, 0, 1, 1});
    auto& lake = rt.CreateObject("Lake");
    Material water;
    water.color = {0, 0.4f, 0.2f, 1};
    water.water = true;
    lake.AddComponent<MeshRenderer>(MakeBox({600, 0.1f, 600}), water);
    // Half the slab's thickness of 0.1 down, which puts its upper face at height 0, two units
    // below the camera. In z it reaches from 250 - 300 = -50 to 550, so it also lies under the
    // camera at -10.
    lake.transform().SetPosition({0, -0.05f, 250});

    Picture p = Draw();
    // Far off the water is seen almost edge on and shows the sky at the horizon; at the hunter's feet
    // it is seen steeply and shows its own colour.
    const Rgb far = p.At(kW / 2, kH / 2 - 6), near = p.At(kW / 2, 4);
    EXPECT_COLOR(far, far.r > 0.5f && far.r > 2 * far.g);
    EXPECT_COLOR(near, near.g > near.r + 0.1f && near.r < 0.15f);

    // A moment later the ripples have moved on.
    float change = 0;
    // Moves the clock by hand instead of stepping, so nothing but the time differs between the two
    // pictures.
    rt.time().time += 0.7;
    const Picture later = Draw();
    for (int x = 0; x < kW; x += 4) {
        const Rgb a = p.At(x, kH / 4), b = later.At(x, kH / 4);
        // Keeps the largest change of any channel over 80 pixels of one row below the horizon. The
        // limit of 0.02 is about 5 of 255 brightness levels, and a single pixel above it is
        // enough.
        change = std::max({change, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_GT(change, 0.02f);
}

TEST_F(WindowRig, NightVisionTurnsThePictureGreen) {
    Camera& cam = AddCamera("Main Camera", {0, 0, -10});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0.25f, 0.25f, 0.25f, 1};
    AddBox("Box", {0, 0, 0}, Vec3(3), {0.5f, 0.5f, 0.5f, 1});
    Picture plain = Draw();
    const Rgb before = plain.At(kW / 2, kH / 2);
    // Grey without the effect, so any green in the next picture must come from the effect.
    EXPECT_COLOR(before, std::abs(before.r - before.g) < 0.02f && std::abs(before.g - before.b) < 0.02f);

    auto& fx = cam.gameObject().AddComponent<ImageEffect>("Image Effects/Night Vision");
    fx.SetFloat("lum", 2);
    fx.SetFloat("noiseFactor", 0.05f);
    fx.SetFloat("time", 1.5f);
    Picture scope = Draw();
    const Rgb centre = scope.At(kW / 2, kH / 2), edge = scope.At(2, 2);
    // The box's grey of 0.5 must come out brighter in green as well as tinted, and an effect that
    // only filtered out red and blue would fail the first condition.
    EXPECT_COLOR(centre, centre.g > 0.6f && centre.g > 2 * centre.r && centre.g > 2 * centre.b);
    EXPECT_COLOR(edge, edge.g < centre.g * 0.3f);  // the round edge of the scope's tube

    fx.SetEnabled(false);
    // With the component off but still attached, the picture must be grey again, so the effect
    // leaves nothing behind in later frames.
    const Rgb back = Draw().At(kW / 2, kH / 2);
    EXPECT_COLOR(back, std::abs(back.r - back.g) < 0.02f);
}

// The rifle's camera over the world's, each with goggles on, is drawn into one picture that a single
// pass turns green: it must look as the two pictures did (the world's goggles, then the rifle and
// the rifle camera's goggles over it). A camera between them that draws nothing keeps them apart.
TEST_F(WindowRig, GogglesOnTheWorldAndTheRifleLookAsIfEachCameraPutItsOwnOn) {
    constexpr int kRifleLayer = 8;
    Camera& world = AddCamera("Main Camera", {0, 0, -10});
    world.clearFlags = CameraClearFlags::SolidColor;
    world.backgroundColor = {0.05f, 0.05f, 0.05f, 1};
    world.cullingMask = ~(1u << kRifleLayer);
    Camera& rifle = AddCamera("GunView", {0, 0, -10}, 1);
    rifle.clearFlags = CameraClearFlags::Depth;
    rifle.cullingMask = 1u << kRifleLayer;
    AddBox("Hill", {-2, 0, 0}, Vec3(4), {0.3f, 0.3f, 0.3f, 1});
    AddBox("Stock", {2.5f, -1, -4}, Vec3(1.5f), {0.6f, 0.5f, 0.4f, 1}, kRifleLayer);
    for (Camera* cam : {&world, &rifle}) {
        auto& fx = cam->gameObject().AddComponent<ImageEffect>("Image Effects/Night Vision");
        fx.SetFloat("lum", cam == &world ? 1.5f : 2.f);
        fx.SetFloat("noiseFactor", 0.05f);
        fx.SetFloat("time", 1.5f);
    }
    const Picture together = Draw();

    Camera& between = AddCamera("Between", {0, 0, -10}, 0.5f);
    between.clearFlags = CameraClearFlags::Nothing;
    between.cullingMask = 0;
    const Picture apart = Draw();
    ASSERT_EQ(rt.Get<RenderStats>().cameras, 3);

    const Rgb hill = together.At(kW / 2 - 40, kH / 2), stock = apart.At(kW / 2 + 60, kH / 2 - 30);
    EXPECT_COLOR(hill, hill.g > 0.3f && hill.g > 2 * hill.r);
    EXPECT_COLOR(stock, stock.g > 0.3f && stock.g > 2 * stock.r);
    ASSERT_EQ(together.rgba.size(), apart.rgba.size());
    int differing = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Rgb u = together.At(x, y), v = apart.At(x, y);
            if (std::abs(u.r - v.r) + std::abs(u.g - v.g) + std::abs(u.b - v.b) > 0.02f) ++differing;
        }
    EXPECT_LE(differing, 8) << "pixels that differ between one picture and two";
}

// A model drawn as one skinned mesh looks as it did drawn part by part: the same pixels for a body
// and a turned, lit limb, through the shader's part matrices instead of one draw per part.
TEST_F(WindowRig, ASkinnedModelLooksLikeItsPartsDrawnOneByOne) {
    Camera& cam = AddCamera("Main Camera", {0, 0, -8});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0.1f, 0.1f, 0.1f, 1};
    rt.CreateObject("Sun").AddComponent<Light>().transform().SetEulerAngles({40, 30, 0});
    const Mesh body = *MakeBox({2, 1, 1}, Color::Rgb(180, 120, 60));
    const Mesh limb = *MakeBox({0.4f, 1.6f, 0.4f}, Color::Rgb(60, 90, 200));
    const Vec3 limbAt{0.6f, -0.9f, 0};
    const Vec3 turn{0, 30, 25};

    auto& parts = rt.CreateObject("Parts");
    parts.AddComponent<MeshRenderer>(std::make_shared<Mesh>(body), Material{});
    auto& leg = rt.CreateObject("Leg", &parts.transform());
    leg.transform().localPosition = limbAt;
    leg.transform().SetLocalEulerAngles(turn);
    leg.AddComponent<MeshRenderer>(std::make_shared<Mesh>(limb), Material{});
    const Picture apart = Draw();

    parts.SetActive(false);
    auto& model = rt.CreateObject("Model");
    auto& legPart = rt.CreateObject("Leg", &model.transform());
    legPart.transform().localPosition = limbAt;  // rests unturned: the turn comes from the part
    auto whole = std::make_shared<Mesh>();
    Mesh b = body, l = limb;
    b.boneIndices.assign(b.positions.size(), Vec4(0));
    b.boneWeights.assign(b.positions.size(), Vec4(1, 0, 0, 0));
    l.boneIndices.assign(l.positions.size(), Vec4(1, 0, 0, 0));
    l.boneWeights.assign(l.positions.size(), Vec4(1, 0, 0, 0));
    whole->Append(b);
    whole->Append(l, glm::translate(Mat4(1), limbAt));
    auto& skin = model.AddComponent<SkinnedMeshRenderer>();
    skin.mesh = whole;
    skin.bones = {"", "Leg"};
    skin.bindPoses = {Mat4(1), glm::translate(Mat4(1), -limbAt)};
    legPart.transform().SetLocalEulerAngles(turn);
    const Picture together = Draw();
    EXPECT_EQ(rt.Get<RenderStats>().drawCalls, 1);

    ASSERT_EQ(apart.rgba.size(), together.rgba.size());
    int differing = 0, covered = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Rgb u = apart.At(x, y), v = together.At(x, y);
            if (u.r + u.g + u.b > 0.35f) ++covered;
            if (std::abs(u.r - v.r) + std::abs(u.g - v.g) + std::abs(u.b - v.b) > 0.02f) ++differing;
        }
    EXPECT_GT(covered, 2000) << "the model fills part of the picture";
    EXPECT_LE(differing, 8) << "pixels that differ (an edge pixel or two may round the other way)";
}

// At a phone's 2400 x 1080 night vision draws the scene under it smaller and scales it up: the
// picture is still green in the tube and dark at its rim, and an edge of the scene stays where the
// plain picture has it, within a pixel or two.
TEST_F(WindowRig, NightVisionAtAPhonesSizeKeepsTheSceneInPlace) {
    Camera& cam = AddCamera("Main Camera", {0, 0, -10});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0.02f, 0.02f, 0.02f, 1};
    GameObject& wall = AddBox("Wall", {-2.3f, 0, 0}, Vec3(5, 20, 1), {0.8f, 0.8f, 0.8f, 1});
    auto& fx = cam.gameObject().AddComponent<ImageEffect>("Image Effects/Night Vision");
    fx.SetFloat("lum", 2);
    fx.SetFloat("noiseFactor", 0);
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("rl_nv_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    FrameCapture& capture = rt.Get<FrameCapture>();
    auto shoot = [&](const char* name) {
        rt.Step(1.f / 60.f);
        window->Render(rt);
        capture.Request({dir + "/" + name, 2400, 1080});
        window->Render(rt);
        EXPECT_EQ(capture.TakeResults().size(), 1u);
        Picture p;
        int comp = 0;
        stbi_uc* data = stbi_load((dir + "/" + name).c_str(), &p.w, &p.h, &comp, 4);
        if (!data) {
            ADD_FAILURE() << "no picture " << name;
            return p;
        }
        p.rgba.assign(data, data + static_cast<size_t>(p.w) * static_cast<size_t>(p.h) * 4);
        stbi_image_free(data);
        return p;
    };
    // The first column of the middle row, from the left, that is no longer the wall.
    auto edge = [](const Picture& p, float bright) {
        for (int x = p.w / 4; x < p.w; ++x)
            if (p.At(x, p.h / 2).g < bright) return x;
        return -1;
    };
    fx.SetEnabled(false);
    const Picture plain = shoot("plain.png");
    fx.SetEnabled(true);
    const Picture green = shoot("green.png");
    // Over an even grey the tube's edge shows all round: the picture fades towards it as the shader's
    // edge says (from 0.38 to 0.62 heights off the middle) and is black past it.
    wall.transform().SetPosition({0, 0, -100});
    cam.backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    const Picture even = shoot("even.png");
    std::filesystem::remove_all(dir);
    ASSERT_EQ(even.w, 2400);
    int wrong = 0;
    for (int y = 0; y < even.h; y += 7)
        for (int x = 0; x < even.w; x += 7) {
            const float dx = (static_cast<float>(x) + 0.5f - 1200) / 1080,
                        dy = (static_cast<float>(y) + 0.5f - 540) / 1080;
            const float off = std::sqrt(dx * dx + dy * dy), t = std::clamp((off - 0.38f) / 0.24f, 0.f, 1.f);
            const float shown = 1 - t * t * (3 - 2 * t), g = even.At(x, y).g;
            // The lines of the tube's scan dim it by up to a tenth.
            if (off > 0.63f ? g != 0 : g < shown * 0.85f - 0.01f || g > shown * 1.1f + 0.01f) ++wrong;
        }
    EXPECT_EQ(wrong, 0) << "pixels off the tube's fade";
    ASSERT_EQ(green.w, 2400);
    const Rgb inside = green.At(1100, 540), rim = green.At(20, 20);
    EXPECT_COLOR(inside, inside.g > 0.5f && inside.g > 2 * inside.r);
    EXPECT_COLOR(rim, rim.g < 0.05f);
    const int plainEdge = edge(plain, 0.4f), greenEdge = edge(green, inside.g * 0.5f);
    ASSERT_GT(plainEdge, 0);
    EXPECT_NEAR(greenEdge, plainEdge, 2);
}

// Where a scope's tube hides the picture's sides nothing is drawn (no pixel there is shaded), plainly
// and under goggles; the middle shows as before, and a camera drawn over it (the rifle's, wearing
// the same goggles) keeps its whole width.
TEST_F(WindowRig, TheHiddenSidesOfTheViewAreNeverDrawnWithOrWithoutGoggles) {
    Camera& cam = AddCamera("Main Camera", {0, 0, -10});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 1, 1};
    cam.cullingMask = ~(1u << 8);
    AddBox("Wall", {0, 0, 0}, Vec3(40, 4, 1), {0.5f, 0.5f, 0.5f, 1});
    Camera& gun = AddCamera("Gun Camera", {0, 0, -10}, 1);
    gun.clearFlags = CameraClearFlags::Depth;
    gun.cullingMask = 1u << 8;
    AddBox("Rifle", {-4, 3, 0}, Vec3(1.5f), {0.5f, 0.5f, 0.5f, 1}, 8);  // up on the left, in the hidden side
    std::vector<ImageEffect*> goggleFx;
    for (Camera* c : {&cam, &gun}) {
        auto& fx = c->gameObject().AddComponent<ImageEffect>("Image Effects/Night Vision");
        fx.SetFloat("lum", 2);
        fx.SetFloat("noiseFactor", 0);
        goggleFx.push_back(&fx);
    }
    for (bool goggles : {false, true}) {
        SCOPED_TRACE(goggles ? "goggles" : "plain");
        for (ImageEffect* fx : goggleFx) fx->SetEnabled(goggles);
        cam.seenWidth = 1;
        const Picture whole = Draw();
        cam.seenWidth = 0.5f;
        const Picture narrowed = Draw();
        const Rgb side = whole.At(kW / 8, kH / 2), hidden = narrowed.At(kW / 8, kH / 2),
                  sky = narrowed.At(kW * 7 / 8, kH - 4), middle = narrowed.At(kW / 2, kH / 2),
                  inside = narrowed.At(kW * 5 / 16, kH / 2), rifle = narrowed.At(kW * 15 / 64, kH * 3 / 4);
        EXPECT_COLOR(side, side.g > 0.2f);
        EXPECT_COLOR(hidden, hidden.r + hidden.g + hidden.b < 0.05f);
        EXPECT_COLOR(sky, sky.r + sky.g + sky.b < 0.05f);
        const Rgb wasMiddle = whole.At(kW / 2, kH / 2), wasInside = whole.At(kW * 5 / 16, kH / 2);
        EXPECT_NEAR(middle.g, wasMiddle.g, 0.02f);
        EXPECT_NEAR(inside.g, wasInside.g, 0.02f);
        EXPECT_COLOR(middle, middle.g > 0.4f);
        EXPECT_COLOR(rifle, rifle.g > 0.2f);
    }
}

// Below full resolution the world is drawn smaller and stretched over the whole window, in place,
// while the GUI over it keeps every pixel.
TEST_F(WindowRig, AtAResolutionScaleTheWorldFillsTheWindowInPlaceUnderASharpGui) {
    Camera& cam = AddCamera("Main Camera", {0, 0, -10});
    cam.clearFlags = CameraClearFlags::SolidColor;
    AddBox("Wall", {-5.3f, 0, 0}, Vec3(10, 20, 1), {1, 1, 1, 1});
    struct Restore {
        Window* w;
        ~Restore() { w->SetRenderScale(1); }  // the window serves every test
    } restore{window};
    GuiDrawList& gui = Gui::FrameDrawList();
    const Rect square{kW - 41.f, 10, 31, 31};
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}})
        gui.vertices.push_back({{square.x + corner.x * square.width, square.y + corner.y * square.height},
                                corner,
                                {1, 1, 0, 1}});
    gui.indices.insert(gui.indices.end(), {0, 1, 2, 0, 2, 3});
    gui.commands.push_back({nullptr, 0, 6});
    // Each picture on its own background, so nothing left from the one before passes for it.
    auto draw = [&](float scale, Color background) {
        cam.backgroundColor = background;
        window->SetRenderScale(scale);
        return Draw();
    };
    auto edge = [](const Picture& p) {  // the first column of the middle row that is not the wall
        for (int x = 0; x < p.w; ++x)
            if (p.At(x, p.h / 2).g < 0.5f) return x;
        return -1;
    };
    const Picture full = draw(1, {1, 0, 0, 1});
    EXPECT_EQ(rt.Get<RenderStats>().sceneWidth, kW);
    const Picture half = draw(0.5f, {0, 0, 1, 1});
    const RenderStats& stats = rt.Get<RenderStats>();
    EXPECT_EQ(stats.sceneWidth, kW / 2);
    EXPECT_EQ(stats.sceneHeight, kH / 2);
    ASSERT_EQ(half.w, kW);
    ASSERT_GT(edge(full), 0);
    EXPECT_NEAR(edge(half), edge(full), 2);
    const Rgb far = half.At(kW - 60, kH - 5);
    EXPECT_COLOR(far, far.b > 0.9f && far.r < 0.1f);
    // The GUI square's edges fall on the pixels it asks for, not on the world's coarser ones.
    const Rgb in = half.At(kW - 41, kH - 11), out = half.At(kW - 42, kH - 11);
    EXPECT_COLOR(in, in.r > 0.9f && in.g > 0.9f && in.b < 0.1f);
    EXPECT_COLOR(out, out.b > 0.9f && out.g < 0.1f);
}

// The sun is a round disc wherever it stands in the view: at the centre and near a corner its
// width and height on the screen agree.
TEST_F(WindowRig, TheSunIsRoundAnywhereInTheView) {
    Camera& cam = AddCamera("Main Camera", {0, 0, 0});
    cam.fieldOfView = 60;
    RenderSettings& rs = rt.Get<RenderSettings>();
    rs.fog = false;
    rs.skybox = SkyMaterial::Day();
    // The whole sky gets one dark colour without red, so the test for red pixels below finds the
    // sun alone.
    for (const char* name : {"_SkyColor", "_HorizonColor", "_GroundColor"})
        rs.skybox.SetColor(name, {0, 0, 0.3f, 1});
    rs.skybox.SetColor("_SunColor", {1, 0, 0, 1});
    rs.skybox.SetFloat("_SunSize", 4);
    const struct {
        const char* where;
        float yaw, pitch;  // of the sun, degrees from the view's axis
    } places[] = {{"centre", 0, 0}, {"near the right edge", 34, 0}, {"near the top right corner", 31, 19}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        const float yaw = place.yaw * math::kDeg2Rad, pitch = place.pitch * math::kDeg2Rad;
        // A vector of length 1, with yaw turning from +z towards +x and pitch raising it towards
        // +y. Yaw 0 and pitch 0 give {0, 0, 1}, straight ahead; yaw 34 gives about {0.56, 0,
        // 0.83}.
        rs.skybox.sunDirection = {std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                                  std::cos(yaw) * std::cos(pitch)};
        const Picture p = Draw();
        // The box starts inside out so that the first red pixel sets all four sides. With no red
        // pixel, right stays at -1, below left, and the assertion after the loops stops the test.
        int left = kW, right = -1, bottom = kH, top = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (const Rgb c = p.At(x, y); c.r > 0.9f && c.b < 0.3f) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    bottom = std::min(bottom, y);
                    top = std::max(top, y);
                }
        ASSERT_GE(right, left) << "the sun is in the picture";
        // Both border pixels belong to the disc, hence the 1: columns 150 to 170 are 21 pixels
        // wide.
        const float width = static_cast<float>(right - left + 1),
                    height = static_cast<float>(top - bottom + 1);
        EXPECT_GT(width, 20);
        // A disc of constant angle would be stretched by the perspective, at 34 degrees off the
        // axis by 1 / cos 34 = 1.21, which this tolerance rejects. With more than 20 pixels of
        // width, one pixel of rounding stays below 5%.
        EXPECT_NEAR(width / height, 1, 0.06f) << width << " x " << height;
        // At yaw 34 the centre belongs near column 160 + 208 * tan 34 = 300, and at yaw 31 near
        // 285, both well beyond the limit of 220.
        EXPECT_GT(right, kW / 2 + (place.yaw > 0 ? 60 : -60)) << "the sun is where it was put";
    }
}

TEST_F(WindowRig, ScreenshotIntoAMissingFolderSaysWhy) {
    AddCamera("Main Camera", {0, 0, -10});
    window->Render(rt);
    std::string error;
    EXPECT_FALSE(window->SaveScreenshot("/nonexistent-folder/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

}  // namespace

namespace {

// Real X events through xdotool: the left button arrives once, as finger 0, and keys by name.
TEST_F(WindowRig, MouseAndKeysArriveAsOneFingerAndNamedKeys) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
    Input& input = rt.Get<Input>();
    auto pumpUntil = [&](auto done) {
        for (int i = 0; i < 100; ++i) {
            EXPECT_TRUE(window->PumpEvents(input));
            input.BeginFrame();
            if (done()) return true;
            usleep(10000);
        }
        return false;
    };
    window->Render(rt);
    pumpUntil([] { return false; });  // let the window map and settle
    // A window of a test beside this one that closes while xdotool reads the windows' names stops the
    // search (BadWindow) with no window found: it searches again.
    const std::string find =
        "w=; for i in $(seq 20); do w=$(xdotool search --name '^" + title +
        "$' 2>/dev/null | head -1); [ -n \"$w\" ] && break; sleep 0.1; done; [ -n \"$w\" ] && xdotool ";
    // Windows of tests running beside this one may cover it: raise it and try again if the press was lost.
    bool pressed = false;
    for (int attempt = 0; attempt < 3 && !pressed; ++attempt) {
        ASSERT_EQ(std::system((find + "windowraise $w mousemove --window $w 100 50 mousedown 1").c_str()), 0);
        pressed = pumpUntil([&] { return input.touchCount() > 0; });
        if (!pressed) std::system("xdotool mouseup 1");
    }
    ASSERT_TRUE(pressed);
    ASSERT_EQ(input.touchCount(), 1);  // no synthesised twin
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_NEAR(input.GetTouch(0).position.x, 100, 1);
    EXPECT_NEAR(input.GetTouch(0).position.y, kH - 50, 1);  // y from the bottom

    ASSERT_EQ(std::system((find + "mouseup 1 key --window $w space").c_str()), 0);
    bool lifted = false, space = false;
    pumpUntil([&] {
        for (const Touch& t : input.touches()) lifted |= t.phase == TouchPhase::Ended;
        space |= input.GetKeyDown("space");
        return lifted && space;
    });
    EXPECT_TRUE(lifted);
    EXPECT_TRUE(space);
}

}  // namespace

namespace {

// Rough ground seen from a corner: chunks of several details meet across the view, and not one
// background pixel may show through between them.
TEST_F(WindowRig, TerrainOfMixedDetailShowsNoCracks) {
    Camera& cam = AddCamera("Main Camera", {-380, 160, -380});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {1, 0, 1, 1};
    cam.farClipPlane = 2000;
    cam.transform().SetRotation(math::Euler(50, 45, 0));  // looking down, where gaps open onto nothing
    auto field = std::make_shared<HeightField>();
    field->resolution = 257;
    field->size = 1000;
    field->origin = {-500, 0, -500};
    field->heights.resize(257 * 257);
    // Hills of up to 40 units either way, with a wave about 21 samples long in x and 26 in z. Rows
    // of x follow each other by z, so sample (x, z) is at z * 257 + x.
    for (int z = 0; z < 257; ++z)
        for (int x = 0; x < 257; ++x)
            field->heights[static_cast<size_t>(z * 257 + x)] =
                40 * std::sin(static_cast<float>(x) * 0.3f) * std::cos(static_cast<float>(z) * 0.24f);
    auto& terrain = rt.CreateObject("Terrain").AddComponent<TerrainRenderer>(field);
    terrain.SetColorFunction([](float, float) { return Color{0.2f, 0.6f, 0.2f, 1}; });
    const Picture p = Draw();
    int background = 0;
    // Only the lower 168 of 240 rows count.
    for (int y = 0; y < kH * 70 / 100; ++y)
        for (int x = 0; x < kW; ++x) {
            const Rgb c = p.At(x, y);
            background += c.r > 0.9f && c.b > 0.9f && c.g < 0.1f;
        }
    EXPECT_EQ(background, 0);
}

}  // namespace

TEST_F(WindowRig, ACaptureDrawsTheCamerasOffScreenAtItsOwnSizeWithoutTheGuiAndNeverReplacesAFile) {
    // Left red, right blue, seen by one camera; a white GUI square over the middle of the screen.
    Camera& cam = AddCamera("Main Camera", {0, 0, -10});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = {0, 0, 1, 1};
    // Six wide and centred on x = -3, the box ends exactly at x = 0, the middle of the view.
    AddBox("Red", {-3, 0, 0}, Vec3(6, 20, 1), {1, 0, 0, 1});
    FrameCapture& capture = rt.Get<FrameCapture>();
    EXPECT_FALSE(capture.available()) << "until a window draws";
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("rl_capture_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/frame-0001.png";
    rt.Step(1.f / 60.f);
    window->Render(rt);
    ASSERT_TRUE(capture.available());
    // Only queued here; the next Render draws it, and its outcome waits for TakeResults.
    capture.Request({path, 64, 48});
    GuiDrawList& gui = Gui::FrameDrawList();
    // Assigned, not appended, so the indices 0 to 3 below fit whatever the list held before. The
    // square covers columns 120 to 200 and rows 80 to 160 of the screen.
    gui.vertices = {{{kW / 2 - 40.f, kH / 2 - 40.f}, {0, 0}, {1, 1, 1, 1}},
                    {{kW / 2 + 40.f, kH / 2 - 40.f}, {1, 0}, {1, 1, 1, 1}},
                    {{kW / 2 + 40.f, kH / 2 + 40.f}, {1, 1}, {1, 1, 1, 1}},
                    {{kW / 2 - 40.f, kH / 2 + 40.f}, {0, 1}, {1, 1, 1, 1}}};
    gui.indices = {0, 1, 2, 0, 2, 3};
    gui.commands = {{nullptr, 0, 6}};
    window->Render(rt);
    std::vector<CaptureResult> results = capture.TakeResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok) << results[0].error;

    Picture p;
    int comp = 0;
    stbi_uc* data = stbi_load(path.c_str(), &p.w, &p.h, &comp, 4);
    ASSERT_TRUE(data) << "no picture at " << path;
    p.rgba.assign(data, data + static_cast<size_t>(p.w) * static_cast<size_t>(p.h) * 4);
    stbi_image_free(data);
    EXPECT_EQ(p.w, 64);
    EXPECT_EQ(p.h, 48);
    // The capture is a fifth of the screen's size, so the GUI square would cover columns 24 to 40
    // and rows 16 to 32. Pixel (30, 24) lies inside it and left of the middle, and must show the
    // red box instead of white.
    const Rgb left = p.At(8, 24), right = p.At(56, 24), middle = p.At(30, 24);
    EXPECT_COLOR(left, left.r > 0.9f && left.b < 0.1f);
    EXPECT_COLOR(right, right.b > 0.9f && right.r < 0.1f);
    EXPECT_COLOR(middle, middle.r > 0.9f && middle.g < 0.1f) << "no GUI in the picture";

    const uintmax_t size = std::filesystem::file_size(path);
    // Another picture size for the same path, so overwriting would very likely change the file's
    // size, which is compared below.
    capture.Request({path, 32, 24});
    window->Render(rt);
    results = capture.TakeResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_NE(results[0].error.find("already there"), std::string::npos) << results[0].error;
    EXPECT_EQ(std::filesystem::file_size(path), size) << "the first picture is kept";
    gui.Clear();
    std::filesystem::remove_all(dir);
}

TEST_F(WindowRig, SavingAReplayWritesEveryPictureOfItIntoAFreshFolderOfThePictures) {
    rl::test::TempFolder home;
    const char* oldHome = std::getenv("HOME");
    const std::string keepHome = oldHome ? oldHome : "";
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    Prefs::SetCurrent(Prefs::InMemory());
    ResetMissionState();
    Random::Seed(7);
    GuiSystem::Install(rt);
    RegisterGameScenes(rt);
    Autoplay hunter(rt);
    const LevelRecord& level = FamilyLevel(Animal::Stag, 1);
    EquipBoughtRifle(level.rifle);
    StartLevelSelection(level);
    rt.LoadScene(level.scene);
    rt.Step(1.f / 30);
    window->Render(rt);  // a window that draws serves pictures
    ShotRecorder* recorder = nullptr;
    for (int i = 0; i < 1800 && !(recorder && recorder->last()); ++i) {
        hunter.BeforeFrame(rt, rt.Get<Input>());
        rt.Step(1.f / 30);
        recorder = rt.FindObjectOfType<ShotRecorder>();
    }
    ASSERT_TRUE(recorder && recorder->last());
    ShotReplay& replay = *rt.FindObjectOfType<ShotReplay>();
    ASSERT_TRUE(replay.CanSave());
    ASSERT_TRUE(replay.Save()) << replay.message();
    for (int i = 0; i < 2000 && replay.saving(); ++i) {
        rt.Step(1.f / 30);
        window->Render(rt);
    }
    setenv("HOME", keepHome.c_str(), 1);
    ASSERT_FALSE(replay.saving());
    EXPECT_FALSE(rt.held()) << "the hunt goes on";

    std::vector<std::filesystem::path> folders;
    for (const auto& e : std::filesystem::directory_iterator(home / "Pictures")) folders.push_back(e.path());
    ASSERT_EQ(folders.size(), 1u);
    const std::string name = folders[0].filename().string();
    EXPECT_EQ(name.rfind("Ridgeline replay ", 0), 0u) << name;
    EXPECT_TRUE(name.ends_with(" Stag " + std::string(level.scene))) << name;
    const int expected = static_cast<int>(std::ceil(recorder->last()->Seconds() * ShotReplay::kSaveRate));
    EXPECT_EQ(replay.message(),
              "Replay saved: " + std::to_string(expected) + " pictures in " + folders[0].string());
    int pictures = 0;
    std::vector<uint8_t> first, last;
    for (int k = 1;; ++k) {
        char file[32];
        std::snprintf(file, sizeof file, "frame-%04d.png", k);
        int w = 0, h = 0, comp = 0;
        stbi_uc* data = stbi_load((folders[0] / file).c_str(), &w, &h, &comp, 4);
        if (!data) break;
        ++pictures;
        EXPECT_EQ(w, ShotReplay::kSaveWidth);
        EXPECT_EQ(h, ShotReplay::kSaveWidth * kH / kW) << "the screen's shape";
        (k == 1 ? first : last).assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        stbi_image_free(data);
    }
    EXPECT_EQ(pictures, expected);
    EXPECT_NE(first, last) << "the shot moves";
    Prefs::SetCurrent(nullptr);
}

namespace {

// How far a picture's pixels spread from their mean colour, in 0-255 steps (0 for one flat colour).
double ColourSpread(const std::string& png) {
    int w = 0, h = 0, comp = 0;
    stbi_uc* data = stbi_load(png.c_str(), &w, &h, &comp, 3);
    if (!data) return -1;
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h) * 3;
    double mean[3] = {0, 0, 0}, var = 0;
    for (size_t i = 0; i < n; ++i) mean[i % 3] += data[i];
    for (double& m : mean) m /= static_cast<double>(n / 3);
    for (size_t i = 0; i < n; ++i) var += (data[i] - mean[i % 3]) * (data[i] - mean[i % 3]);
    stbi_image_free(data);
    return std::sqrt(var / static_cast<double>(n));
}

}  // namespace

// The action camera's first frames after a shot, with each of its programs, on the plain and on both
// snow maps: the view shows the scene, never one flat colour (a camera aimed before it was moved, or
// one looking down at the bullet it rides beside, sees only the ground at its feet).
TEST_F(WindowRig, TheActionCamerasFirstFramesAfterAShotShowTheScene) {
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("rl_shot_frames_" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir);
    FrameCapture& capture = rt.Get<FrameCapture>();
    constexpr int kFrames = 4;
    constexpr int kFollow = 0;  // the program that rides with the bullet from the muzzle
    const struct {
        std::string_view scene;
        std::vector<int> presets;  // the programs the level's first shots call
    } cases[] = {
        {scenes::Level8, {kFollow, 1, 2, 3}},
        {scenes::Level6, {kFollow, 1, 2, 3}},
        // The high snow's first stags stand so near that a bullet strikes them as it leaves the
        // muzzle, when only the riding program takes the view.
        {scenes::Level9, {kFollow}},
    };
    int picture = 0;
    for (const auto& c : cases)
        for (int preset : c.presets) {
            SCOPED_TRACE(std::string(c.scene) + " preset " + std::to_string(preset));
            Prefs::SetCurrent(Prefs::InMemory());
            ResetMissionState();
            Random::Seed(3);
            GuiSystem::Install(rt);
            RegisterGameScenes(rt);
            Autoplay hunter(rt);
            const LevelRecord& level = *FirstLevelOn(c.scene);
            EquipBoughtRifle(level.rifle);
            StartLevelSelection(level);
            rt.LoadScene(level.scene);
            rt.Step(1.f / 30);
            window->Render(rt);  // a window that draws serves pictures
            AS_ActionCamera* action = rt.FindObjectOfType<AS_ActionCamera>();
            ASSERT_TRUE(action);
            ASSERT_LT(preset, static_cast<int>(action->ActionPresets.size()));
            action->PresetIndex = preset;
            int frames = 0;
            for (int i = 0; i < 1800 && frames < kFrames; ++i) {
                hunter.BeforeFrame(rt, rt.Get<Input>());
                rt.Step(1.f / 30);
                if (!action->InAction && frames == 0) continue;
                const std::string path = dir + "/frame-" + std::to_string(++picture) + ".png";
                capture.Request({path, 96, 72});
                window->Render(rt);
                const std::vector<CaptureResult> results = capture.TakeResults();
                ASSERT_EQ(results.size(), 1u);
                ASSERT_TRUE(results[0].ok) << results[0].error;
                EXPECT_GT(ColourSpread(path), 10)
                    << "frame " << frames << " of the action is one flat colour: " << path;
                ++frames;
            }
            EXPECT_EQ(frames, kFrames) << "the hunter's shot called the action camera";
            Gui::FrameDrawList().Clear();
            Prefs::SetCurrent(nullptr);
        }
    if (!HasFailure()) std::filesystem::remove_all(dir);
}
