#include "menus/settings_panel.h"

#include "menus/menu_services.h"
#include "menus/menu_sounds.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "state/pref_keys.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {
constexpr int kOn = 1, kOff = 2;
}

SettingsPanel* SettingsPanel::Find() {
    return World().FindObjectOfType<SettingsPanel>();
}

bool SettingsPanel::IsOpen() {
    const SettingsPanel* p = Find();
    return p && p->open;
}

void SettingsPanel::Click() const {
    if (menus::SoundEffectsOn()) menus::PlayClick(btnClick);
}

void SettingsPanel::OnGUI() {
    if (!open) return;
    VirtualCanvas canvas;
    Gui::DrawTexture(kPanel, panelbg.get());
    Gui::Label({kPanel.x, kPanel.y + 24, kPanel.width, 60}, "SETTINGS", titlestyle);

    const bool musicOn = PlayerPrefs::GetInt(keys::Music) != kOff;
    Gui::Label({322, kMusicToggle.y, 220, kMusicToggle.height}, "Music", labelstyle);
    if (Gui::Button(kMusicToggle, musicOn ? "ON" : "OFF", musicOn ? onstyle : offstyle)) {
        PlayerPrefs::SetInt(keys::Music, musicOn ? kOff : kOn);
        Click();
    }

    const bool effectsOn = menus::SoundEffectsOn();
    Gui::Label({322, kEffectsToggle.y, 220, kEffectsToggle.height}, "Sound effects", labelstyle);
    if (Gui::Button(kEffectsToggle, effectsOn ? "ON" : "OFF", effectsOn ? onstyle : offstyle)) {
        PlayerPrefs::SetInt(keys::FX, effectsOn ? kOff : kOn);
        // The lake's ambience follows the switch at once, not only on the next visit.
        for (waterSound* w : World().FindObjectsOfType<waterSound>()) w->Apply();
        Click();
    }

    if (Gui::Button(kClose, "CLOSE", closestyle)) {
        open = false;
        Click();
    }
}

}  // namespace rl
