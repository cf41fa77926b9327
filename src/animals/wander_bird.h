#pragma once
// The wander birds: they roam between the tagged targets in their drawn order, level at whatever
// height they fly. A hit bird falls, and it counts only when it reaches the ground (or the water).
#include "animals/bird_fall.h"
#include "animals/bird_member.h"

namespace rl {

class WanderBird : public BirdFall<WanderAnimal> {
public:
    explicit WanderBird(const BirdMember& member) : member_(&member) {}
    const BirdMember& member() const { return *member_; }

    // ---- state ----
    bool counter = true;  // the kill is still to be counted

    std::string_view className() const override { return member_->className; }

    void Start() override;
    void Update() override;

private:
    const BirdMember* member_;
};

class Duck_Controller final : public WanderBird {
public:
    Duck_Controller() : WanderBird(kDuckWander) {}
};

class Eagle_Controller final : public WanderBird {
public:
    Eagle_Controller() : WanderBird(kEagleWander) {}
};

}  // namespace rl
