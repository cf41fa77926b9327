#pragma once
// The hunter's health, one class-level value so any predator can wear it down.
#include "platform/object.h"

namespace rl {

class PlayerHealth : public Component {
public:
    static inline float playerhealth = 100.f;  // 0 to 100
};

}  // namespace rl
