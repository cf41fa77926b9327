#pragma once
// The clips the animals play, keyed on their parts by path ("Body/Neck/Head"). Every clip keys
// every part, so a clip never inherits a leg left mid-stride by the one before it.
#include "content/animals/animal_models.h"

namespace rl {
class Animation;
}  // namespace rl

namespace rl::content {

// Adds the kind's clips to `anim`; the first ("idle" or "fly") plays on start.
void AddAnimalClips(Animation& anim, AnimalKind kind);

}  // namespace rl::content
