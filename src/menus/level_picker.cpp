#include "menus/level_picker.h"

#include <limits>
#include <string>
#include <utility>

#include "menus/menu_services.h"
#include "platform/core/runtime.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "state/level_start.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {

constexpr int kPerPage = 4;

// Pictures are the whole button: no frame of the default skin around them.
const GuiStyle& PictureOnly() {
    static const GuiStyle style;
    return style;
}

}  // namespace

Rect levelselect::LevelRect(int i, bool open) {
    const float step = open ? 204.f : 205.2f;
    const float side = open ? 150.f : 140.f;
    return {137 + step * static_cast<float>(i), 600, side, side};
}

void levelselect::Awake() {
    no = 1;
}

void levelselect::OnEnable() {
    if (std::exchange(enabledOnce_, true)) return;
    no = 1;
    const int last = PlayerPrefs::GetInt(keys::LastLevel);
    levels = last == 0 ? 1 : last;
}

void levelselect::Update() {
    if (menus::BackKeyPressed()) menus::QuitGame();
}

void levelselect::StartLevel(int n) {
    const std::string_view scene = scenes::kMapScenes.at(static_cast<size_t>(n - 1));
    // The map's first level, set up as its level screen would.
    StartFirstLevelOn(scene);
    menus::ShowBusySpinner(true);
    World().LoadScene(scenes::BuildIndexOf(scene));
}

void levelselect::OnGUI() {
    VirtualCanvas canvas;
    Gui::DrawTexture({0, 0, kCanvasWidth, kCanvasHeight}, bg.get());
    Gui::Label({1024 / 1.48f, 768 / 4.3f - 42, 300, 100}, Text(Txt::kSelectLevelCaps), SelectLevelStyle);

    // Pages past the second show no levels at all.
    if (no == 1 || no == 2) {
        const int first = (no - 1) * kPerPage;  // index of the page's first level
        for (int i = 0; i < kPerPage; ++i) {
            const int index = first + i;
            if (index < levels) {
                if (Gui::Button(LevelRect(i, true), level[static_cast<size_t>(index)].get(), PictureOnly()))
                    StartLevel(index + 1);
            } else {
                Gui::Button(LevelRect(i, false), locked.get(), PictureOnly());  // does nothing
            }
        }
    }
    if (Gui::Button(kNextRect, "", NextButton) && no < std::numeric_limits<int>::max()) ++no;
    if (Gui::Button(kHomeRect, "", homestyle)) World().LoadScene(scenes::Menu);
}

}  // namespace rl
