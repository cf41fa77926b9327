#pragma once
// The rifle models of the hunt: procedural meshes in moving parts ("Body", "Body/Bolt",
// "Body/Magazine") with the "Idle", "Shoot", "Reload" and "Bolt" clips that work them, and a point
// at the ejection port ("Body/ShellSpawn") where casings fly out.
#include <vector>

#include "platform/core/animation.h"
#include "platform/render/mesh.h"

namespace rl {
class GameObject;
class Runtime;
class Transform;
}  // namespace rl

namespace rl::content {

// The layer that only the gun-view camera draws.
inline constexpr int kGunViewLayer = 8;

struct RifleParts {
    MeshPtr body, bolt, magazine;
    Vec3 boltRest{0}, magazineRest{0}, ejectionPort{0};
};

// The meshes of rifle 1 to 7, barrel along +Z, origin at the trigger.
const RifleParts& RifleMeshes(int number);
// Its four clips: "Idle" (loops), "Shoot", "Bolt" and "Reload".
std::vector<AnimationClipPtr> RifleClips(int number);
// The whole model with its Animation (playing "Idle") on `layer`; no game behaviour attached.
GameObject& BuildRifleModel(Runtime& rt, int number, Transform* parent, int layer = kGunViewLayer);

}  // namespace rl::content
