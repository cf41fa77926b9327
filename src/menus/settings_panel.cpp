#include "menus/settings_panel.h"

#include <algorithm>
#include <string>

#include "menus/menu_services.h"
#include "menus/menu_sounds.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "state/control_settings.h"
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
    if (!open) {
        controls = false;  // it opens on the sound switches
        return;
    }
    VirtualCanvas canvas;
    Gui::DrawTexture(kPanel, panelbg.get());
    if (controls)
        DrawControls();
    else
        DrawSound();
}

int SettingsPanel::PercentRow(std::string_view label, int percent, Rect minus, Rect plus, int low, int high) {
    Gui::Label({292, minus.y, 260, minus.height}, label, labelstyle);
    GuiStyle figure = labelstyle;
    figure.wordWrap = false;
    figure.alignment = TextAnchor::MiddleCenter;
    Gui::Label({minus.x + minus.width, minus.y, plus.x - minus.x - minus.width, minus.height},
               std::to_string(percent) + "%", figure);
    int next = percent;
    if (Gui::Button(minus, "-", offstyle)) next = std::max(low, percent - ControlSettings::kStepPercent);
    if (Gui::Button(plus, "+", offstyle)) next = std::min(high, percent + ControlSettings::kStepPercent);
    if (next != percent) Click();
    return next;
}

void SettingsPanel::DrawControls() {
    Gui::Label({kPanel.x, kPanel.y + 24, kPanel.width, 60}, "CONTROLS", titlestyle);
    struct Row {
        const char* label;
        std::string_view key;
        int percent;
        Rect minus, plus;
        int low, high;
    };
    const Row rows[] = {
        {"Look speed", keys::LookSpeed, ControlSettings::Percent(keys::LookSpeed), kLookMinus, kLookPlus,
         ControlSettings::kMinPercent, ControlSettings::kMaxPercent},
        {"Zoomed look", keys::ZoomLookSpeed, ControlSettings::Percent(keys::ZoomLookSpeed), kZoomMinus,
         kZoomPlus, ControlSettings::kMinPercent, ControlSettings::kMaxPercent},
        {"Buttons", keys::ButtonOpacity, ControlSettings::OpacityPercent(), kOpacityMinus, kOpacityPlus,
         ControlSettings::kMinOpacity, 100},
    };
    for (const Row& r : rows)
        if (const int next = PercentRow(r.label, r.percent, r.minus, r.plus, r.low, r.high);
            next != r.percent)
            PlayerPrefs::SetInt(r.key, next);
    const bool inverted = ControlSettings::InvertLook();
    Gui::Label({292, kInvertToggle.y, 260, kInvertToggle.height}, "Invert look", labelstyle);
    if (Gui::Button(kInvertToggle, inverted ? "ON" : "OFF", inverted ? onstyle : offstyle)) {
        PlayerPrefs::SetInt(keys::InvertLook, inverted ? 0 : 1);
        Click();
    }
    if (Gui::Button(kControlsBack, "BACK", closestyle)) {
        controls = false;
        Click();
    }
}

void SettingsPanel::DrawSound() {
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
    if (Gui::Button(kControls, "CONTROLS", offstyle)) {
        controls = true;
        Click();
    }
}

}  // namespace rl
