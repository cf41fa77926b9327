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
std::string Bool(bool b) {
    return b ? "true" : "false";
}
std::string Num(double v) {
    return JsonNumber(v);
}
}  // namespace

std::string ShootingDumpJson(Runtime& rt) {
    std::string out = "{" + Field("firestatus", Bool(FPSInputController::firestatus)) + ", " +
                      Field("firecount", Num(FPSInputController::firecount)) + ", " +
                      Field("movingTime", Num(FPSInputController::movingTime));
    std::string gun = "null";
    if (auto* holder = rt.FindObjectOfType<GunHanddle>(); holder && holder->CurrentGun) {
        const Gun& g = *holder->CurrentGun;
        gun = "{" + Field("name", JsonString(g.name())) + ", " + Field("gunState", Num(g.gunState)) + ", " +
              Field("AmmoIn", Num(g.AmmoIn)) + ", " + Field("Clip", Num(g.Clip)) + ", " +
              Field("AmmoPack", Num(g.AmmoPack)) + ", " + Field("Zooming", Bool(g.Zooming)) + ", " +
              Field("IndexZoom", Num(g.IndexZoom)) + "}";
    }
    out += ", " + Field("gun", gun);
    std::string look = "null";
    if (auto* l = rt.FindObjectOfType<FPSController>()) {
        look = "{" + Field("rotationX", Num(l->rotationX)) + ", " + Field("rotationY", Num(l->rotationY)) +
               ", " + Field("stunY", Num(l->stunY)) + ", " +
               Field("fieldOfView", l->FPSCamera ? Num(l->FPSCamera->fieldOfView) : "null") + "}";
    }
    out += ", " + Field("look", look);
    out += ", " + Field("bullets", Num(static_cast<double>(rt.FindObjectsOfType<AS_Bullet>().size())));
    std::string action = "null";
    if (auto* cam = rt.FindObjectOfType<AS_ActionCamera>()) {
        action = "{" + Field("InAction", Bool(cam->InAction)) + ", " +
                 Field("Detected", Bool(cam->Detected)) + ", " + Field("HitTarget", Bool(cam->HitTarget)) +
                 ", " + Field("timeScaleTarget", Num(cam->timeScaleTarget)) + "}";
    }
    out += ", " + Field("actionCamera", action);
    return out + ", " + Field("timeScale", Num(rt.time().timeScale)) + "}";
}

void RegisterShootingDump() {
    RegisterDumpSection("shooting", ShootingDumpJson);
}

}  // namespace rl
