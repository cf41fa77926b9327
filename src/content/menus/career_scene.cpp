// "Career": the career screen over its map of the country.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "content/kit/paint.h"
#include "content/menus/menu_art.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/scene_parts.h"
#include "menus/career_screen.h"
#include "platform/core/runtime.h"
#include "platform/render/render.h"
#include "platform/text/text.h"
#include "state/level_table.h"

namespace rl::content {

namespace {
const Color kCream = Color::Rgb(250, 244, 226);
const Color kGold = Color::Rgb(255, 210, 110);
// A copy of `base` with words painted on it.
TexturePtr Captioned(const TexturePtr& base, std::string_view name,
                     std::initializer_list<std::pair<Vec2, std::string_view>> words, float px, Color color) {
    // The base is usually a cached picture shared with other screens, so the words go on a copy of
    // the same size. The copy itself is not cached: each BuildCareer paints it again.
    auto t = paint::NewTexture(base->width(), base->height(), name);
    std::copy(base->data(), base->data() + static_cast<size_t>(base->width() * base->height() * 4),
              t->data());
    for (const auto& [at, text] : words) paint::Text(*t, text, at, px, color, Color{0, 0, 0, 0.8f}, 2);
    return t;
}

}  // namespace

// Paints one picture set per call, counting steps from 0, and returns false once nothing is left.
// With four map stages, steps 0 to 3 are the maps, 4 to 6 the panels, and the pins follow from 7.
bool PaintCareerArtStep(int step) {
    // The maps, the three panels, then each level's pin, open and locked: each cached once painted.
    constexpr int kPanels = 3, kPins = SelectLevelScript::kLevels;
    if (step < kCareerMapStages) {
        CareerMapPicture(step + 1);
    } else if (step < kCareerMapStages + kPanels) {
        // These have to match the sizes BuildCareer asks for: the size is part of the cache key,
        // so another size would be a different picture and the wanted one would still be unpainted
        // when the screen opens.
        constexpr std::pair<int, int> kSizes[kPanels] = {{1024, 768}, {929, 460}, {450, 300}};
        const auto [w, h] = kSizes[step - kCareerMapStages];
        PanelPicture(w, h);
    } else if (step < kCareerMapStages + kPanels + 2 * kPins) {
        // The first kPins values are the open pins, the next kPins the same levels locked; the
        // remainder gives the level, counted from 1.
        const int pin = step - kCareerMapStages - kPanels;
        PinStyle(pin % kPins + 1, pin >= kPins);
    } else {
        return false;
    }
    return true;
}

void BuildCareer(Runtime& rt) {
    Camera& cam = MainCamera(rt, "Main Camera", {0, 0, -10}, {0, 0, 0});
    MenuMusic(rt);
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
    // The right-hand column's captions, beside the kills, the cash and the time.
    screen.lvldestex = Captioned(
        PanelPicture(1024, 768), "career description",
        {{{820, 224}, Text(Txt::kKills)}, {{820, 257}, Text(Txt::kReward)}, {{820, 292}, Text(Txt::kTime)}},
        20, kGold);
    screen.nocashbg = PanelPicture(929, 460);
    screen.warningpopup = PanelPicture(450, 300);
    // The strip is 300 by 40, so {150, 20} is its middle.
    screen.success =
        Captioned(StripPicture(300, 40), "career success", {{{150, 20}, Text(Txt::kSuccess)}}, 26, kCream);
    // Levels count from 1, the style arrays from 0.
    for (int n = 1; n <= SelectLevelScript::kLevels; ++n) {
        screen.levelstyle[static_cast<size_t>(n - 1)] = PinStyle(n);
        screen.lockedpinstyle[static_cast<size_t>(n - 1)] = PinStyle(n, true);
    }
    screen.headlinestyle = TextStyle(44, kCream);
    // TextStyle turns wrapping on, so each style meant for a single line turns it off again.
    screen.headlinestyle.wordWrap = false;
    screen.Labelstyle = TextStyle(30, kCream, TextAnchor::MiddleLeft, false);
    screen.rewardstyle = TextStyle(24, kGold, TextAnchor::MiddleLeft);
    screen.rewardstyle.wordWrap = false;
    screen.balance = CashPillArt();
    // This caption is painted into the button's picture, unlike the unlock button's below.
    screen.playstyle = ButtonStyle(Tint::Green, 220, 70, Text(Txt::kPlay), 36);
    // The unlock button carries its price as its text.
    screen.buytyle = ButtonStyle(Tint::Gold, 220, 70, "");
    // Replaces the 28 that ButtonStyle derives from the height of 70; it sizes the text written
    // over the blank button.
    screen.buytyle.fontSize = 34;
    screen.menustyle = ButtonStyle(Tint::Slate, 91, 78, Text(Txt::kBack), 22);
    screen.closestyle = IconStyle("close", Tint::Red, 74);
    screen.warningstyle = TextStyle(22, kCream);
    screen.warningstyle.wordWrap = false;
    screen.nocashstyle = TextStyle(30, kCream);
    screen.nocashstyle.wordWrap = false;
    screen.btnaudio = &SoundPlayer(rt, "ButtonClick", "button_click");
}

}  // namespace rl::content
