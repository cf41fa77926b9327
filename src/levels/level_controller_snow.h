#pragma once
// The setup script of the snow map "Level6": on start it reads the map's selection flags and turns
// the scene into the chosen level (which stags or wolves walk, where the hunter stands); while the
// hunt runs it offers the night-vision toggle.
#include <array>
#include <string_view>

#include "platform/gui.h"
#include "platform/object.h"
#include "platform/render.h"

namespace rl {

class Level_Controller_Snow : public Component {
public:
    // ---- assigned in the scene ----
    Ref<GameObject> Stag1, Stag2, Stag3, Stag4;
    Ref<GameObject> Wolf1, Wolf2, Wolf3, Wolf4, Wolf5, Wolf6;
    Ref<GameObject> stagcampoint, WolfCamPoint;
    Ref<GameObject> playerTransform;
    Ref<ImageEffect> nightvision, nightvision1;
    GuiStyle nightstyle;

    bool nightmode = false;

    static constexpr Rect kNightButton{1024 - 150, 240, 112, 112};

    void Start() override;
    void OnGUI() override;
    // What a press of the night-vision button does.
    void ToggleNightVision();

private:
    std::array<Ref<GameObject>*, 10> Slots();
    // Moves the hunter to a camera point and wakes exactly the listed slots (indices into Slots()).
    void Apply(const Ref<GameObject>& campoint, std::initializer_list<int> active);
};

}  // namespace rl
