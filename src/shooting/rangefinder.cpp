/*
 * Measures along the scope view once a frame and prints the result with the zoom step. Update
 * decides whether measuring is allowed and stores range and magnification; OnGUI only formats and
 * draws those stored values, so it shows nothing until Update has set measuring.
 */
#include "shooting/rangefinder.h"

#include <cmath>
#include <cstdio>

#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/text/text.h"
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
    // Written as a negated test so that NaN, which fails any comparison, also gives the no-range
    // text.
    if (!(metres >= 0)) return std::string(Text(Txt::kNoRange));
    // The cap at 1e9 comes before the rounding because llround has no defined result for infinity
    // or values beyond its integer type.
    return Text(Txt::kMetres, {{"metres", Number(std::llround(std::min(static_cast<double>(metres), 1e9)))}});
}

std::string Rangefinder::ZoomText(float magnification) {
    // Rounding to tenths comes first: 3.46 becomes 35 and reads 3.5, while 5.98 becomes 60 and
    // reads as the whole figure 6.
    const double tenths = std::round(static_cast<double>(magnification) * 10);
    const bool whole = static_cast<long long>(tenths) % 10 == 0;
    return Text(Txt::kZoomTimes,
                {{"zoom", whole ? Number(static_cast<long long>(tenths / 10)) : Decimal(tenths / 10, 1)}});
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
        // The first hit that passes the filters ends the search, so the reading depends on the
        // order in which RaycastAll returns them.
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
