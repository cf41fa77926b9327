#pragma once
// The game's animals, built from simple solids: a hierarchy of parts (body, neck, head, legs, tail,
// wings) that the clips swing, with the hit zones a bullet meets. Every model stands on y = 0 and
// faces +Z, so ground snapping puts its feet on the terrain.
#include <array>
#include <span>
#include <string_view>

#include "platform/core/object.h"

namespace rl {
class Runtime;
}  // namespace rl

namespace rl::content {

enum class AnimalKind { Stag, Rabbit, Wolf, Boar, Bear, Lion, Eagle, Duck };

inline constexpr std::array<std::string_view, 8> kAnimalKindNames = {"stag", "rabbit", "wolf",  "boar",
                                                                     "bear", "lion",   "eagle", "duck"};

// The kind of a lower-case name from kAnimalKindNames; false for any other name.
bool AnimalKindFromName(std::string_view name, AnimalKind& kind);
inline std::string_view NameOf(AnimalKind k) {
    return kAnimalKindNames[static_cast<size_t>(k)];
}
inline bool IsBird(AnimalKind k) {
    return k == AnimalKind::Eagle || k == AnimalKind::Duck;
}

// A whole animal named `name`: its parts with their meshes, an Animation with every clip the kind
// plays, an AudioSource for its calls, a body zone (`Hit_Body`) round the drawn trunk, boxes round the
// drawn neck, a bird's wings and (but on the stag) the head that score as the body (`Hit_BodyPart`),
// and on the stag a head zone (`Hit_Head`). The zones' objects carry `name`, so a hit names the animal.
GameObject& BuildAnimalModel(Runtime& rt, AnimalKind kind, std::string_view name);

// Height of the top of the animal's back above its feet, in world units (where a hunter aims).
float AimHeight(AnimalKind kind);

// The clip names a kind's Animation holds.
std::span<const std::string_view> ClipNames(AnimalKind kind);

}  // namespace rl::content
