#include "shooting/rangefinder.h"

#include <cmath>
#include <cstdio>

#include "platform/physics.h"
#include "platform/render.h"
#include "shooting/as_bullet.h"
#include "shooting/fps_controller.h"
#include "shooting/fps_input_controller.h"
#include "shooting/gun.h"
#include "shooting/gun_handdle.h"
#include "state/mission_state.h"
#include "state/virtual_canvas.h"

namespace rl {

namespace {
Camera* ViewOf(const Gun& gun) {
    return gun.FPSmotor ? gun.FPSmotor->FPSCamera.get() : nullptr;
}
}  // namespace

std::string Rangefinder::RangeText(float metres) {
    if (!(metres >= 0)) return "- - - m";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f m", static_cast<double>(metres));
    return buf;
}

std::string Rangefinder::ZoomText(float magnification) {
    const double tenths = std::round(static_cast<double>(magnification) * 10);
    char buf[32];
    if (static_cast<long long>(tenths) % 10 == 0)
        std::snprintf(buf, sizeof buf, "%.0fx", tenths / 10);
    else
        std::snprintf(buf, sizeof buf, "%.1fx", tenths / 10);
    return buf;
}

void Rangefinder::Update() {
    const GunHanddle* holder = GetComponent<GunHanddle>();
    const Gun* gun = holder ? holder->CurrentGun.get() : nullptr;
    Camera* view = gun ? ViewOf(*gun) : nullptr;
    // Only over the running hunt: not under the pause or a result screen.
    const bool running = !GUI_ControllerState::gameover && FPSInputController::HuntRunning();
    measuring = running && gun && gun->Zooming && view && view->isActiveAndEnabled();
    range = -1;
    if (!measuring) return;
    magnification = gun->Magnification();
    const Transform& eye = view->transform();
    for (const RaycastHit& hit :
         Physics::RaycastAll(eye.position(), eye.forward(), MaxRange, AS_Bullet::kLayerMask)) {
        // What the bullet flies through is not what it strikes.
        if (!hit.collider || !hit.gameObject) continue;
        if (hit.gameObject->CompareTag("Player") || hit.gameObject->CompareTag("Bullet")) continue;
        range = hit.distance;
        break;
    }
}

void Rangefinder::OnGUI() {
    if (!measuring) return;
    VirtualCanvas canvas(originalWidth, originalHeight);
    Gui::Label(kReadout, RangeText(range), rangestyle);
    GuiStyle zoom = rangestyle;
    zoom.alignment = TextAnchor::MiddleRight;
    Gui::Label(kZoomReadout, ZoomText(magnification), zoom);
}

}  // namespace rl
