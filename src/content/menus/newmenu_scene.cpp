// "Newmenu": the main menu over a lake at dusk, with ducks circling and the camera turning slowly
// around the water.
#include <array>
#include <cmath>
#include <memory>

#include "ads/ad_scheduler.h"
#include "ads/call_ads_method.h"
#include "ads/share_app_rate_more_game.h"
#include "content/kit/paint.h"
#include "content/kit/shapes.h"
#include "content/menus/menu_art.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/scene_parts.h"
#include "content/rifles/shooting_art.h"
#include "content/showcase_models.h"
#include "content/sounds/sounds.h"
#include "menus/image_buttons.h"
#include "menus/loading_image.h"
#include "menus/menu_duck.h"
#include "menus/menu_script.h"
#include "menus/menu_sounds.h"
#include "menus/settings_panel.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/gui/screen_elements.h"
#include "platform/physics/heightfield.h"
#include "platform/render/render.h"
#include "platform/text/text.h"

namespace rl::content {

namespace {

// Three extents derive from this radius: the valley floor starts rising at 0.8 of it (56), the
// tree ring starts at 1.25 (87.5) and the water disc ends at 1.9 (133). Changing it moves them
// together, but not the ducks' rings or the camera's orbit, which are plain numbers.
constexpr float kLakeRadius = 70;

// A bowl of hills around the lake: low and muddy at the shore, rising to wooded ridges.
std::shared_ptr<HeightField> LakeValley() {
    // The caller shares this field between the terrain renderer and the tree placement, so trees
    // are tested against the same ground that is drawn.
    auto field = std::make_shared<HeightField>();
    field->resolution = 129;
    field->size = 640;
    // The x and z origin is minus half the size, which puts the lake at the world's centre. The
    // 320 subtracted in the loop is that same half, so size, origin and loop have to change
    // together.
    field->origin = {-320, -6, -320};
    // The heights are written by index, row by row in z, so the array needs its full 129 x 129
    // entries first.
    field->heights.resize(static_cast<size_t>(field->resolution * field->resolution));
    for (int z = 0; z < field->resolution; ++z)
        for (int x = 0; x < field->resolution; ++x) {
            const Vec2 p(static_cast<float>(x) * field->spacing() - 320,
                         static_cast<float>(z) * field->spacing() - 320);
            const float r = glm::length(p);
            // Zero out to 56 units from the centre, then a linear climb to 1 at 216, where the
            // clamp holds it.
            const float bowl = math::Clamp01((r - kLakeRadius * 0.8f) / 160);
            // The scaled position runs from -3.84 to 3.84, so the offset of 50 keeps the noise
            // coordinates positive.
            const float hills = paint::Fbm(p * 0.012f + Vec2(50), 4, 3);
            // Squaring the bowl keeps the shore shallow and steepens the outer slopes. At r = 136
            // the bowl is 0.5, so with hills at 0.5 the height is 0.25 * 55 * 1.1 + 2 + 2, about
            // 19.1.
            field->heights[static_cast<size_t>(z * field->resolution + x)] =
                bowl * bowl * 55 * (0.6f + hills) + hills * 4 + (r < kLakeRadius ? 0 : 4 * bowl);
        }
    return field;
}

void BuildBackdrop(Runtime& rt) {
    RenderSettings& rs = rt.Get<RenderSettings>();
    rs.skybox = SkyMaterial::Day();
    rs.skybox.SetColor("_SkyColor", Color::Rgb(52, 56, 112));
    rs.skybox.SetColor("_HorizonColor", Color::Rgb(246, 150, 86));
    rs.skybox.SetColor("_GroundColor", Color::Rgb(60, 50, 60));
    rs.skybox.SetColor("_SunColor", Color::Rgb(255, 200, 130));
    rs.skybox.SetFloat("_SunSize", 3.5f);
    // This points towards the sun, while the light below travels away from it: x and z are negated
    // so the shading agrees with the sun in the sky. Turn one and the other has to follow.
    rs.skybox.sunDirection = math::Normalized(Vec3(-0.2f, 0.06f, 1));
    rs.fog = true;
    rs.fogMode = FogMode::Linear;
    rs.fogColor = Color::Rgb(170, 120, 110);
    // Linear fog leaves everything nearer than 120 clear and is half strength at 320, so the far
    // hills fade while the lake stays mostly clear.
    rs.fogStartDistance = 120;
    rs.fogEndDistance = 520;
    Sun(rt, Vec3(0.2f, -0.25f, -1), Color::Rgb(255, 176, 116), 1.1f, Color::Rgb(96, 84, 120));

    auto field = LakeValley();
    GameObject& terrain = rt.CreateObject("Terrain");
    TerrainRenderer& tr = terrain.AddComponent<TerrainRenderer>(field);
    tr.SetBands({{-3, Color::Rgb(92, 80, 60)},
                 {1, Color::Rgb(120, 108, 76)},
                 {8, Color::Rgb(70, 96, 46)},
                 {30, Color::Rgb(48, 72, 38)},
                 {80, Color::Rgb(96, 96, 92)}},
                Color::Rgb(104, 96, 84), 38);

    GameObject& water = rt.CreateObject("Lake");
    water.transform().SetPosition({0, -0.6f, 0});
    Material waterMat;
    waterMat.color = Color::Rgb(104, 108, 150, 230);
    waterMat.transparent = true;
    // The disc is much wider than the lake, so its rim lies under the rising ground and the
    // visible shoreline is where the terrain comes up through the water. White vertices leave the
    // tint to the material.
    water.AddComponent<MeshRenderer>(
        std::make_shared<Mesh>(shapes::Disc(kLakeRadius * 1.9f, 64, Color::Rgb(255, 255, 255))), waterMat);

    GameObject& woods = rt.CreateObject("Woods");
    InstancedRenderer& trees = woods.AddComponent<InstancedRenderer>();
    trees.mesh = PineMesh(12, Color::Rgb(36, 62, 40));
    trees.farDistance = 200;
    // The fixed seed repeats the same wood on each build. A rejected spot uses two draws and a
    // planted tree four, so changing the height test or the draws rearranges the trees that
    // follow.
    std::mt19937 rng(7);
    const auto u = [](std::mt19937& g) { return Random::Unit(g); };
    // Two limits: planting ends at 320 trees, or after 600 tries with however many have found a
    // place.
    for (int i = 0; i < 600 && trees.instances.size() < 320; ++i) {
        // The distance is drawn evenly from 87.5 to 277.5 rather than by area, so the wood is
        // denser near the lake.
        const float a = u(rng) * 6.2831853f, r = kLakeRadius * 1.25f + u(rng) * 190;
        const Vec3 at(std::cos(a) * r, 0, std::sin(a) * r);
        const float h = field->SampleHeight(at.x, at.z);
        // Skips the low shore and the highest ridges.
        if (h < 1.5f || h > 60) continue;
        const float s = 0.7f + u(rng) * 0.7f;
        // Sinking the tree by 0.3 keeps the foot of the trunk from hanging over sloping ground.
        trees.instances.push_back(shapes::Place({at.x, h - 0.3f, at.z}, {0, u(rng) * 360, 0}, Vec3(s)));
    }
    // The instances were added straight to the list, so the renderer is told once, after the last
    // one.
    trees.MarkChanged();

    // Ducks circling over the water, each on its own three points at its own height.
    for (int i = 0; i < 5; ++i) {
        GameObject& duck = AnimalShowcaseModel(rt, "duck");
        duck.name = "MenuDuck" + std::to_string(i + 1);
        // Heights run from 10 to 20 and radii from 22 to 50, so no two ducks share a ring and each
        // ring stays over the lake.
        const float height = 10 + static_cast<float>(i) * 2.5f;
        const float radius = 22 + static_cast<float>(i) * 7;
        const float phase = static_cast<float>(i) * 1.3f;
        std::array<GameObject*, 3> points{};
        for (int p = 0; p < 3; ++p) {
            // The step is a third of a turn, so the points form an equilateral triangle. Odd ducks
            // step forwards and even ones backwards, giving neighbours opposite directions: duck 0
            // has angles 0, -120 and -240 degrees.
            const float a = phase + static_cast<float>(p) * 2.0943951f * (i % 2 ? 1.f : -1.f);
            GameObject& point = rt.CreateObject(duck.name + "_point" + std::to_string(p + 1));
            point.transform().SetPosition({std::cos(a) * radius, height, std::sin(a) * radius});
            points[static_cast<size_t>(p)] = &point;
        }
        // Starting on the first point spares the duck a flight in from the object's initial
        // position.
        duck.transform().SetPosition(points[0]->transform().position());
        duck.transform().localScale = Vec3(5);
        MenuDuck& md = duck.AddComponent<MenuDuck>();
        md.point1 = points[0];
        md.point2 = points[1];
        md.point3 = points[2];
        md.Speed = 6 + static_cast<float>(i);
    }
}

// T must offer normalTexture, hoverTexture, btnClick and rect. The button keeps the address of the
// click source, so that source has to outlive it.
template <class T>
T& AddPictureButton(Runtime& rt, std::string_view name, Rect rect, std::string_view art, AudioSource& click) {
    GameObject& obj = rt.CreateObject(std::string(name));
    obj.AddComponent<ScreenPicture>();
    T& b = obj.AddComponent<T>();
    b.normalTexture = MenuButtonPicture(art, false);
    b.hoverTexture = MenuButtonPicture(art, true);
    b.btnClick = &click;
    b.rect = rect;
    return b;
}

}  // namespace

void BuildNewmenu(Runtime& rt) {
    BuildBackdrop(rt);
    Camera& cam = MainCamera(rt, "Main Camera", {0, 16, -90}, {0, 6, 0}, 52);
    MenuCameraOrbit& orbit = cam.gameObject().AddComponent<MenuCameraOrbit>();
    // The orbit lies outside the widest duck ring (50) but within the water disc's 133. At 2.5
    // degrees a second a full turn takes 144 seconds.
    orbit.radius = 92;
    orbit.height = 15;
    orbit.angle = 200;
    orbit.degreesPerSecond = 2.5f;
    orbit.lookOffset = {0, 8, 0};

    // Created before the menu, the picture buttons and the settings panel, which are all given its
    // address and share this one source.
    AudioSource& click = SoundPlayer(rt, "ButtonClick", "button_click");

    // The menu first: its first-run defaults are in place before the sounds read them.
    GameObject& menuObj = rt.CreateObject("Menu");
    MenuScript& menu = menuObj.AddComponent<MenuScript>();
    menu.logo = LogoPicture();
    menu.exitbg = ExitDialogPicture();
    // Captions are painted into the pictures, so these styles keep the text returned at the time
    // the scene is built.
    menu.playstyle = ButtonStyle(Tint::Green, 342, 119, Text(Txt::kPlay), 52);
    menu.ratestyle = ButtonStyle(Tint::Gold, 278, 102, Text(Txt::kRateUs), 38);
    menu.morestyle = ButtonStyle(Tint::Blue, 278, 102, Text(Txt::kMoreGames), 32);
    menu.yesstyle = ButtonStyle(Tint::Green, 230, 70, Text(Txt::kRate), 32);
    menu.nostyle = ButtonStyle(Tint::Red, 230, 70, Text(Txt::kQuit), 32);
    menu.freecoins = ButtonStyle(Tint::Gold, 232, 129, Text(Txt::kFreeCash), 34);
    menu.btnaudio = &click;
    menu.balance = CashPillArt();

    MenuMusic(rt);

    GameObject& lake = rt.CreateObject("WaterSound");
    AudioSource& ambience = lake.AddComponent<AudioSource>();
    ambience.clip = Sound("water_ambience");
    ambience.loop = true;
    ambience.volume = 0.5f;
    lake.AddComponent<waterSound>().source = &ambience;

    AddPictureButton<PlayButton>(rt, "PlayButton", {40, 330, 300, 100}, "hunt", click);
    AddPictureButton<WeaponButton>(rt, "WeaponButton", {40, 444, 300, 84}, "weapons", click);
    AddPictureButton<CareerButton>(rt, "CareerButton", {40, 538, 300, 84}, "career", click);
    // The small buttons form a row at a pitch of 92: 80 wide with a gap of 12. Another one would
    // start at x = 716.
    AddPictureButton<SettingButton>(rt, "SettingButton", {256, 674, 80, 80}, "settings", click);
    AddPictureButton<RateButton>(rt, "RateButton", {348, 674, 80, 80}, "rate", click);
    AddPictureButton<MoreButton>(rt, "MoreButton", {440, 674, 80, 80}, "more", click);
    AddPictureButton<ShareButton>(rt, "ShareButton", {532, 674, 80, 80}, "share", click);
    AddPictureButton<JournalButton>(rt, "JournalButton", {624, 674, 80, 80}, "journal", click);

    GameObject& settingsObj = rt.CreateObject("Settings");
    SettingsPanel& settings = settingsObj.AddComponent<SettingsPanel>();
    settings.panelbg = PanelPicture(500, 500, true);
    settings.layoutbg = PanelPicture(500, 330, true);
    settings.titlestyle = TextStyle(40, Color::Rgb(255, 214, 120));
    settings.labelstyle = TextStyle(30, Color::Rgb(250, 244, 226), TextAnchor::MiddleLeft);
    settings.onstyle = ButtonStyle(Tint::Green, 150, 64, "");
    settings.offstyle = ButtonStyle(Tint::Slate, 150, 64, "");
    settings.closestyle = ButtonStyle(Tint::Red, 180, 64, "");
    settings.widestyle = ButtonStyle(Tint::Slate, 180, 64, "");
    // These three come from the shooting art, so a change to those controls there shows in this
    // panel too.
    settings.firestyle = FireButtonStyle();
    settings.zoomstyle = ZoomButtonStyle();
    settings.breathstyle = BreathButtonStyle();
    settings.btnClick = &click;

    GameObject& loading = rt.CreateObject("Loading");
    loading.AddComponent<LoadingImage>().picture = LoadingPicture();

    // The adverts' scheduler comes with the first main menu and stays for the run; the menus' share,
    // rate and more operations and the advert relays sit beside it.
    GameObject& ads = rt.CreateObject(std::string(AdScheduler::kObjectName));
    ads.AddComponent<AdScheduler>();
    ads.AddComponent<Call_ADS_Method>();
    ads.AddComponent<ShareApp_Rate_MoreGame>();
}

}  // namespace rl::content
