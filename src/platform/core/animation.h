#pragma once
// Keyframed animation of a model's parts: clips of rotation/position keys per part, played, blended
// and cross-faded by an Animation component and sampled each frame by the AnimationSystem.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/service.h"

namespace rl {

enum class WrapMode {
    Loop,          // starts over at the end
    Once,          // stops at the end, holding the last pose
    ClampForever,  // holds the last pose and keeps playing until stopped
};

enum class PlayMode { StopSameLayer, StopAll };

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
};

// One part's keys. The path is relative to the animated object ("Body/Neck/Head"); "" is the object itself.
struct AnimationTrack {
    std::string path;
    std::vector<Keyframe<Quat>> rotation;  // local rotation, slerped
    std::vector<Keyframe<Vec3>> position;  // local position, lerped

    Quat SampleRotation(float t) const;
    Vec3 SamplePosition(float t) const;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Loop);

    std::string name;
    float length;
    WrapMode wrapMode;
    std::vector<AnimationTrack> tracks;

    // The track of a part, added when missing.
    AnimationTrack& Track(std::string_view path);
    // Keys may be added in any order; they are kept sorted by time.
    AnimationClip& AddRotationKey(std::string_view path, float time, const Quat& localRotation);
    AnimationClip& AddPositionKey(std::string_view path, float time, Vec3 localPosition);
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

// A clip's playing state on one Animation component.
class AnimationState {
public:
    explicit AnimationState(AnimationClipPtr clip) : wrapMode(clip->wrapMode), clip_(std::move(clip)) {}

    const std::string& name() const { return clip_->name; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length; }
    bool playing() const { return playing_; }

    // Fraction of the clip's length played; grows past 1 for looping clips.
    float normalizedTime() const { return clip_->length > 0 ? time / clip_->length : 0.f; }
    void SetNormalizedTime(float n) { time = n * clip_->length; }

    float speed = 1;
    float time = 0;    // seconds into the clip at `speed`
    float weight = 0;  // share of the pose when several clips play at once
    WrapMode wrapMode;

private:
    friend class Animation;
    AnimationClipPtr clip_;
    bool playing_ = false;
    float fadeTarget_ = 1;
    float fadeRate_ = 0;         // weight per second; 0 = not fading
    std::vector<int> bindings_;  // per track: index into the component's part cache
};

// One clip's share of a pose at a moment: what Sample reads of its state.
struct ClipPose {
    int state = 0;  // index into Animation::states()
    float time = 0;
    float weight = 0;
    float speed = 1;
};

class Animation : public Component {
public:
    Animation() = default;
    Animation(const Animation& other);  // copies the clips; the copy finds its own parts

    // The clip played on start when playAutomatically is set (the first clip added, unless chosen).
    AnimationClipPtr clip;
    bool playAutomatically = true;

    void AddClip(AnimationClipPtr clip);
    void RemoveClip(std::string_view name);
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    // The clip of that name; null when there is none.
    AnimationClipPtr GetClip(std::string_view name) const;
    int clipCount() const { return static_cast<int>(states_.size()); }

    // Plays the default clip.
    bool Play(PlayMode mode = PlayMode::StopSameLayer);
    // A clip already playing keeps its time; any other starts at once from its beginning, alone.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    // Blends from whatever plays now to `name` over fadeSeconds of game time, ending on it alone.
    bool CrossFade(std::string_view name, float fadeSeconds = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    void Stop();                       // stops every clip and rewinds it
    void Stop(std::string_view name);  // stops one clip and rewinds it
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // The state of a clip; for an unknown name, a warning and a detached scratch state.
    AnimationState& State(std::string_view name);
    const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }

    // The playing clips at this moment, in the order of states().
    std::vector<ClipPose> Poses() const;
    // Puts a moment back: exactly these clips play, at these times and weights (the others stand
    // stopped), and the parts are posed from them. Poses naming no clip of this component are skipped.
    void ApplyPoses(std::span<const ClipPose> poses);
    // Every clip's whole playing state (fades included), for RestoreStates to put back unchanged.
    std::vector<AnimationState> SaveStates() const;
    // Ignored unless `saved` came from this component's clips as they are now.
    void RestoreStates(const std::vector<AnimationState>& saved);

    // Moves the playing clips on by dt game seconds and poses the parts (the AnimationSystem calls it).
    void Advance(float dt);
    void Sample();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    struct Part {
        std::string path;
        Ref<GameObject> object;
        bool resolved = false;
        // blend accumulators, reused every sample
        Quat rotation;
        Vec3 position{0};
        float rotationWeight = 0;
        float positionWeight = 0;
    };
    AnimationState* Find(std::string_view name) const;
    void Bind(AnimationState& s);
    Transform* Resolve(Part& part);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<Part> parts_;
    std::unique_ptr<AnimationState> scratch_;
};

// Samples every enabled Animation each frame, on screen or not, in scaled game time.
class AnimationSystem : public Service {
public:
    void Add(Animation& a);
    void Remove(Animation& a);
    void Animate(float dt) override;
    int count() const { return static_cast<int>(animations_.size()); }

private:
    std::vector<Animation*> animations_;
};

}  // namespace rl
