#pragma once
// A hunter that plays (`--autoplay`): in a map scene it presses start, drags the look pad to bring
// the nearest living animal of the mission's kind under the crosshair, zooms, leads a moving
// target and touches the fire picture until the hunt ends. It reads the scene to choose and track
// its target, but acts only through the touches a player makes, so it tests the player's paths.
#include "platform/math.h"

namespace rl {

class Runtime;
class Input;
class GameObject;
class Collider;

class Autoplay {
public:
    explicit Autoplay(Runtime& rt);
    // Feeds this frame's touches into `input`; call before the frame steps.
    void BeforeFrame(Runtime& rt, Input& input);

private:
    struct Target {
        Collider* zone = nullptr;
        Vec3 point{0};
    };
    void Reset(Input& input);
    bool PressStart(Runtime& rt, Input& input);
    Target ChooseTarget(Runtime& rt, Vec3 eye) const;
    void Aim(Input& input, Vec2 degreesPerPixel, float yawError, float pitchError);
    void ReleaseLook(Input& input);
    void Tap(Input& input, int finger, Vec2 windowPx);

    int sceneLoads_ = -1;
    double clock_ = 0;  // unscaled seconds in this scene
    double nextStartTap_ = 0;
    double nextZoomTap_ = 0;
    double nextFireTap_ = 0;
    int fingerToLift_ = -1;  // a tap's finger goes up in the next frame

    // The look pad: where the finger rests, and where the pad's drag origin is now (it follows
    // the finger halfway each frame).
    bool lookDown_ = false;
    Vec2 finger_{0}, origin_{0};

    GameObject* lastTarget_ = nullptr;
    Vec3 lastTargetPoint_{0};
    Vec3 targetVelocity_{0};
    float bulletSpeed_ = 600;  // learnt from the bullets in flight
};

}  // namespace rl
