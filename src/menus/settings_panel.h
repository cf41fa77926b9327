#pragma once
// The settings panel behind the main menu's Settings button: music on or off ("Music" 1 or 2) and
// sound effects on or off ("FX" 1 or 2), each shown with its current state.
#include "platform/gui.h"
#include "platform/object.h"

namespace rl {

class AudioSource;

class SettingsPanel : public Component {
public:
    bool open = false;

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

private:
    void Click() const;
};

}  // namespace rl
