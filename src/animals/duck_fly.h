#pragma once
// A duck that takes off: once the shared `fire` flag is raised it waits a second, then flies a
// loop through its four points, turning toward each and flying on at its own speed. Nothing in the
// game raises the flag (every duck clears it on start), so a duck with this script sits where the
// scene put it.
#include "animals/animal_core.h"
#include "platform/core/object.h"

namespace rl {

class DuckFly : public Component {
public:
    static inline bool fire = false;  // shared by every DuckFly: the take-off signal

    // ---- assigned in the scene ----
    float rotationSpeed = 3;  // fraction of the turn per second
    float flyspeed = 8;       // units per second
    Ref<GameObject> one, two, three, four;

    // ---- state ----
    bool flystate = false;  // on the wing
    Ref<GameObject> target;

    static constexpr float kTakeOffDelay = 1;
    static constexpr float kPointRadius = 2;  // nearer than this the next point is taken

    void Start() override;
    void Update() override;

private:
    StateTimer takeOff_;
};

}  // namespace rl
