#include "shooting/shooting_dump.h"

#include "platform/runtime.h"
#include "platform/state_dump.h"
#include "shooting/as_action_camera.h"
#include "shooting/as_bullet.h"
#include "shooting/fps_controller.h"
#include "shooting/fps_input_controller.h"
#include "shooting/gun.h"
#include "shooting/gun_handdle.h"

namespace rl {

namespace {
std::string Field(const char* name, const std::string& value) {
    return JsonString(name) + ": " + value;
}
}  // namespace

std::string ShootingDumpJson(Runtime& rt) {
    std::string out = "{" + Field("firestatus", JsonBool(FPSInputController::firestatus)) + ", " +
                      Field("firecount", JsonNumber(FPSInputController::firecount)) + ", " +
                      Field("movingTime", JsonNumber(FPSInputController::movingTime));
    std::string gun = "null";
    if (auto* holder = rt.FindObjectOfType<GunHanddle>(); holder && holder->CurrentGun) {
        const Gun& g = *holder->CurrentGun;
        gun = "{" + Field("name", JsonString(g.name())) + ", " + Field("gunState", JsonNumber(g.gunState)) +
              ", " + Field("AmmoIn", JsonNumber(g.AmmoIn)) + ", " + Field("Clip", JsonNumber(g.Clip)) + ", " +
              Field("AmmoPack", JsonNumber(g.AmmoPack)) + ", " + Field("Zooming", JsonBool(g.Zooming)) +
              ", " + Field("IndexZoom", JsonNumber(g.IndexZoom)) + "}";
    }
    out += ", " + Field("gun", gun);
    std::string look = "null";
    if (auto* l = rt.FindObjectOfType<FPSController>()) {
        look = "{" + Field("rotationX", JsonNumber(l->rotationX)) + ", " +
               Field("rotationY", JsonNumber(l->rotationY)) + ", " + Field("stunY", JsonNumber(l->stunY)) +
               ", " + Field("fieldOfView", l->FPSCamera ? JsonNumber(l->FPSCamera->fieldOfView) : "null") +
               "}";
    }
    out += ", " + Field("look", look);
    out += ", " + Field("bullets", JsonNumber(static_cast<double>(rt.FindObjectsOfType<AS_Bullet>().size())));
    std::string action = "null";
    if (auto* cam = rt.FindObjectOfType<AS_ActionCamera>()) {
        action = "{" + Field("InAction", JsonBool(cam->InAction)) + ", " +
                 Field("Detected", JsonBool(cam->Detected)) + ", " +
                 Field("HitTarget", JsonBool(cam->HitTarget)) + ", " +
                 Field("timeScaleTarget", JsonNumber(cam->timeScaleTarget)) + "}";
    }
    out += ", " + Field("actionCamera", action);
    return out + ", " + Field("timeScale", JsonNumber(rt.time().timeScale)) + "}";
}

void RegisterShootingDump() {
    RegisterDumpSection("shooting", ShootingDumpJson);
}

}  // namespace rl
