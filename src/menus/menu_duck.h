#pragma once
// A decoration of the main menu: a duck that circles three points over the lake, level at its own
// height. It takes no part in any hunt.
#include "platform/core/object.h"

namespace rl {

class MenuDuck : public Component {
public:
    Ref<GameObject> Myself;
    float Speed = 3;
    Vec3 targetPosition{0};
    Ref<GameObject> point1, point2, point3;  // scene-assigned
    int path = 0;

    void Start() override;
    void Update() override;

private:
    Ref<GameObject> target_;
};

// The main menu's camera: circles a point slowly, looking at it from a fixed height.
class MenuCameraOrbit : public Component {
public:
    Vec3 centre{0};
    float radius = 30;
    float height = 6;
    float degreesPerSecond = 4;
    float angle = 0;  // degrees around the centre
    Vec3 lookOffset{0, 2, 0};

    void Start() override { Place(); }
    void Update() override;

private:
    void Place();
};

}  // namespace rl
