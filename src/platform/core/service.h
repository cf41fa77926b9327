#pragma once
// An engine service (physics, animation, audio, input...) owned by the runtime and called at fixed
// points of the frame.
namespace rl {

class Service {
public:
    virtual ~Service() = default;
    virtual void BeginFrame() {}             // before any script runs this frame
    virtual void FixedStep(float /*dt*/) {}  // after the scripts' fixed step
    virtual void Animate(float /*dt*/) {}    // after the frame step and routines, before the late step
    virtual void EndFrame() {}               // after the GUI pass and removals
    virtual void SceneUnloading() {}         // the scene's objects are about to be removed
    // Whether BeginFrame and EndFrame also run while the runtime is held (see Runtime::Hold).
    virtual bool servesHeldFrames() const { return false; }
};

}  // namespace rl
