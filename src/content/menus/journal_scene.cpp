// "Journal": the hunting journal's screen, each animal's model turning slowly above its column of
// figures, in a dark lodge room.
#include <array>
#include <string>

#include "content/menus/menu_art.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/scene_parts.h"
#include "content/showcase_models.h"
#include "menus/hunting_journal.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/render/render.h"
#include "platform/text/text.h"

namespace rl::content {

namespace {

// The models turn in place, so each animal shows every side.
class Turntable final : public Component {
public:
    float degreesPerSecond = 20;
    void Update() override {
        transform().SetLocalEulerAngles(transform().localEulerAngles() +
                                        Vec3(0, degreesPerSecond * Time::deltaTime(), 0));
    }
};

// The canvas's columns stretch with the screen's width while the view's width in the world follows
// the screen's shape: each model is put over its column's centre for the screen it is drawn on.
class OverColumn final : public Component {
public:
    float across = 0;  // the column's centre, -1 (the screen's left edge) to 1 (its right edge)
    void Start() override { Place(); }
    void Update() override { Place(); }

private:
    void Place() {
        const Camera* cam = Camera::main();
        if (!cam) return;
        const float distance = transform().position().z - cam->transform().position().z;
        const float halfWidth = distance * std::tan(cam->fieldOfView / 2 * math::kDeg2Rad) * cam->aspect();
        Vec3 at = transform().position();
        at.x = across * halfWidth;
        transform().SetPosition(at);
    }
};

// Model name and scale of each column's animal, so each fills its column alike.
struct ColumnModel {
    const char* model;
    float scale;
};
constexpr std::array<ColumnModel, HuntingJournal::kColumns.size()> kModels{{
    {"stag", 0.76f},
    {"rabbit", 2.5f},
    {"wolf", 1.39f},
    {"boar", 1.47f},
    {"bear", 1.0f},
    {"lion", 1.1f},
    {"eagle", 1.2f},
    {"duck", 1.9f},
}};

constexpr Vec3 kEye{0, 1.1f, -10};
constexpr float kFieldOfView = 40;

}  // namespace

void BuildJournal(Runtime& rt) {
    RenderSettings& rs = rt.Get<RenderSettings>();
    rs.fog = false;
    Sun(rt, Vec3(-0.4f, -0.6f, 1), Color::Rgb(255, 236, 210), 1.15f, Color::Rgb(96, 90, 84));
    Camera& cam = MainCamera(rt, "JournalCamera", kEye, {0, 1.1f, 0}, kFieldOfView);
    MenuMusic(rt);
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = Color::Rgb(30, 26, 22);

    // The columns of the canvas, 1024 wide, over the view's width at 16:9 until the screen's own
    // shape places them.
    const float halfWidth = 10 * std::tan(kFieldOfView / 2 * math::kDeg2Rad) * 16.f / 9.f;
    for (size_t i = 0; i < kModels.size(); ++i) {
        const float centre =
            HuntingJournal::kColumnsLeft + HuntingJournal::kColumnWidth * (static_cast<float>(i) + 0.5f);
        GameObject& model = AnimalShowcaseModel(rt, kModels[i].model);
        model.name = std::string(kModels[i].model) + "_model";
        model.transform().SetPosition({(centre / 1024.f * 2 - 1) * halfWidth, 0.62f, 0});
        // Narrower columns than the first six had: each model a little smaller to stay inside its own.
        model.transform().localScale = Vec3(kModels[i].scale * 0.6f);
        model.transform().SetLocalEulerAngles({0, 150, 0});
        model.AddComponent<Turntable>();
        model.AddComponent<OverColumn>().across = centre / 1024.f * 2 - 1;
    }

    HuntingJournal& screen = rt.CreateObject("HuntingJournal").AddComponent<HuntingJournal>();
    screen.columnbg = PanelPicture(148, 116);
    screen.titlestyle = TextStyle(48, Color::Rgb(255, 214, 120));
    screen.namestyle = TextStyle(26, Color::Rgb(255, 214, 120));
    screen.figurestyle = TextStyle(16, Color::Rgb(250, 244, 226), TextAnchor::MiddleCenter, false);
    screen.summarystyle = TextStyle(22, Color::Rgb(250, 244, 226));
    screen.summarystyle.wordWrap = true;
    screen.backstyle = ButtonStyle(Tint::Slate, 196, 62, Text(Txt::kBack), 30);
    screen.btnClick = &SoundPlayer(rt, "ButtonClick", "button_click");
}

}  // namespace rl::content
