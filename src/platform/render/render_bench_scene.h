#pragma once
// The renderer's test landscape: a 513 x 513 terrain, 2,000 trees in one instanced renderer with
// far copies, 20 small walking figures, sun, sky and fog. The render bench flies through it and
// the frame-budget tests plan its densest views headless.
#include <memory>

#include "platform/core/math.h"
#include "platform/physics/heightfield.h"

namespace rl {

class Runtime;
class Camera;

struct BenchScene {
    std::shared_ptr<HeightField> field;
    Camera* camera = nullptr;
};

BenchScene BuildBenchScene(Runtime& rt);
// The camera's pose at `t` (0..1) along the fixed flight: a lap round the valley with looks
// across it, down into it and through a zoom.
struct BenchPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView;
};
BenchPose BenchPoseAt(const HeightField& field, float t);

}  // namespace rl
