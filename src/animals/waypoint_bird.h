#pragma once
// The waypoint birds: a closed loop of four points flown in three dimensions, turning gradually,
// climbing and diving, with no pause at a point. A hit counts at once; then the bird falls.
#include <string>

#include "animals/bird_fall.h"
#include "animals/bird_member.h"

namespace rl {

class WaypointBird : public BirdFall<AnimalBehaviour> {
public:
    explicit WaypointBird(const BirdMember& member) : member_(&member) {}
    const BirdMember& member() const { return *member_; }

    // ---- assigned in the scene ----
    float moveSpeed = 3;      // flying speed, units per second
    float rotationSpeed = 3;  // fraction of the turn per second
    Ref<GameObject> starttarget, target2, target3, target4;
    Ref<GameObject> myTransform;  // the model: it flies, names the bird, plays the clips

    // ---- state ----
    float distance = 0;  // to the current point, at the latest flight step
    bool starttar = true;
    float number = 0;  // loop leg, 0 to 4
    std::string transformname;
    bool deadcount = true;  // the kill is still to be counted

    const std::string& identity() const override { return transformname; }
    GameObject* model() const override { return myTransform.get(); }
    std::string_view className() const override { return member_->className; }

    void Start() override;
    void Update() override;

    static constexpr float kPointRadius = 3;  // nearer than this a point is reached

private:
    void Flight(GameObject& model);
    // A flight step toward `point`: true when it was already within the radius.
    bool Reached(GameObject& model, const Ref<GameObject>& point);

    const BirdMember* member_;
};

class Duck_ControllerNew final : public WaypointBird {
public:
    Duck_ControllerNew() : WaypointBird(kDuckWaypoint) {}
};

class Eagle_controllerNew final : public WaypointBird {
public:
    Eagle_controllerNew() : WaypointBird(kEagleWaypoint) {}
};

}  // namespace rl
