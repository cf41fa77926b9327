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
    static constexpr Rect kLookMinus{500, 250, 48, 52}, kLookPlus{638, 250, 48, 52};
    static constexpr Rect kZoomMinus{500, 310, 48, 52}, kZoomPlus{638, 310, 48, 52};
    static constexpr Rect kOpacityMinus{500, 370, 48, 52}, kOpacityPlus{638, 370, 48, 52};
    static constexpr Rect kInvertToggle{536, 430, 150, 52};
    static constexpr Rect kControlsBack{422, 494, 180, 64};

private:
    void Click() const;
    void DrawSound();
    void DrawControls();
    // A figure in percent between a minus and a plus button; the button's press gives the new value.
    int PercentRow(std::string_view label, int percent, Rect minus, Rect plus, int low, int high);
};

}  // namespace rl
