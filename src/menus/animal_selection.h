#pragma once
// The animal category screen: a 3D showcase of the six animals, browsed with arrows; the hunt button
// stores the shown animal as "SelectedAnimal" and opens its level screen.
#include <array>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/gui/gui.h"

namespace rl {

class AudioSource;

class AnimalSecletion : public Component {
public:
    int counter = 0;  // the shown animal, 0 to 5

    // Scene-assigned.
    Ref<GameObject> stag, rabbit, wolf, boar, eagle, duck;
    // Viewpoints of the camera; entries 4 to 9 show animals 0 to 5.
    std::vector<Ref<GameObject>> Cam_Target_POS;
    TexturePtr bg;
    GuiStyle huntbtn, RightArrowStyle, LeftArrowStyle, backbutton;
    GuiStyle titlestyle;  // the shown animal's name
    Ref<AudioSource> btnClick;

    static constexpr int kFirstViewpoint = 4;

    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    // The back button's action: to the main menu at once.
    void PressBack();

private:
    std::array<GameObject*, 6> Showcase() const;
    Routine waitforsound();
};

}  // namespace rl
