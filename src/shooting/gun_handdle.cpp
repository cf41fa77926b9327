#include "shooting/gun_handdle.h"

#include "platform/store/prefs.h"
#include "shooting/fps_controller.h"
#include "shooting/gun.h"
#include "state/equipped_rifle.h"

namespace rl {

void GunHanddle::OnEnable() {
    if (selected_) return;
    selected_ = true;
    // A store that never chose a rifle (the main menu's drawn PLAY skips the categories and the
    // shop, which would have stored one), or holds one that does not exist or was never bought, gets
    // rifle 1, so every hunt can fire.
    const int k = EquippedRifle();
    // Values outside the holder's eight slots select nothing and leave the rifles as placed.
    if (k < 1 || k > 8 || k > static_cast<int>(Guns.size())) return;
    for (auto& g : Guns)
        if (g) g->SetActive(false);
    GunIndex = k - 1;
    CurrentGun = Guns[static_cast<size_t>(GunIndex)];
    if (CurrentGun) CurrentGun->SetActive(true);
}

void GunHanddle::Shoot() {
    if (CurrentGun) CurrentGun->Shoot();
}

void GunHanddle::Zoom() {
    if (CurrentGun) CurrentGun->Zoom();
}

void GunHanddle::ZoomAdjust(int delta) {
    if (CurrentGun) CurrentGun->ZoomDelta(delta);
}

void GunHanddle::Reload() {
    if (CurrentGun) CurrentGun->Reload();
}

void GunHanddle::SwitchGun(int index) {
    for (auto& g : Guns)
        if (g) g->SetActive(false);
    if (index < 0 || index >= static_cast<int>(Guns.size())) return;
    GunIndex = index;
    CurrentGun = Guns[static_cast<size_t>(index)];
    if (CurrentGun) CurrentGun->SetActive(true);
}

void GunHanddle::SwitchGun() {
    const int next = GunIndex + 1;
    SwitchGun(next >= static_cast<int>(Guns.size()) ? 0 : next);
}

void GunHanddle::HoldBreath(int noiseMult) {
    if (CurrentGun && CurrentGun->FPSmotor)
        CurrentGun->FPSmotor->breathHolderValtarget = static_cast<float>(noiseMult);
}

bool GunHanddle::OnMessage(std::string_view method) {
    if (method == "Shoot")
        Shoot();
    else if (method == "Zoom")
        Zoom();
    else if (method == "Reload")
        Reload();
    else if (method == "SwitchGun")
        SwitchGun();
    else
        return false;
    return true;
}

}  // namespace rl
