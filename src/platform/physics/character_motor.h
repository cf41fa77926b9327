#pragma once
// Moves a standing character: walks where it is told, jumps, falls and keeps its capsule on the
// ground. The hunter's look rig uses it; with no input the character stands still.
#include "platform/core/object.h"

namespace rl {

class CapsuleCollider;

class CharacterMotor final : public Component {
public:
    Vec3 inputMoveDirection{0};  // world space; its length (up to 1) is the share of full speed
    float speedMultiplier = 1;
    bool inputJump = false;
    bool canControl = true;
    float maxSpeed = 4;       // m/s at full input
    float jumpSpeed = 4.5f;   // m/s upward at take-off
    float stepOffset = 0.4f;  // ground this far below the feet still counts as underfoot

    Vec3 velocity() const { return velocity_; }
    float speed() const { return glm::length(velocity_); }
    bool grounded() const { return grounded_; }

    void Awake() override;
    void FixedUpdate() override;

private:
    Vec3 velocity_{0};
    bool grounded_ = false;
};

}  // namespace rl
