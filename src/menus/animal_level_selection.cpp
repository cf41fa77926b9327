/*
 * Runs the level screen of one animal family, with animal_ picking the progress key, the title and
 * the levels alike. OnEnable caches the progress, and each OnGUI pass draws the levels as open or
 * locked from it. StartLevel leaves for a level's map; PressBack returns to the categories,
 * through a coroutine when a click has to be heard first.
 */
#include "menus/animal_level_selection.h"

#include <string>

#include "menus/menu_services.h"
#include "mission/dragon_counter.h"
#include "mission/gui_controller.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "state/level_start.h"
#include "state/level_table.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {
constexpr std::array<Vec2, 8> kLevelPlaces{
    {{50, 304}, {70, 454}, {312, 304}, {332, 454}, {552, 304}, {592, 454}, {792, 304}, {832, 454}}};
constexpr float kLevelButtonSize = 112;
}  // namespace

Rect AnimalLevelSelection::LevelRect(int level) {
    // Levels count from 1 and the table from 0; at() throws for a level outside 1 to 8.
    const Vec2 at = kLevelPlaces.at(static_cast<size_t>(level - 1));
    return {at.x, at.y, kLevelButtonSize, kLevelButtonSize};
}

void AnimalLevelSelection::OnEnable() {
    // A stored 3 opens levels 1 to 3; a stored 0 still leaves level 1 open.
    completedlevels = PlayerPrefs::GetInt(kAnimalFamilies[static_cast<size_t>(animal_)].progressKey);
}

void AnimalLevelSelection::Update() {
    balance.Update(Time::deltaTime());
    if (menus::BackKeyPressed()) PressBack();
}

void AnimalLevelSelection::PressBack() {
    if (leaving_) return;
    leaving_ = true;
    if (menus::SoundEffectsOn()) {
        World().StartCoroutine(*this, waitformenusound());
    } else {
        menus::ShowBusySpinner(false);
        World().LoadScene(scenes::AnimalSelection);
    }
}

void AnimalLevelSelection::OnGUI() {
    const AnimalFamily& family = kAnimalFamilies[static_cast<size_t>(animal_)];
    VirtualCanvas canvas;
    Gui::DrawTexture({0, 0, kCanvasWidth, kCanvasHeight}, map1.get());
    Gui::DrawTexture({274, 200, 476, 67}, labelBG.get());
    Gui::DrawTexture({40, 100, 305, 64}, vorlan.get());
    Gui::Label({40, 100, 305, 64}, Text(family.hunt), titlestyle);
    Gui::Label({274, 200, 476, 67}, Text(Txt::kSelectLevel), titlestyle);
    balance.Draw({752, 120});

    for (int level = 1; level <= kLevelsPerFamily; ++level) {
        const Rect r = LevelRect(level);
        // Level 1 is always open, so the notice names at least level 1: a locked level 4 asks for
        // level 3.
        if (!Unlocked(level)) {
            // A locked level says what opens it.
            if (Gui::Button(r, "", lockedstyle))
                Device::ShowNotice(Text(Txt::kWinLevelFirst, {{"level", Number(level - 1)}}));
            continue;
        }
        if (Gui::Button(r, "", levelstyle[static_cast<size_t>(level - 1)])) StartLevel(level);
    }

    if (Gui::Button({10, 688, 200, 65}, "", menustyle)) PressBack();
}

void AnimalLevelSelection::StartLevel(int level) {
    const LevelRecord& entry = FamilyLevel(static_cast<Animal>(animal_), level);
    // The selection has to be written before the load, because the map's setup script reads the
    // flags when its scene starts.
    StartLevelSelection(entry);
    menus::ShowBusySpinner(false);
    World().LoadScene(entry.scene);
}

Routine AnimalLevelSelection::waitformenusound() {
    menus::PlayClick(btnaudio);
    // Gives the click a second to sound before the scene is replaced.
    co_await Wait(1);
    menus::ShowBusySpinner(false);
    World().LoadScene(scenes::AnimalSelection);
}

}  // namespace rl
