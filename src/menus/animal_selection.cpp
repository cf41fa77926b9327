/*
 * Shows one of six animals at a time, with counter as the one value that picks the visible model,
 * the camera's viewpoint and the title. OnGUI sets all three in each pass and handles the buttons
 * afterwards, so an arrow press shows in the next pass. The hunt button stores the index, and
 * waitforsound loads the level screen after the click.
 */
#include "menus/animal_selection.h"

#include <cctype>
#include <string>

#include "menus/menu_services.h"
#include "platform/core/runtime.h"
#include "platform/store/prefs.h"
#include "platform/text/text.h"
#include "state/equipped_rifle.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "state/selection_flags.h"
#include "state/virtual_canvas.h"

namespace rl {

void AnimalSecletion::OnEnable() {
    // A rifle is always equipped, even before the shop was ever visited.
    EquippedRifle();
    counter = 0;
}

void AnimalSecletion::Update() {
    if (menus::BackKeyPressed()) PressBack();
}

void AnimalSecletion::PressBack() {
    menus::PlayClick(btnClick);
    World().LoadScene(scenes::Newmenu);
}

std::array<GameObject*, 6> AnimalSecletion::Showcase() const {
    return {stag.get(), rabbit.get(), wolf.get(), boar.get(), eagle.get(), duck.get()};
}

void AnimalSecletion::OnGUI() {
    VirtualCanvas canvas;
    Gui::DrawTexture({0, 0, kCanvasWidth, kCanvasHeight}, bg.get());

    // The pass works on this copy, so the index the hunt button stores is that of the animal just
    // drawn.
    const int k = counter;
    const auto showcase = Showcase();
    for (int i = 0; i < 6; ++i)
        if (GameObject* animal = showcase[static_cast<size_t>(i)]) animal->SetActive(i == k);
    // Counter 2 looks up entry 6; a list too short or an empty entry leaves the camera where it
    // is.
    const size_t view = static_cast<size_t>(k + kFirstViewpoint);
    if (view < Cam_Target_POS.size())
        if (GameObject* target = Cam_Target_POS[view].get()) {
            transform().SetPosition(target->transform().position());
            transform().SetRotation(target->transform().rotation());
        }

    if (k >= 0 && k < 6) {
        Gui::Label({312, 40, 400, 80}, UpperCase(Text(kAnimalFamilies[static_cast<size_t>(k)].name)),
                   titlestyle);
    }

    if (Gui::Button({744, 688, 200, 62}, "", huntbtn)) {
        PlayerPrefs::SetInt(keys::SelectedAnimal, k);
        World().StartCoroutine(*this, waitforsound());
    }
    // The category screen clicks whatever "FX" holds.
    if (counter <= 4 && Gui::Button({924, 348.5f, 53, 71}, "", RightArrowStyle)) {
        menus::PlayClick(btnClick);
        ++counter;
    }
    // This tests counter after the right arrow may have raised it; the two limits keep browsing
    // within 0 to 5.
    if (counter >= 1 && Gui::Button({29, 348.5f, 53, 71}, "", LeftArrowStyle)) {
        menus::PlayClick(btnClick);
        --counter;
    }
    if (Gui::Button({30, 688, 196, 62}, "", backbutton)) PressBack();
}

Routine AnimalSecletion::waitforsound() {
    menus::PlayClick(btnClick);
    // Half a second for the click before the scene changes.
    co_await Wait(0.5f);
    menus::ShowBusySpinner(false);
    World().LoadScene(scenes::LevelSelection);
}

}  // namespace rl
