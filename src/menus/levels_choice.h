#pragma once
// The level screen chooser of "LevelSelection": shows the level screen of "SelectedAnimal" and clears
// every family's selection flags, so only the level pressed next is set.
#include "platform/core/object.h"

namespace rl {

class LevelsChoice : public Component {
public:
    // Scene-assigned: the six level screen objects, by animal index.
    Ref<GameObject> staglevel, rabbitlevel, wolflevel, boarlevel, eaglelevel, ducklevel;

    void OnEnable() override;
    // With no level screen shown (a "SelectedAnimal" out of range) the back key still leads out, to
    // the categories, as a level screen's back button would.
    void Update() override;

private:
    bool AnyScreenShown() const;
    bool leaving_ = false;
};

}  // namespace rl
