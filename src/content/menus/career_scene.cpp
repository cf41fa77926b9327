// "Career": the career screen over its map of the country.
#include <string>

#include "content/menus/menu_art.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/scene_parts.h"
#include "menus/select_level_script.h"
#include "platform/render.h"
#include "platform/runtime.h"
#include "state/level_table.h"

namespace rl::content {

namespace {
const Color kCream = Color::Rgb(250, 244, 226);
const Color kGold = Color::Rgb(255, 210, 110);
}  // namespace

void BuildCareer(Runtime& rt) {
    Camera& cam = MainCamera(rt, "Main Camera", {0, 0, -10}, {0, 0, 0});
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = Color::Rgb(20, 24, 18);

    SelectLevelScript& screen = rt.CreateObject("SelectLevel").AddComponent<SelectLevelScript>();
    // The time limits are the career levels' own.
    for (const LevelRecord& level : CareerLevels())
        screen.LevelTime.at(static_cast<size_t>(level.number - 1)) = level.time;
    screen.map1 = CareerMapPicture(1);
    screen.map2 = CareerMapPicture(2);
    screen.map3 = CareerMapPicture(3);
    screen.map4 = CareerMapPicture(4);
    screen.lvldestex = PanelPicture(1024, 768);
    screen.nocashbg = PanelPicture(929, 460);
    screen.warningpopup = PanelPicture(450, 300);
    screen.success = StripPicture(300, 40);
    for (int n = 1; n <= SelectLevelScript::kLevels; ++n)
        screen.levelstyle[static_cast<size_t>(n - 1)] = PinStyle(n);
    screen.headlinestyle = TextStyle(44, kCream);
    screen.headlinestyle.wordWrap = false;
    screen.Labelstyle = TextStyle(30, kCream, TextAnchor::MiddleLeft, false);
    screen.rewardstyle = TextStyle(24, kGold, TextAnchor::MiddleLeft);
    screen.rewardstyle.wordWrap = false;
    screen.coinstyle = TextStyle(30, kGold, TextAnchor::MiddleLeft);
    screen.playstyle = ButtonStyle(Tint::Green, 220, 70, "PLAY", 36);
    // The unlock button carries its price as its text.
    screen.buytyle = ButtonStyle(Tint::Gold, 220, 70, "");
    screen.buytyle.fontSize = 34;
    screen.menustyle = ButtonStyle(Tint::Slate, 91, 78, "BACK", 22);
    screen.closestyle = IconStyle("close", Tint::Red, 74);
    screen.warningstyle = TextStyle(24, kCream);
    screen.nocashstyle = TextStyle(30, kCream, TextAnchor::MiddleLeft);
    screen.nocashstyle.wordWrap = false;
    screen.btnaudio = &SoundPlayer(rt, "ButtonClick", "button_click");
}

}  // namespace rl::content
