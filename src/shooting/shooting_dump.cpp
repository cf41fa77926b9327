/*
 * Gathers the live shooting state into one JSON object for the state dump. Registration hands over
 * the function itself, so the scene is searched when the section is written and not at start. The
 * gun, look and action camera are built first as finished JSON text and then nested in the outer
 * object.
 */
#include "shooting/shooting_dump.h"

#include "platform/core/runtime.h"
#include "platform/core/state_dump.h"
#include "shooting/as_action_camera.h"
#include "shooting/as_bullet.h"
#include "shooting/fps_controller.h"
#include "shooting/fps_input_controller.h"
#include "shooting/gun.h"
#include "shooting/gun_handdle.h"

namespace rl {

std::string ShootingDumpJson(Runtime& rt) {
    // This is the bare JSON null, not a quoted string. It stays when there is no holder or the
    // holder has no current gun, so the key is present either way.
    std::string gun = "null";
    if (auto* holder = rt.FindObjectOfType<GunHanddle>(); holder && holder->CurrentGun) {
        const Gun& g = *holder->CurrentGun;
        gun = JsonObject({{"name", JsonString(g.name())},
                          {"gunState", JsonNumber(g.gunState)},
                          {"AmmoIn", JsonNumber(g.AmmoIn)},
                          {"Clip", JsonNumber(g.Clip)},
                          {"AmmoPack", JsonNumber(g.AmmoPack)},
                          {"Zooming", JsonBool(g.Zooming)},
                          {"IndexZoom", JsonNumber(g.IndexZoom)}});
    }
    std::string look = "null";
    if (auto* l = rt.FindObjectOfType<FPSController>()) {
        // The camera is checked separately, so a look controller without one still reports its
        // angles and gives null for the field of view.
        look = JsonObject({{"rotationX", JsonNumber(l->rotationX)},
                           {"rotationY", JsonNumber(l->rotationY)},
                           {"stunY", JsonNumber(l->stunY)},
                           {"fieldOfView", l->FPSCamera ? JsonNumber(l->FPSCamera->fieldOfView) : "null"}});
    }
    std::string action = "null";
    if (auto* cam = rt.FindObjectOfType<AS_ActionCamera>()) {
        action = JsonObject({{"InAction", JsonBool(cam->InAction)},
                             {"Detected", JsonBool(cam->Detected)},
                             {"HitTarget", JsonBool(cam->HitTarget)},
                             {"timeScaleTarget", JsonNumber(cam->timeScaleTarget)}});
    }
    // The fire and movement values are static members of the input controller, so they are written
    // even when no rig is in the scene.
    return JsonObject({{"firestatus", JsonBool(FPSInputController::firestatus)},
                       {"firecount", JsonNumber(FPSInputController::firecount)},
                       {"movingTime", JsonNumber(FPSInputController::movingTime)},
                       {"gun", gun},
                       {"look", look},
                       {"bullets", JsonNumber(static_cast<double>(rt.FindObjectsOfType<AS_Bullet>().size()))},
                       {"actionCamera", action},
                       {"timeScale", JsonNumber(rt.time().timeScale)}});
}

void RegisterShootingDump() {
    RegisterDumpSection("shooting", ShootingDumpJson);
}

}  // namespace rl
