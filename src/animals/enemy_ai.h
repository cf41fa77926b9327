#pragma once
// A watcher: its flag says whether the hunter (the first object tagged "Player") is within sight.
#include "platform/core/object.h"

namespace rl {

class EnemyAI : public Component {
public:
    float seeDistance = 50;
    bool isChasing = false;

    void Update() override;
};

}  // namespace rl
