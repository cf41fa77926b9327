#pragma once
// The settings panel behind the main menu's Settings button: music on or off ("Music" 1 or 2) and
// sound effects on or off ("FX" 1 or 2), each shown with its current state. Its Controls page sets
// the look speed, the zoomed look speed and the inverted look.
#include "platform/gui.h"
#include "platform/object.h"

namespace rl {

class AudioSource;

class SettingsPanel : public Component {
public:
    bool open = false;
    bool controls = false;  // the Controls page shows instead of the sound switches

    // Scene-assigned.
    TexturePtr panelbg;
    GuiStyle titlestyle, labelstyle, onstyle, offstyle, closestyle;
    Ref<AudioSource> btnClick;

    // The panel of the loaded scene, if it has one.
    static SettingsPanel* Find();
    static bool IsOpen();

    void OnGUI() override;

    static constexpr Rect kPanel{262, 170, 500, 420};
    static constexpr Rect kMusicToggle{552, 300, 150, 64};
    static constexpr Rect kEffectsToggle{552, 396, 150, 64};
    static constexpr Rect kClose{422, 494, 180, 64};
    static constexpr Rect kControls{612, 494, 130, 64};
    // The Controls page: each speed has a minus and a plus button beside its figure.
    static constexpr Rect kLookMinus{500, 262, 48, 56}, kLookPlus{638, 262, 48, 56};
    static constexpr Rect kZoomMinus{500, 332, 48, 56}, kZoomPlus{638, 332, 48, 56};
    static constexpr Rect kInvertToggle{536, 402, 150, 56};
    static constexpr Rect kControlsBack{422, 494, 180, 64};

private:
    void Click() const;
    void DrawSound();
    void DrawControls();
    void SpeedRow(float y, std::string_view label, std::string_view key, Rect minus, Rect plus);
};

}  // namespace rl
