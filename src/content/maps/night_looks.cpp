/*
 * Builds a night look in which the sky's moon and the light it casts share one direction.
 */
#include "content/maps/night_looks.h"

namespace rl::content {

LookDef MoonlitNight(const MoonlitNightDef& def) {
    LookDef look;
    look.sky = SkyMaterial::Night();
    // Set before the moon's light below, which negates this unit vector.
    look.sky.sunDirection = math::Normalized(def.towardMoon);
    look.sky.SetColor("_SkyColor", Color::Rgb(6, 10, 24));
    look.sky.SetColor("_HorizonColor", Color::Rgb(30, 40, 64));
    look.sky.SetColor("_SunColor", Color::Rgb(236, 236, 220));
    look.sky.SetFloat("_SunSize", 2.2f);
    look.sky.SetFloat("_Stars", 1);
    // Linear haze is half strength midway: with fogEnd 520, at 290. fogEnd must stay above 60.
    look.fog = {
        .on = true, .mode = FogMode::Linear, .color = Color::Rgb(18, 24, 40), .start = 60, .end = def.fogEnd};
    look.ambient = kNightAmbient;
    look.mainLight = false;
    // The moon's light shines from where the moon stands in the sky.
    look.moon = {.direction = -look.sky.sunDirection, .color = Color::Rgb(150, 170, 215), .intensity = 1.8f};
    return look;
}

}  // namespace rl::content
