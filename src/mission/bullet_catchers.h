#pragma once
// Surfaces that swallow physical bullets: a "Bullet"-tagged object that collides with them is
// removed in the same step. The two behave alike; scenes use whichever name their template carries.
#include "platform/core/object.h"

namespace rl {

class BulletHit : public Component {
public:
    void OnCollisionEnter(const Collision& c) override;
};

class Bulletdestroy : public Component {
public:
    void OnCollisionEnter(const Collision& c) override;
};

}  // namespace rl
