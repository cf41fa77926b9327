#pragma once
// The look of a moonlit night on the land maps: the night sky with its stars and a low moon, a blue
// moonlight that picks out the animals against the grass, and a dark blue haze that lets far woods
// stand as silhouettes. The ambient light is the night levels' own.
#include "levels/map_look.h"

namespace rl::content {

struct MoonlitNightDef {
    Vec3 towardMoon{-0.3f, 0.36f, 0.88f};  // from the ground up to the moon
    float fogEnd = 520;                    // where the haze swallows the land
};

LookDef MoonlitNight(const MoonlitNightDef& def);

// The goggles' gain on a moonlit night: enough to lift moonlit grass to a mid green and animals above it.
inline constexpr float kNightVisionGain = 2.8f;

}  // namespace rl::content
