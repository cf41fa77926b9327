#pragma once
// The rifle holder on the player object: activates the rifle equipped in the shop when the level
// starts and passes fire, zoom, reload and breath requests to it.
#include <vector>

#include "platform/core/object.h"

namespace rl {

class Gun;

class GunHanddle : public Component {
public:
    std::vector<Ref<Gun>> Guns;  // entry k-1 is shop rifle k
    int GunIndex = 0;
    Ref<Gun> CurrentGun;

    void Shoot();
    void Zoom();
    void ZoomAdjust(int delta);
    void Reload();
    void SwitchGun(int index);
    void SwitchGun();
    void HoldBreath(int noiseMult);

    void OnEnable() override;
    bool OnMessage(std::string_view method) override;

private:
    bool selected_ = false;
};

}  // namespace rl
