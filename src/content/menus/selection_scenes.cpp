// "AnimalSelection", "LevelSelection" and "GunSelection": the animal showcase, the six level screens
// and the weapon shop.
#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "content/kit/shapes.h"
#include "content/menus/menu_art.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/scene_parts.h"
#include "content/showcase_models.h"
#include "menus/animal_level_selection.h"
#include "menus/animal_selection.h"
#include "menus/gun_select.h"
#include "menus/levels_choice.h"
#include "platform/core/animation.h"
#include "platform/core/random.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/render/render.h"
#include "platform/text/text.h"
#include "shooting/weapon_rotation.h"

namespace rl::content {

namespace {

const Color kCream = Color::Rgb(250, 244, 226);
const Color kGold = Color::Rgb(255, 210, 110);

// The order here is a contract. The same index picks the view distance and the plinth's place in
// the row, the showcase fields and camera entries 4 to 9 in BuildAnimalSelection, and the screen
// type, map and chooser field in BuildLevelSelection. Moving a name means moving all of those with
// it.
constexpr std::array<std::string_view, 6> kAnimals{"stag", "rabbit", "wolf", "boar", "eagle", "duck"};

// How far the camera stands from each animal, so each fills the view alike. The whole stand (plinth,
// eye and aim) is laid out in proportion to that distance, so the plinth looks the same size for
// every animal and keeps clear of the buttons below.
constexpr std::array<float, 6> kViewDistances{
    6.6f,  // stag
    2.0f,  // rabbit
    3.6f,  // wolf
    3.4f,  // boar
    3.8f,  // eagle
    2.8f,  // duck
};
// Per unit of view distance: the plinth's radius and height, the eye's height, how far it stands to
// the right, and the height it looks at.
constexpr float kPlinthRadius = 0.227f, kPlinthHeight = 0.076f;
// For the stag, at distance 6.6, the eye stands about 2.30 high and 1.19 to the right, aimed at
// height 1.35; for the rabbit, at 2.0, the same factors give 0.70, 0.36 and 0.41.
constexpr float kEyeHeight = 0.348f, kEyeSide = 0.18f, kLookHeight = 0.205f;
// Six plinths stand at x = 0, 14 and so on to 70, so the middle of the row is 2.5 spacings along,
// at x = 35.
constexpr float kPlinthSpacing = 14;

// The animal on show is alive: it plays its idle clips, one after another.
class ShowcaseIdle final : public Component {
public:
    // Gathers the idle clips this model really has, then plays the first. Without an Animation or
    // a known clip it returns early, and Update's own guard keeps the component still from then
    // on.
    void Start() override {
        anim_ = GetComponent<Animation>();
        if (!anim_) return;
        // The order of this list is the order of play; names the model lacks are skipped.
        for (const char* name : {"idle", "idleLookAround", "idle4Legs", "idleNormal", "idle2"})
            if (anim_->HasClip(name)) clips_.push_back(name);
        if (clips_.empty()) return;
        anim_->Play(clips_[0]);
        left_ = Hold();
    }
    void Update() override {
        // With a single clip there is nothing to change to, so the Play from Start is left alone.
        // The guard also keeps the modulo below from dividing by zero.
        if (!anim_ || clips_.size() < 2) return;
        left_ -= Time::deltaTime();
        if (left_ > 0) return;
        // Must move on before Hold is called, since Hold reads the length of the clip at next_.
        // After the last clip it wraps to the first.
        next_ = (next_ + 1) % clips_.size();
        anim_->CrossFade(clips_[next_], 0.4f);
        // The hold is counted from the start of the fade, so the 0.4 seconds of blending are part
        // of it.
        left_ = Hold();
    }

private:
    // Two loops of the clip, or at least three seconds.
    float Hold() const {
        // A clip of 1 second is held for 3, one of 2.5 seconds for 5; a null clip falls back to 3.
        const AnimationClipPtr clip = anim_->GetClip(clips_[next_]);
        return std::max(3.f, clip ? clip->length * 2 : 3.f);
    }
    Animation* anim_ = nullptr;
    // Holds bare pointers, which stay valid because they point at the string literals listed in
    // Start.
    std::vector<const char*> clips_;
    // Index of the clip now playing: it already names the new clip once Update has faded to it.
    size_t next_ = 0;
    // Seconds until the next change of clip.
    float left_ = 0;
};

// Sets the sky, fog and light of the runtime's render settings, then adds the ground and the woods
// behind the row. It touches no plinth, but takes its layout from kPlinthSpacing, so a wider row
// widens the woods too.
void Meadow(Runtime& rt) {
    RenderSettings& rs = rt.Get<RenderSettings>();
    rs.skybox = SkyMaterial::Day();
    rs.skybox.SetColor("_SkyColor", Color::Rgb(64, 110, 180));
    rs.skybox.SetColor("_HorizonColor", Color::Rgb(236, 208, 164));
    // Points roughly the opposite way to the direction given to Sun below, which is the way the
    // light travels. Turn both together, or the shading will disagree with the sky.
    rs.skybox.sunDirection = math::Normalized(Vec3(0.5f, 0.25f, -0.6f));
    rs.fog = true;
    rs.fogMode = FogMode::Linear;
    rs.fogColor = Color::Rgb(214, 200, 170);
    rs.fogStartDistance = 30;
    rs.fogEndDistance = 220;
    Sun(rt, Vec3(-0.4f, -0.6f, 0.7f), Color::Rgb(255, 232, 190), 1.15f, Color::Rgb(110, 112, 120));

    GameObject& ground = rt.CreateObject("Ground");
    ground.AddComponent<MeshRenderer>(std::make_shared<Mesh>(shapes::Disc(400, 48, Color::Rgb(92, 120, 58))),
                                      Material{});
    // Centres the disc under the middle of the row, so the ground reaches equally far past both
    // ends.
    ground.transform().SetPosition({kPlinthSpacing * 2.5f, 0, 0});

    GameObject& woods = rt.CreateObject("Woods");
    InstancedRenderer& trees = woods.AddComponent<InstancedRenderer>();
    trees.mesh = PineMesh(11, Color::Rgb(40, 70, 42));
    // A fixed seed grows the same woods on each visit. Adding, removing or reordering draws in the
    // loop changes every tree after that point.
    std::mt19937 rng(3);
    const auto u = [](std::mt19937& g) { return Random::Unit(g); };
    for (int i = 0; i < 140; ++i) {
        // With draws from 0 to 1, x runs from -40 to 110, which is 40 past each end of the row,
        // and z from 26 to 96. The plinths stand at z = 0 and are viewed from negative z, so the
        // trees stay in the background.
        const float x = -40 + u(rng) * (kPlinthSpacing * 5 + 80), z = 26 + u(rng) * 70;
        // Scales of 0.7 to 1.5 turn the 11 unit pine into trees about 7.7 to 16.5 tall.
        const float s = 0.7f + u(rng) * 0.8f;
        trees.instances.push_back(shapes::Place({x, 0, z}, {0, u(rng) * 360, 0}, Vec3(s)));
    }
    trees.MarkChanged();
}

// A round stone plinth with the animal on it; the whole object shows or hides together. It is sized
// to the animal's view distance.
GameObject& Plinth(Runtime& rt, int index) {
    // The index must be 0 to 5; neither array lookup checks it.
    const std::string_view name = kAnimals[static_cast<size_t>(index)];
    const float d = kViewDistances[static_cast<size_t>(index)];
    // The stag's plinth comes out about 1.50 in radius and 0.50 high, with 0.08 of that height
    // taken by the rim.
    const float radius = kPlinthRadius * d, height = kPlinthHeight * d, rim = 0.012f * d;
    GameObject& root = rt.CreateObject(std::string(name));
    root.transform().SetPosition({kPlinthSpacing * static_cast<float>(index), 0, 0});
    Mesh stone = shapes::Cylinder(radius, height - rim, 28, Color::Rgb(150, 144, 132));
    // The wider rim starts where the shortened body ends, so the top surface lies at exactly
    // `height`, where the model is set down.
    stone.Append(shapes::Cylinder(radius * 1.08f, rim, 28, Color::Rgb(120, 114, 104)),
                 shapes::Place({0, height - rim, 0}));
    root.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(stone)), Material{});
    GameObject& model = AnimalShowcaseModel(rt, name);
    model.name = std::string(name) + "_model";
    // Parenting to the root is what makes the animal show and hide with its plinth. The false
    // keeps the model's local values instead of its world place; position and turn are then set
    // relative to the root.
    model.transform().SetParent(&root.transform(), false);
    model.transform().localPosition = {0, height, 0};
    model.transform().SetLocalEulerAngles({0, 145, 0});
    // Only the model grows, not the root, so the birds look larger while the plinth keeps its
    // size.
    if (name == "eagle" || name == "duck") model.transform().localScale = Vec3(1.3f);
    // A model without an Animation simply stands still.
    if (model.GetComponent<Animation>()) model.AddComponent<ShowcaseIdle>();
    return root;
}

}  // namespace

// Builds all six plinths at once and hands the screen both the animals and a list of camera
// stands, so moving between animals needs nothing new to be made.
void BuildAnimalSelection(Runtime& rt) {
    Meadow(rt);
    Camera& cam = MainCamera(rt, "ShowcaseCamera", {0, 2, -5}, {0, 1, 0}, 45);
    MenuMusic(rt);
    AnimalSecletion& screen = cam.gameObject().AddComponent<AnimalSecletion>();

    std::array<GameObject*, 6> showcase{};
    for (int i = 0; i < 6; ++i) showcase[static_cast<size_t>(i)] = &Plinth(rt, i);
    // The fields are matched to kAnimals by position, so these six lines must follow its order.
    screen.stag = showcase[0];
    screen.rabbit = showcase[1];
    screen.wolf = showcase[2];
    screen.boar = showcase[3];
    screen.eagle = showcase[4];
    screen.duck = showcase[5];

    // Entries 0 to 3 look over the whole row; 4 to 9 stand before each animal in turn.
    for (int i = 0; i < 10; ++i) {
        GameObject& view = rt.CreateObject("Cam_Target_POS" + std::to_string(i));
        if (i < 4) {
            // The four overview stands share x = 35 and height 6 and step back from z = -22 to
            // -34.
            view.transform().SetPosition({kPlinthSpacing * 2.5f, 6, -22 - 4.f * static_cast<float>(i)});
            view.transform().LookAt({kPlinthSpacing * 2.5f, 1, 0});
        } else {
            // Entry 4 is the stag: its eye is at about (1.19, 2.30, -6.6), looking at (0, 1.35,
            // 0). Entry 9 is the duck, at x = 70.
            const int a = i - 4;
            const float d = kViewDistances[static_cast<size_t>(a)];
            const float x = kPlinthSpacing * static_cast<float>(a);
            view.transform().SetPosition({x + d * kEyeSide, d * kEyeHeight, -d});
            view.transform().LookAt({x, d * kLookHeight, 0});
        }
        // Appended in loop order, so position i in the list is the object whose name ends in i.
        screen.Cam_Target_POS.emplace_back(&view);
    }

    screen.bg = ShowcaseFrame();
    screen.huntbtn = ButtonStyle(Tint::Green, 200, 62, Text(Txt::kHuntButton), 30);
    screen.RightArrowStyle = ArrowStyle(true);
    screen.LeftArrowStyle = ArrowStyle(false);
    screen.backbutton = ButtonStyle(Tint::Slate, 196, 62, Text(Txt::kBack), 30);
    screen.titlestyle = TextStyle(56, kCream);
    screen.btnClick = &SoundPlayer(rt, "ButtonClick", "button_click");
}

// Makes one complete level screen per animal, all switched off, and gives their objects to
// LevelsChoice.
void BuildLevelSelection(Runtime& rt) {
    Camera& cam = MainCamera(rt, "Main Camera", {0, 0, -10}, {0, 0, 0});
    MenuMusic(rt);
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = Color::Rgb(20, 24, 18);
    // One click player serves all six screens.
    AudioSource& click = SoundPlayer(rt, "ButtonClick", "button_click");

    std::array<AnimalLevelSelection*, 6> screens{};
    std::array<GameObject*, 6> objects{};
    for (int i = 0; i < 6; ++i) {
        GameObject& obj = rt.CreateObject(std::string(kAnimals[static_cast<size_t>(i)]) + "level");
        AnimalLevelSelection* s = nullptr;
        // Each animal has its own component type, but all are held through the
        // AnimalLevelSelection base, so the shared pictures and styles below are filled in once.
        // The default case is index 5, the duck.
        switch (i) {
            case 0:
                s = &obj.AddComponent<StagLevelSelection>();
                break;
            case 1:
                s = &obj.AddComponent<RabbitLevelSelection>();
                break;
            case 2:
                s = &obj.AddComponent<WolfLevelSelection>();
                break;
            case 3:
                s = &obj.AddComponent<BoarLevelSelection>();
                break;
            case 4:
                s = &obj.AddComponent<EagleLevelSelection>();
                break;
            default:
                s = &obj.AddComponent<DuckLevelSelection>();
                break;
        }
        s->map1 = MapPicture(i);
        s->labelBG = StripPicture(476, 67);
        s->vorlan = StripPicture(305, 64);
        s->balance = CashPillArt();
        // Levels count from 1 and slots from 0, so level 8 goes into slot 7.
        for (int level = 1; level <= 8; ++level)
            s->levelstyle[static_cast<size_t>(level - 1)] = LevelStyle(level);
        s->lockedstyle = LockedLevelStyle();
        s->menustyle = ButtonStyle(Tint::Slate, 200, 65, Text(Txt::kBack), 30);
        s->titlestyle = TextStyle(32, kCream);
        s->btnaudio = &click;
        // The chooser shows the one the player picked.
        obj.SetActive(false);
        screens[static_cast<size_t>(i)] = s;
        objects[static_cast<size_t>(i)] = &obj;
    }
    LevelsChoice& chooser = rt.CreateObject("LevelsChoice").AddComponent<LevelsChoice>();
    // Again matched by position in kAnimals; a swapped pair would show the wrong animal's levels.
    chooser.staglevel = objects[0];
    chooser.rabbitlevel = objects[1];
    chooser.wolflevel = objects[2];
    chooser.boarlevel = objects[3];
    chooser.eaglelevel = objects[4];
    chooser.ducklevel = objects[5];
}

void BuildGunSelection(Runtime& rt) {
    RenderSettings& rs = rt.Get<RenderSettings>();
    // Meadow turns fog on in this same kind of settings, so the indoor scene states its own
    // choice.
    rs.fog = false;
    Sun(rt, Vec3(-0.3f, -0.5f, 1), Color::Rgb(255, 240, 220), 1.2f, Color::Rgb(90, 84, 80));
    Camera& cam = MainCamera(rt, "ShopCamera", {0, 1.25f, -2.7f}, {0, 0.95f, 0}, 50);
    MenuMusic(rt);
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = Color::Rgb(28, 22, 18);

    // The gun room: a plank wall, a floor and a stand under a turning rifle.
    GameObject& room = rt.CreateObject("GunRoom");
    Mesh walls;
    // Planks 0.42 wide are set 0.445 apart, leaving gaps of 0.025. Their centres run from x = -4.7
    // to about 4.65.
    for (int i = 0; i < 22; ++i) {
        // The sine varies the brightness between 0.70 and 1.0 from plank to plank, the same way
        // each time and without a random generator.
        const float shade = 0.85f + 0.15f * std::sin(static_cast<float>(i) * 2.7f);
        walls.Append(shapes::Box({0.42f, 4, 0.06f}, Color{0.36f * shade, 0.24f * shade, 0.15f * shade, 1}),
                     shapes::Place({-4.7f + 0.445f * static_cast<float>(i), 2, 1.6f}));
    }
    walls.Append(shapes::Box({7, 0.1f, 5}, Color::Rgb(58, 44, 34)), shapes::Place({0, -0.05f, 0}));
    // The stand narrows from 0.34 to 0.26 over its 0.72 height, and the plate above starts right
    // there and ends at 0.78. The rifles, placed at 1.0, therefore turn clear of it. Stand, plate
    // and rifles share x and z and must move together.
    walls.Append(shapes::Cylinder(0.34f, 0.72f, 24, Color::Rgb(40, 36, 34), 0.26f),
                 shapes::Place({0.28f, 0, 0.3f}));
    walls.Append(shapes::Cylinder(0.4f, 0.06f, 24, Color::Rgb(150, 120, 70)),
                 shapes::Place({0.28f, 0.72f, 0.3f}));
    room.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(walls)), Material{});

    Gun_Select& shop = rt.CreateObject("Gun_Select").AddComponent<Gun_Select>();
    // All seven rifles occupy the same spot, so only one may be active at a time; the first is the
    // one shown at the start. Numbers count from 1, slots from 0.
    for (int n = 1; n <= 7; ++n) {
        GameObject& gun = RifleShowcaseModel(rt, n);
        gun.transform().SetPosition({0.28f, 1.0f, 0.3f});
        gun.transform().localScale = Vec3(1.6f);
        gun.AddComponent<Weapon_Rotation>();
        gun.SetActive(n == 1);
        shop.guns[static_cast<size_t>(n - 1)] = &gun;
    }
    // Slot 7 gets an empty, inactive object, so it holds a real object like the other slots
    // although no rifle model is built for it.
    GameObject& eighth = rt.CreateObject("Gun8");
    eighth.SetActive(false);
    shop.guns[7] = &eighth;

    shop.labelBG = StripPicture(500, 90);
    // Framed, so it fills its place and the captions and figures laid out in it stay inside.
    shop.DescriptionBG = PanelPicture(250, 200, true);
    shop.nocashbg = NoCashPicture();
    shop.nextbtn = ArrowStyle(true);
    shop.previousbtn = ArrowStyle(false);
    shop.backbtn = ButtonStyle(Tint::Slate, 200, 65, Text(Txt::kBack), 30);
    shop.lblstyle = TextStyle(30, kCream);
    // Wrapping is turned off for the label, caption and short styles alike, which keeps each text
    // from breaking onto a second line.
    shop.lblstyle.wordWrap = false;
    shop.Descriptionstyle = TextStyle(18, kGold, TextAnchor::MiddleLeft);
    shop.Descriptionstyle.wordWrap = false;
    shop.DescriptionTextstyle = TextStyle(20, kCream, TextAnchor::MiddleLeft, false);
    shop.DescriptionTextstyle.wordWrap = false;
    shop.equipStyle = ButtonStyle(Tint::Blue, 192, 68, Text(Txt::kEquip), 30);
    shop.equipedStyle = ButtonStyle(Tint::Slate, 192, 68, Text(Txt::kEquipped), 26);
    shop.buyStyle1 = ButtonStyle(Tint::Green, 192, 68, Text(Txt::kBuy), 32);
    shop.priceStyle = TextStyle(40, kGold);
    shop.closestyle = IconStyle("close", Tint::Red, 70);
    shop.shortstyle = TextStyle(26, kGold);
    shop.shortstyle.wordWrap = false;
    shop.buttonSound = &SoundPlayer(rt, "ButtonClick", "button_click");
    shop.weaponEquipSound = &SoundPlayer(rt, "EquipSound", "equip");
    shop.balance = CashPillArt();
}

}  // namespace rl::content
