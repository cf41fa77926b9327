#pragma once
// The settings panel behind the main menu's Settings button: music on or off ("Music" 1 or 2) and
// sound effects on or off ("FX" 1 or 2), each shown with its current state, and the language. Its Controls
// page sets the look speed, the zoomed look speed, the buttons' opacity, the inverted look and the
// left-handed layout, and opens the layout editor: the hunt's buttons over a dimmed screen, dragged to place,
// sized, put back to their own places. Its Display page sets the frame rate and the resolution the world
// is drawn at, for battery and heat.
#include <optional>

#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "state/button_layout.h"

namespace rl {

class AudioSource;

class SettingsPanel : public Component {
public:
    bool open = false;
    bool controls = false;  // the Controls page shows instead of the sound switches
    bool layout = false;    // the layout editor shows over the Controls page
    bool display = false;   // the Display page shows instead of the sound switches

    // Scene-assigned.
    TexturePtr panelbg, layoutbg;  // the panel's and the layout editor's box
    GuiStyle titlestyle, labelstyle, onstyle, offstyle, closestyle;
    GuiStyle widestyle;  // the grey of offstyle at the width of closestyle, for the pages' words
    GuiStyle firestyle, zoomstyle, breathstyle;  // the hunt's buttons, as the layout editor shows them
    Ref<AudioSource> btnClick;

    // The panel of the loaded scene, if it has one.
    static SettingsPanel* Find();
    static bool IsOpen();
    // The layout editor is up: it owns every touch, the settings button's included.
    static bool Editing();
    // What the back key does while the panel is open: leaves the editor, else closes the panel.
    void Back();

    void Start() override;
    void OnGUI() override;

    static constexpr Rect kPanel{262, 130, 500, 500};
    static constexpr Rect kMusicToggle{552, 226, 150, 60};
    static constexpr Rect kEffectsToggle{552, 296, 150, 60};
    // Shows the language the game speaks, in its own words; a press moves to the next one at once.
    static constexpr Rect kLanguageButton{552, 366, 150, 60};
    // The pages' buttons side by side, each wide enough for its word on a 20:9 screen; CLOSE under them.
    static constexpr Rect kControls{302, 450, 180, 60};
    static constexpr Rect kDisplay{542, 450, 180, 60};
    static constexpr Rect kClose{422, 534, 180, 60};
    static constexpr float kWordRoom = 20;  // kept clear at each end of a page button's word
    // The Controls page: each speed has a minus and a plus button beside its figure.
    // Labels start at kLabelX; the figure between minus and plus is wide enough for "300%" on a
    // 4:3 screen, where the canvas gives text the least room.
    static constexpr float kLabelX = 292, kLabelWidth = 190;
    static constexpr Rect kLookMinus{488, 248, 44, 44}, kLookPlus{652, 248, 44, 44};
    static constexpr Rect kZoomMinus{488, 298, 44, 44}, kZoomPlus{652, 298, 44, 44};
    static constexpr Rect kOpacityMinus{488, 348, 44, 44}, kOpacityPlus{652, 348, 44, 44};
    static constexpr Rect kInvertToggle{546, 398, 150, 44};
    static constexpr Rect kLeftHandToggle{546, 448, 150, 44};
    static constexpr Rect kControlsBack{302, 508, 180, 60};
    static constexpr Rect kLayout{542, 508, 180, 60};
    // The layout editor's box in the middle of the screen, clear of the buttons' own places.
    static constexpr Rect kLayoutBox{262, 200, 500, 330};
    static constexpr Rect kFireSizeMinus{488, 316, 44, 44}, kFireSizePlus{652, 316, 44, 44};
    static constexpr Rect kZoomSizeMinus{488, 370, 44, 44}, kZoomSizePlus{652, 370, 44, 44};
    static constexpr Rect kLayoutReset{302, 448, 180, 60};
    static constexpr Rect kLayoutDone{542, 448, 180, 60};
    // The Display page: the frame rate steps 30, 60, the display's own; the resolution is a percent
    // figure between a minus and a plus; BACK stands where the Controls page has it. Its rows spread
    // from under the title down to BACK, as the other pages fill theirs.
    static constexpr Rect kFrameRateButton{546, 246, 150, 56};
    static constexpr Rect kScaleMinus{488, 330, 44, 44}, kScalePlus{652, 330, 44, 44};
    static constexpr Rect kDisplayHintBox{292, 396, 440, 64};

private:
    void Click() const;
    void DrawSound();
    void DrawControls();
    void DrawLayout();
    void DrawDisplay();
    // Presses and drags of the hunt's buttons in the editor, from this pass's pointer event.
    void DragButtons(Rect fire, Rect zoom, Rect breath);
    struct Row {
        std::string_view label;
        int percent;
        Rect minus, plus;
        int low, high, step;
    };
    // A figure in percent between a minus and a plus button; the button's press gives the new value.
    int PercentRow(const Row& row);
    GuiStyle RowLabel() const;  // the rows' labels: a size under the title's, on one line
    static constexpr float kRowFontSize = 24;
    // An ON / OFF switch with its label; true when pressed.
    bool Toggle(std::string_view label, Rect button, bool on);

    static constexpr Color kDim{0.02f, 0.03f, 0.02f, 0.62f};  // the backdrop under the layout editor
    static constexpr Color kKeptShade{1, 1, 1, 0.16f};        // the HUD items the buttons keep off

    struct Grab {
        ButtonLayout::Control control;
        int finger;
        Vec2 offset;  // from the finger to the button's centre, so the button does not jump
    };
    std::optional<Grab> grab_;
};

}  // namespace rl
