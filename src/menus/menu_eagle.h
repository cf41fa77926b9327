#pragma once
// An eagle of the menu scenery with its speed, turning rate and three points; it takes the first
// leg of its route on start and keeps still after that, where the scene put it.
#include "platform/core/object.h"

namespace rl {

class MenuEagle : public Component {
public:
    float speed = 6;
    float rotationSpeed = 3;
    Ref<GameObject> point1, point2, point3;  // scene-assigned
    int path = 0;                            // route index

    void Start() override { path = 1; }
};

}  // namespace rl
