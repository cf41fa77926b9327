#pragma once
// A self-contained touch look: turns its object from drags on the right half of the screen, with
// the same limits, kick and shake as the look rig but no camera bob and no sensitivity factors.
#include "platform/core/object.h"
#include "shooting/look_core.h"
#include "shooting/touch_screen_val.h"

namespace rl {

class MouseLooking : public Component, public LookCore {
public:
    TouchScreenVal touch;

    void Start() override;
    void Update() override;
};

}  // namespace rl
