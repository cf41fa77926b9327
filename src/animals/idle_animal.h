#pragma once
// The standing animals: they keep their place, take no notice of shots and die on the name-match
// kill. One implementation; each member is a named class over its row.
#include <array>
#include <string>

#include "animals/animal_core.h"
#include "animals/controller_names.h"
#include "platform/audio/audio.h"

namespace rl {

struct IdleMember {
    const char* className;
    const char* idleClip = nullptr;  // asked for every frame while alive (none: the scene's clip stays)
    bool crossFade = false;          // the idle clip is cross-faded in over 0.1 s
    bool snaps = true;               // its model's feet are kept on the terrain
    bool modelIsSelf = false;        // the model is the controller's own object, set on start
    bool nameOfSelf = false;         // the identity is its own object's name, not the model's
};

inline constexpr IdleMember kBoarIdle{
    .className = controllers::BoarController_Idle,
    .idleClip = "idle1",
    .modelIsSelf = true,
};

// Plays no clip of its own until it dies.
inline constexpr IdleMember kWolfIdle{
    .className = controllers::Wolf_Idle,
};

inline constexpr IdleMember kRabbitIdle{
    .className = controllers::Rabbit_Idle,
    .idleClip = "idle1",
    .crossFade = true,
    .snaps = false,
    .nameOfSelf = true,
};

inline constexpr std::array<const IdleMember*, 3> kIdleMembers = {&kBoarIdle, &kWolfIdle, &kRabbitIdle};

class IdleAnimal : public AnimalBehaviour {
public:
    explicit IdleAnimal(const IdleMember& member) : member_(&member) {}
    const IdleMember& member() const { return *member_; }

    // ---- assigned in the scene ----
    // The model (`Myself` of the standing rabbit): plays the clips, loses its shape at death.
    Ref<GameObject> myTransform;
    AudioClipPtr deathsound;

    // ---- state ----
    std::string transformname;  // the identity, read on start (`objname` of the standing rabbit)

    const std::string& identity() const override { return transformname; }
    GameObject* model() const override { return myTransform.get(); }
    std::string_view className() const override { return member_->className; }

    void Start() override;
    void Update() override;

private:
    const IdleMember* member_;
};

class BoarController_Idle final : public IdleAnimal {
public:
    BoarController_Idle() : IdleAnimal(kBoarIdle) {}
};

class Wolf_Idle final : public IdleAnimal {
public:
    Wolf_Idle() : IdleAnimal(kWolfIdle) {}
};

class Rabbit_Idle final : public IdleAnimal {
public:
    Rabbit_Idle() : IdleAnimal(kRabbitIdle) {}
};

}  // namespace rl
