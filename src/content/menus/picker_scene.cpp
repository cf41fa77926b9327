// "Menu": the plain level picker over a map of the hunting country, its title on a red ribbon and
// the row of level medallions on a dark band, as the level screens look.
#include <algorithm>

#include "content/kit/paint.h"
#include "content/menus/menu_art.h"
#include "content/menus/menu_scenes.h"
#include "content/menus/scene_parts.h"
#include "menus/level_picker.h"
#include "platform/core/runtime.h"
#include "platform/render/render.h"
#include "platform/text/text.h"

namespace rl::content {

namespace {

const Color kGold = Color::Rgb(255, 214, 120);

// Half the canvas in pixels: a map of the country, the ribbon under the title and the band under
// the levels baked in.
TexturePtr PickerBackdrop() {
    static TexturePtr picture;
    if (picture) return picture;
    constexpr int kW = 512, kH = 384;
    picture = paint::NewTexture(kW, kH, "picker backdrop");
    const TexturePtr map = MapPicture(2);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            picture->SetPixel(x, y, map->GetPixel(x * map->width() / kW, y * map->height() / kH));
    const TexturePtr ribbon = StripPicture(164, 54);
    for (int y = 0; y < ribbon->height(); ++y)
        for (int x = 0; x < ribbon->width(); ++x) {
            const Color over = ribbon->GetPixel(x, y);
            const int px = 338 + x, py = 68 + y;
            picture->SetPixel(
                px, py, paint::Mix(picture->GetPixel(px, py), Color{over.r, over.g, over.b, 1}, over.a));
        }
    paint::Fill(
        *picture,
        [](Vec2 q) {
            return paint::Box(q, {40, 288, 440, 92}, 14);
        },
        Color{0.05f, 0.06f, 0.04f, 0.6f});
    picture->MarkChanged();
    return picture;
}

}  // namespace

void BuildMenu(Runtime& rt) {
    Camera& cam = MainCamera(rt, "Main Camera", {0, 0, -10}, {0, 0, 0});
    MenuMusic(rt);
    cam.clearFlags = CameraClearFlags::SolidColor;
    cam.backgroundColor = Color::Rgb(20, 24, 18);

    GameObject& obj = rt.CreateObject("LevelSelect");
    levelselect& picker = obj.AddComponent<levelselect>();
    picker.bg = PickerBackdrop();
    for (int n = 1; n <= 8; ++n) picker.level[static_cast<size_t>(n - 1)] = LevelStyle(n).normal.background;
    picker.locked = LockedLevelStyle().normal.background;
    picker.SelectLevelStyle = TextStyle(40, kGold);
    picker.NextButton = ArrowStyle(true);
    picker.homestyle = ButtonStyle(Tint::Slate, 90, 90, Text(Txt::kHome), 24);
}

}  // namespace rl::content
