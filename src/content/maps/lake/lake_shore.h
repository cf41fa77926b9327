#pragma once
// The lake's shore: where the water lies, the hunter's hide on the south bank, the jetty beside it
// and the reeds round the shallows.
#include "platform/core/math.h"

namespace rl {
class Runtime;
struct HeightField;
}  // namespace rl

namespace rl::content::lake {

inline constexpr Vec2 kCentre{0, 85};
inline constexpr float kRadius = 78;
inline constexpr float kSurface = 1.0f;
// The hide on the bank, looking north over the water.
inline constexpr Vec2 kStand{0, -8};
inline constexpr float kStandYaw = 0;

// The hide, the jetty and the reeds; the shore's scenery on any look.
void BuildShore(Runtime& rt, const HeightField& ground);

}  // namespace rl::content::lake
