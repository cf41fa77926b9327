#pragma once
// The kill counter of a map scene. The animals raise its class-level counters when they die.
#include "platform/object.h"

namespace rl {

class DragonCounter : public Component {
public:
    static inline int totalanimals = 0;   // kill target, written by the level screen
    static inline int killedanimals = 0;  // kills without a head or body bonus
    static inline int headshoots = 0;     // head-shot kills
    static inline int bodyshoots = 0;     // body-shot kills
};

}  // namespace rl
