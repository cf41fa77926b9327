#pragma once
// The skin of each kind of animal, made from its body plan: a smooth trunk, neck, skull, legs and
// tail lofted through cross-sections, blended across every joint between the two parts that meet
// there, with the kind's own marks (antlers, tusks and a bristled ridge, a ruff, a mane, long ears,
// feathered wings) and eyes that catch a light.
#include <span>
#include <string_view>
#include <vector>

#include "content/animals/animal_models.h"
#include "content/animals/skin_builder.h"
#include "platform/render/mesh.h"

namespace rl::content {

// The parts a kind's skin names, by their paths below the model, in the order of the skin's bones.
std::span<const std::string_view> BonePaths(AnimalKind kind);

// Where the skull and muzzle reach along the head's forward axis, in the head's space: the head zone
// covers what is drawn.
struct SkullReach {
    float back, front;
};
SkullReach SkullOf(AnimalKind kind);

// How finely a skin is made: near for the scope and the open sight, far for animals a few dozen
// pixels tall, distant for those a few pixels across (the outline and the eyes).
enum class SkinDetail { Near, Far, Distant };

struct AnimalSkin {
    Mesh mesh;
    std::vector<SkinPiece> pieces;  // "trunk", "neck", "skull", "ears", "legs", ...
};

// The skin of `kind` in its rest pose: `rest[i]` takes part i's own space (BonePaths order) into the
// model's.
AnimalSkin BuildAnimalSkin(AnimalKind kind, std::span<const Mat4> rest, SkinDetail detail);

}  // namespace rl::content
