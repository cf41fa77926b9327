#include "menus/image_buttons.h"

#include "menus/loading_image.h"
#include "menus/menu_script.h"
#include "menus/menu_services.h"
#include "menus/settings_panel.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/gui/screen_elements.h"
#include "platform/store/prefs.h"
#include "state/mission_state.h"
#include "state/pref_keys.h"
#include "state/scene_catalogue.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {

// An open dialog or panel holds the taps; the settings button itself stays live to close its panel.
bool MenuBlocked(const Component& button) {
    if (const MenuScript* menu = World().FindObjectOfType<MenuScript>(); menu && menu->exitdialogue)
        return true;
    if (SettingsPanel::Editing()) return true;  // a button dragged over it must not close the panel
    return SettingsPanel::IsOpen() && dynamic_cast<const SettingButton*>(&button) == nullptr;
}

}  // namespace

const Texture* ImageButton::shown() const {
    const ScreenPicture* picture = GetComponent<ScreenPicture>();
    return picture ? picture->texture.get() : nullptr;
}

void ImageButton::Show(const TexturePtr& texture) {
    if (ScreenPicture* picture = GetComponent<ScreenPicture>()) picture->texture = texture;
}

void ImageButton::OnEnable() {
    Show(normalTexture);
    Update();
}

void ImageButton::Update() {
    // The picture lives in screen pixels from the bottom-left; the button's place is on the canvas.
    ScreenPicture* picture = GetComponent<ScreenPicture>();
    if (!picture) return;
    // A gamepad's focus skips it while a dialog or panel holds the taps. The settings button stays
    // live to a finger to close its panel, but the focus keeps to the panel's own buttons (its CLOSE
    // and BACK, and B): walking down off the Controls page onto the gear would close the panel.
    picture->button = !MenuBlocked(*this) && !SettingsPanel::IsOpen();
    const Rect at = PlaceCanvas().ToScreen(rect);
    picture->pixelInset = {at.x, static_cast<float>(Screen::height()) - at.y - at.height, at.width,
                           at.height};
}

void ImageButton::OnMouseEnter() {
    Show(hoverTexture ? hoverTexture : normalTexture);
}
void ImageButton::OnMouseExit() {
    Show(normalTexture);
}

void ImageButton::OnMouseDown() {
    if (MenuBlocked(*this)) return;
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

void CareerButton::Act() {
    LoadingImage::loadingstart = true;
    World().LoadScene(scenes::Career);
}

void JournalButton::Act() {
    LoadingImage::loadingstart = true;
    World().LoadScene(scenes::Journal);
}

void RateButton::Act() {
    menus::OpenStorePage();
}
void MoreButton::Act() {
    menus::OpenMakerPage();
}

void ShareButton::Act() {
    if (GameObject* holder = World().Find(AdSchedulerState::kObjectName))
        holder->SendMessage("BT_shareText_URL");
}

void SettingButton::Act() {
    if (SettingsPanel* panel = SettingsPanel::Find()) panel->open = !panel->open;
}

}  // namespace rl
