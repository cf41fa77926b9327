#include "menus/image_buttons.h"

#include "menus/loading_image.h"
#include "menus/menu_canvas.h"
#include "menus/menu_script.h"
#include "menus/menu_services.h"
#include "menus/settings_panel.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"

namespace rl {

namespace {

const GuiStyle& InvisibleStyle() {
    static const GuiStyle style;
    return style;
}

// An open dialog or panel holds the taps; the settings button itself stays live to close its panel.
bool MenuBlocked(const Component& button) {
    if (const MenuScript* menu = World().FindObjectOfType<MenuScript>(); menu && menu->exitdialogue)
        return true;
    return SettingsPanel::IsOpen() && dynamic_cast<const SettingButton*>(&button) == nullptr;
}

}  // namespace

void ImageButton::OnEnable() {
    shown_ = normalTexture;
    hovered_ = false;
}

void ImageButton::Update() {
    bool over = false;
    for (Vec2 p : World().Get<Input>().pointersDown())
        if (rect.Contains(menus::ScreenToCanvas(p))) over = true;
    if (over != hovered_) {
        hovered_ = over;
        if (over)
            OnMouseEnter();
        else
            OnMouseExit();
    }
}

void ImageButton::OnGUI() {
    menus::CanvasScope canvas;
    Gui::DrawTexture(rect, shown_.get());
    if (!caption.empty()) Gui::Label(rect, caption, captionStyle);
    if (Gui::Button(rect, "", InvisibleStyle()) && !MenuBlocked(*this)) OnMouseDown();
}

void ImageButton::OnMouseEnter() {
    shown_ = hoverTexture ? hoverTexture : normalTexture;
}
void ImageButton::OnMouseExit() {
    shown_ = normalTexture;
}

void ImageButton::OnMouseDown() {
    // The picture buttons click when sound effects are on, like every other control of the menu.
    if (menus::SoundEffectsOn()) menus::PlayClick(btnClick);
    Act();
}

void PlayButton::Start() {
    // Only a fresh install is given effects on: the player's own setting stays as it is.
    if (PlayerPrefs::GetInt(keys::FX) == 0) PlayerPrefs::SetInt(keys::FX, 1);
    Time::SetTimeScale(1);
}

void PlayButton::Act() {
    LoadingImage::loadingstart = true;
    World().LoadScene(scenes::AnimalSelection);
}

void WeaponButton::Act() {
    LoadingImage::loadingstart = true;
    World().LoadScene(scenes::GunSelection);
}

void RateButton::Act() {
    menus::OpenStorePage();
}
void MoreButton::Act() {
    menus::OpenMakerPage();
}

void SettingButton::Act() {
    if (SettingsPanel* panel = SettingsPanel::Find()) panel->open = !panel->open;
}

}  // namespace rl
