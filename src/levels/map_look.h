#pragma once
// How a map looks by day or by night: sky, fog, the sun (the scene's main light) and the light of the
// sky around it. A map describes both looks once; the map builder starts the scene in one, and a
// level's setup script switches to the look its level asks for.
#include "platform/core/math.h"
#include "platform/render/render.h"

namespace rl {

class GameObject;
class Runtime;

struct FogDef {
    bool on = false;
    FogMode mode = FogMode::Linear;
    Color color{0.6f, 0.68f, 0.75f, 1};
    float start = 0, end = 300;  // linear fog
    float density = 0.01f;       // exponential fog
};

struct SunDef {
    Vec3 direction{0, -1, 0};  // the way the light shines
    Color color{1, 0.96f, 0.88f, 1};
    float intensity = 1;
};

struct LookDef {
    SkyMaterial sky = SkyMaterial::Day();
    FogDef fog{};
    SunDef sun{};
    Color ambient{0.35f, 0.37f, 0.42f, 1};
    bool mainLight = true;  // false: the sun's object is switched off
    // A night's moonlight: it lights the land while the main light is off (intensity 0: none).
    SunDef moon{.direction = {0, -1, 0}, .color = {1, 1, 1, 1}, .intensity = 0};
};

// The ambient light every night level is given.
inline constexpr Color kNightAmbient{0.074f, 0.073f, 0.073f, 1};

// A night look over a day one: the night sky, the night ambient and no sun; fog as by day.
LookDef NightOver(const LookDef& day);

// Sky, fog and ambient into the scene's render settings; the main light on or off and, while on, its
// direction, colour and strength.
void ApplyLook(Runtime& rt, const LookDef& look, GameObject* mainlight);
// What a land setup script changes at night: the sky, the ambient and the main light, nothing else.
void ApplyNightSky(Runtime& rt, const LookDef& night, GameObject* mainlight);

}  // namespace rl
