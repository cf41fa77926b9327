#pragma once
// A body that falls limp: one simulated solid per bone of a model's skeleton, joined at the bones'
// pivots by joints that bend only as far as the animal's do. It lies idle (no bodies, no cost) until
// Fall, which takes the skeleton's pose of that moment, and it writes the bones back after every
// physics step until the whole body has settled; then it lets its solids go and the pose stays.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace rl {

class PhysicsWorld;

// A hull wraps points of the bone's own (a head with its antlers): what sticks out rests on the ground
// instead of sinking into it.
enum class RagdollShape { Box, Capsule, Hull };

// How a bone turns about its parent: a cone round the joint's X axis with a twist about it, or a
// hinge about the joint's Z axis.
enum class RagdollJoint { Cone, Hinge };

struct RagdollBone {
    std::string path;  // below the ragdoll's object, "Body/Neck"
    int parent = -1;   // an earlier bone; the first bone (-1) is the trunk the others hang from
    RagdollShape shape = RagdollShape::Capsule;
    Vec3 center{0};  // of the solid, in the bone's space
    Vec3 halfSize{
        0};  // box: half sizes; capsule: `halfSize[axis]` from end to end, the largest other is the radius
    int axis = 1;              // a capsule's long axis in the bone's space
    std::vector<Vec3> hull{};  // a hull's points in the bone's space; `halfSize` still sizes its core
    float mass = 1;
    // The joint at the bone's pivot, its axes in the bone's space, and its limits in radians:
    // cone: swing about the joint's Y and Z, twist about X; hinge: lowest and highest angle.
    RagdollJoint joint = RagdollJoint::Cone;
    Quat jointAxes = math::Identity();
    float swingY = 0.5f, swingZ = 0.5f, twist = 0.3f;
    float low = -0.5f, high = 0.5f;
};

class Ragdoll final : public Component {
public:
    Ragdoll();
    Ragdoll(const Ragdoll& other);
    ~Ragdoll() override;

    // The skeleton, parents first. The joints' rest is the pose the bones stand in when the list is
    // given (SetBones reads it), so build it on the model in its rest pose.
    void SetBones(std::vector<RagdollBone> bones);
    const std::vector<RagdollBone>& bones() const { return bones_; }

    float friction = 0.8f;
    // Turn about the trunk's length given at the fall (rad/s), the top going the way the blow went
    // across it: a standing body struck end on goes down onto its side rather than settling on its legs.
    float roll = 0;
    // The height of still water under the body, if any: what sinks below it is held up and slowed.
    std::optional<float> water;

    // The blow that makes it fall: an impulse (N s) through `at` on the solid nearest that point.
    // Kept until Fall; a later blow replaces it, and one struck long before the fall is forgotten.
    void Strike(Vec3 at, Vec3 impulse);
    // From now on physics moves the bones, starting from the pose they have, moving as the trunk
    // has moved since the last physics step. The object's other components should stop posing them.
    void Fall();

    bool fallen() const { return fallen_; }
    // Lying still: the solids are gone and the pose stays as it is.
    bool settled() const { return settled_; }
    // Total mass of the solids.
    float mass() const;

    void FixedUpdate() override;
    void OnDisable() override;

    // ---- for PhysicsWorld ----
    void BeforeStep(float dt, Vec3 gravity);
    // Writes the pose; true once the body has settled (the world then lets it go).
    bool AfterStep(float dt);
    void Release();

    struct Solids;

private:
    void Build(PhysicsWorld& world);
    void Sweep(size_t solid, float dt, Vec3 gravity);
    bool Down();

    std::vector<RagdollBone> bones_;
    std::vector<Vec3> restPosition_;  // each bone's local pose when the list was given
    std::vector<Quat> restRotation_;
    Vec3 rootOffset_{0};  // the trunk bone in the object's space at the fall
    Ref<GameObject> trunk_;
    Vec3 trunkWas_{0};  // the trunk at the last physics step before the fall
    double trunkWasAt_ = -1;
    double struckAt_ = -1;  // game seconds
    Vec3 strikeAt_{0}, strikeImpulse_{0};
    bool fallen_ = false, settled_ = false;
    int stillSteps_ = 0, steps_ = 0;
    int downSteps_ = -1;  // physics steps since the body came down
    std::unique_ptr<Solids> solids_;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace rl
