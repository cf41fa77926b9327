#pragma once
// The plain level picker of the "Menu" scene: two pages of four picture buttons, levels 1 to 8, opened
// one after the other by the career progress "LastLevel". Level N plays the map scene at place N of
// the build's scene list. A next-page button with no end, a home button, and the back key quits.
#include <array>

#include "platform/core/object.h"
#include "platform/gui/gui.h"
#include "platform/render/texture.h"

namespace rl {

class levelselect : public Component {
public:
    int levels = 1;  // levels open: "LastLevel", or 1 while it reads 0
    int no = 1;      // the page shown

    // Scene-assigned.
    TexturePtr bg;
    std::array<TexturePtr, 8> level;
    TexturePtr locked;
    GuiStyle SelectLevelStyle, NextButton, homestyle;

    // Places on the canvas: button i (0 to 3) of a page, open or locked; the next and home buttons.
    static Rect LevelRect(int i, bool open);
    static constexpr Rect kNextRect{892, 634, 75, 75};
    static constexpr Rect kHomeRect{71, 236, 90, 90};

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;

    // Level n (1 to 8): its mission from the level table, then its map scene.
    void StartLevel(int n);

private:
    bool enabledOnce_ = false;
};

}  // namespace rl
