/*
 * Builds a night look from a day look and writes looks into the scene. Both writers go through the
 * runtime's RenderSettings and accept a null main light, in which case only those settings change.
 */
#include "levels/map_look.h"

#include "platform/core/object.h"
#include "platform/core/runtime.h"

namespace rl {

LookDef NightOver(const LookDef& day) {
    // Starting from a copy carries the day's fog, sun and moon over unchanged.
    LookDef night = day;
    night.sky = SkyMaterial::Night();
    night.ambient = kNightAmbient;
    night.mainLight = false;
    return night;
}

void ApplyNightSky(Runtime& rt, const LookDef& night, GameObject* mainlight) {
    RenderSettings& rs = rt.Get<RenderSettings>();
    rs.skybox = night.sky;
    rs.ambientLight = night.ambient;
    if (mainlight) mainlight->SetActive(night.mainLight);
}

void ApplyLook(Runtime& rt, const LookDef& look, GameObject* mainlight) {
    RenderSettings& rs = rt.Get<RenderSettings>();
    rs.skybox = look.sky;
    rs.fog = look.fog.on;
    rs.fogMode = look.fog.mode;
    rs.fogColor = look.fog.color;
    rs.fogStartDistance = look.fog.start;
    rs.fogEndDistance = look.fog.end;
    rs.fogDensity = look.fog.density;
    rs.ambientLight = look.ambient;
    if (!mainlight) return;
    mainlight->SetActive(look.mainLight);
    // Direction, colour and strength are written even when the look has just switched the light's
    // object off.
    mainlight->transform().SetRotation(math::LookRotation(math::Normalized(look.sun.direction)));
    if (Light* light = mainlight->GetComponent<Light>()) {
        light->color = look.sun.color;
        light->intensity = look.sun.intensity;
    }
}

}  // namespace rl
