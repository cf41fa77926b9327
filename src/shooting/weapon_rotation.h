#pragma once
// A turntable: turns its object about the world's up axis at 100 degrees per second (the rifle on
// its stand in the weapon shop).
#include "platform/core/object.h"

namespace rl {

class Weapon_Rotation : public Component {
public:
    static constexpr float kDegreesPerSecond = 100;
    void Update() override;
};

}  // namespace rl
