#pragma once
// A recorded shot: one step per fixed step from the trigger until the struck animal lies still,
// with the bullet, the two views (the action camera's and the player's) and the target's pose as
// the animation system held it. The replay plays it back; nothing in it points into the scene but
// the target, found again by reference.
#include <string>
#include <vector>

#include "platform/core/animation.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/mesh.h"
#include "platform/render/render.h"

namespace rl {

struct LocalPose {
    Vec3 position{0};
    Quat rotation = math::Identity();
    bool operator==(const LocalPose&) const = default;
};

struct ViewPose {
    Vec3 position{0};
    Quat rotation = math::Identity();
    float fieldOfView = 60;
    bool operator==(const ViewPose&) const = default;
};

struct ReplayStep {
    float seconds = 0;  // real seconds this step lasted (slow motion keeps the step rate)
    bool bulletShown = false;
    LocalPose bullet;
    bool actionView = false;  // the action camera had the screen
    ViewPose actionCamera, playerView;
    // The target: the local poses from its tree's root down to the animated model, the clips posing
    // the model, and, from the strike on, every part of the tree (root first, depth first).
    std::vector<LocalPose> chain;
    std::vector<ClipPose> clips;
    std::vector<LocalPose> parts;
};

// One renderer of the bullet, placed relative to the bullet.
struct BulletLook {
    MeshPtr mesh;
    Material material;
    LocalPose pose;
    Vec3 scale{1};
};

struct ShotRecording {
    std::vector<ReplayStep> steps;
    std::vector<BulletLook> bullet;
    Ref<GameObject> model;  // the target's animated model (or, without one, its tree's root)
    std::string animal;     // the kill's animal ("Stag")
    size_t strikeStep = 0;  // the first step after the bullet struck the target
    size_t killStep = 0;    // the first step after the kill
    size_t kill = 0;        // the kill's place in ShotLogState::kills
    // Parts to use on the steps before the strike: the first pose recorded whole.
    const std::vector<LocalPose>& BaseParts() const;
    // The view a replay shows at a step: the player's until the action camera takes the screen, the
    // action camera's while it has it, and once it lets go its last view, so the animal's end stays
    // in close view rather than far down the player's line.
    const ViewPose& ViewAt(size_t step) const;
    float Seconds() const;
};

}  // namespace rl
