#pragma once
// The touch controls. Their class-level fields are shared mission state: the fire flag that alerts
// the predators and the count of shots that struck scenery.
#include "platform/object.h"

namespace rl {

class FPSInputController : public Component {
public:
    // The fire button was touched while the hunt ran in this map scene (whether or not it fired).
    static inline bool firestatus = false;
    // Bullet hits on objects without a hit receiver; more than 1 shows the HUD's upgrade hint.
    static inline int firecount = 0;
};

}  // namespace rl
