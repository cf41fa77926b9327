/*
 * Moves two pieces of menu scenery by elapsed time, so their pace does not depend on the frame
 * rate. The duck steps towards one point and picks the next on arrival, while the camera's place
 * is worked out afresh from its angle.
 */
#include "menus/menu_duck.h"

#include <cmath>

#include "platform/core/animation.h"
#include "platform/core/time.h"

namespace rl {

namespace {
// The model's own "fly" clip, when the model has one.
void Fly(const Component& duck) {
    if (Animation* anim = duck.GetComponentInChildren<Animation>(); anim && anim->HasClip("fly"))
        anim->CrossFade("fly", 0.1f);
}
}  // namespace

void MenuDuck::Start() {
    Myself = &gameObject();
    path = 0;
    Fly(*this);
    target_ = point3;
}

void MenuDuck::Update() {
    Fly(*this);
    GameObject* target = target_.get();
    if (!target) return;
    Transform& self = transform();
    // Exact equality is the arrival test, so it relies on MoveTowards ending on the target and not
    // passing it. The route runs point3, point1, point2 and round again.
    if (self.position() == targetPosition) {
        if (path == 0) {
            path = 1;
            target_ = point1;
        } else if (path == 1) {
            path = 2;
            target_ = point2;
        } else {
            path = 0;
            target_ = point3;
        }
        if (!target_) return;
        target = target_.get();
    }
    // The points are followed at the duck's own height, so it keeps flying level.
    targetPosition = target->transform().position();
    targetPosition.y = self.position().y;
    if (targetPosition != self.position()) self.LookAt(targetPosition);
    self.SetPosition(math::MoveTowards(self.position(), targetPosition, Speed * Time::deltaTime()));
}

void MenuCameraOrbit::Update() {
    // Wrapping keeps the float small and precise however long the menu stays up. At 4 degrees per
    // second a lap takes 90 seconds.
    angle = std::fmod(angle + degreesPerSecond * Time::deltaTime(), 360.f);
    Place();
}

void MenuCameraOrbit::Place() {
    const float a = angle * math::kDeg2Rad;
    transform().SetPosition(centre + Vec3(std::sin(a) * radius, height, std::cos(a) * radius));
    transform().LookAt(centre + lookOffset);
}

}  // namespace rl
