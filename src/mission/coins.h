#pragma once
// The cash holder of a map scene: an in-memory copy of the stored cash for the HUD's payout.
#include "platform/object.h"

namespace rl {

class Coins : public Component {
public:
    static inline int earning = 0;
};

}  // namespace rl
