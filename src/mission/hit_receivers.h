#pragma once
// Hit receivers: a bullet that strikes a hit zone calls its receiver, which leaves a signal for the
// animals to read in their next frame.
#include <string>

#include "platform/object.h"

namespace rl {

class AS_BulletHiter : public Component {};

class Hit_Body : public AS_BulletHiter {
public:
    // Name of the object whose body zone was hit last, over every body zone of the scene.
    static inline std::string name;
};

}  // namespace rl
