/*
 * Both collision handlers hand their contact to RemoveBullet, which destroys the object in it only
 * if there is one tagged "Bullet".
 */
#include "mission/bullet_catchers.h"

#include "platform/core/runtime.h"
#include "platform/physics/physics.h"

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
