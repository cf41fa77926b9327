#pragma once
// A hunter that plays (`--autoplay`): in a map scene it presses start, drags the look pad to bring
// the nearest living animal of the mission's kind under the crosshair, zooms on far targets, leads
// a moving one and touches the fire picture until the hunt ends. It reads the scene to choose and
// track its target, but it acts only through the touches a player makes, so it tests the paths a
// player uses. A retry or a new level starts it over; the menus are left to a script or a player.
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace rl {

class Runtime;
class Input;
class Collider;
class FPSController;
class FPSInputController;

class Autoplay {
public:
    explicit Autoplay(Runtime& rt);
    // Feeds this frame's touches into `input`; call before the frame steps.
    void BeforeFrame(Runtime& rt, Input& input);

    // The animal in the sights now, null when there is none.
    GameObject* target() const { return target_.get(); }
    // The kind of animal the mission asks for ("Stag", "Wolf", ...), from the level's selection
    // flags; empty when no flag of the map scene is set.
    static std::string MissionKind(std::string_view scene);

private:
    void Reset(Input& input);
    bool PressStart(Runtime& rt, Input& input);
    bool ChooseTarget(Runtime& rt, Vec3 eye);
    // True while a shot bird that counts on landing is still falling (for a while at most).
    bool AwaitLanding(Runtime& rt, Vec3 eye);
    void Track(Runtime& rt);
    // Moves the look finger so the view closes on the error (degrees right and up) and follows the
    // aim point's drift (degrees per frame); the finger lifts when it would leave the look pad.
    void Drag(Input& input, const FPSController& look, Vec2 error, Vec2 rate, float dt);
    void ReleaseLook(Input& input);
    void Tap(Input& input, Vec2 windowPx);
    bool OnButton(Input& input, Vec2 windowPx) const;

    int sceneLoads_ = -1;
    double clock_ = 0;  // unscaled seconds in this scene
    double nextStartTap_ = 0;
    double nextZoomTap_ = 0;
    double nextFireTap_ = 0;
    bool tapDown_ = false;  // a tap's finger goes up in the next frame
    Ref<FPSInputController> controls_;

    // The look finger, and where the look pad's smoothed point is now (it follows the finger
    // halfway each frame, so a finger resting `finger_ - pad_` away still turns the view by twice
    // that distance over the frames to come).
    bool lookDown_ = false;
    Vec2 finger_{0}, pad_{0};

    std::string kind_;
    Ref<GameObject> target_;
    Ref<GameObject> falling_;  // the shot bird whose landing is awaited
    double fallingSince_ = 0;
    Ref<Collider> zone_;
    Vec3 targetPoint_{0};     // where the aim goes: the body and the zone's mean offset over it
    Vec3 targetVelocity_{0};  // of the body
    Vec3 bodyPoint_{0}, zoneOffset_{0};
    bool haveVelocity_ = false;
    Vec2 lastWant_{0}, wantRate_{0};
    bool haveWant_ = false;
    int steadyFrames_ = 0;  // frames in a row with the crosshair on the target
    bool warnedNoRifle_ = false;
};

}  // namespace rl
