#pragma once
// How each animal falls limp when it dies: a solid per bone, fitted round what that bone carries of
// the skin, joined by joints that bend as far as the animal's do (a neck and a tail in a cone, legs
// fore and aft on a hinge, a wing's hand folding).
#include <span>
#include <vector>

#include "content/animals/animal_bodies.h"
#include "platform/physics/ragdoll.h"

namespace rl::content {

// The ragdoll of `kind`, a bone for each of BonePaths(kind) in that order, fitted to `skin` whose
// parts' bind poses are `bindPoses`.
std::vector<RagdollBone> RagdollBonesOf(AnimalKind kind, const AnimalSkin& skin,
                                        std::span<const Mat4> bindPoses);

}  // namespace rl::content
