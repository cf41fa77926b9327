#pragma once
// The rifle the hunter carries: the stored "Gun", made sound. A store can hold any number there (an
// older build, a hand edit, a damaged row); the hunt must still start armed.
#include "state/rifle_table.h"

namespace rl {

// Rifle 1 always; another once its "GunN" key says it was bought.
bool OwnsRifle(int rifle);

// The stored "Gun" when it names a rifle the player owns; otherwise rifle 1, which is stored in its
// place so every reader of "Gun" after this agrees.
int EquippedRifle();

}  // namespace rl
