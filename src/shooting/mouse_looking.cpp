#include "shooting/mouse_looking.h"

#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace rl {

void MouseLooking::Start() {
    const Input& in = World().Get<Input>();
    const float w = static_cast<float>(in.screenWidth()), h = static_cast<float>(in.screenHeight());
    touch = TouchScreenVal(Rect{w / 2, 0, w, h});
    originalRotation = transform().localRotation;
}

void MouseLooking::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0) return;  // as the look rig: nothing sways while game time stands still
    sensitivityY = sensitivityX;
    Shake(Time::time());
    // Two reads in one frame: the second sees the smoothed point already moved halfway.
    const float dx = touch.OnDragDirection(true).x;
    const float dy = touch.OnDragDirection(true).y;
    transform().localRotation = Step(dx * sensitivityX * dt, dy * sensitivityY * dt);
}

}  // namespace rl
