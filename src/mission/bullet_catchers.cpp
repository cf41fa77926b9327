/*
 * Destroys a "Bullet"-tagged object that hits either component; a collision that carries no object
 * or another tag is ignored.
 */
#include "mission/bullet_catchers.h"

#include "platform/physics.h"
#include "platform/runtime.h"

namespace rl {

namespace {
void RemoveBullet(const Collision& c) {
    if (c.gameObject && c.gameObject->CompareTag("Bullet")) World().Destroy(*c.gameObject);
}
}  // namespace

void BulletHit::OnCollisionEnter(const Collision& c) {
    RemoveBullet(c);
}
void Bulletdestroy::OnCollisionEnter(const Collision& c) {
    RemoveBullet(c);
}

}  // namespace rl
