/*
 * Holds the object still until a shared flag and a delay put it in flight, then steers it round
 * four points, one partial turn and one forward step per frame.
 */
#include "animals/duck_fly.h"

#include <algorithm>

#include "platform/core/animation.h"
#include "platform/core/time.h"

namespace rl {

void DuckFly::Start() {
    fire = false;
    target = one;
}

void DuckFly::Update() {
    // One wait for the take-off, however many frames the flag stays up.
    if (fire && !flystate && !takeOff_.running()) takeOff_.Start(kTakeOffDelay);
    if (takeOff_.RunOut()) flystate = true;
    if (!flystate) return;
    if (auto* anim = GetComponent<Animation>()) anim->Play("fly");
    Transform& t = transform();
    const Ref<GameObject>* points[] = {&one, &two, &three, &four};
    // The scan does not stop at a match, so where two radii overlap the later point decides:
    // within 2 of both one and two, the target ends as three.
    for (size_t i = 0; i < 4; ++i)
        if (*points[i] && math::Distance(t.position(), (*points[i])->transform().position()) < kPointRadius)
            target = *points[(i + 1) % 4];
    if (GameObject* goal = target.get()) {
        const Vec3 to = goal->transform().position() - t.position();
        if (math::Magnitude(to) > 1e-5f)
            t.SetRotation(math::Slerp(t.rotation(), math::LookRotation(to, math::kUp),
                                      std::min(1.f, rotationSpeed * Time::deltaTime())));
    }
    t.SetPosition(t.position() + t.forward() * (flyspeed * Time::deltaTime()));
}

}  // namespace rl
