#pragma once
// Records the last shot for the replay: from the trigger, one step per fixed step, the bullet, the
// action camera's view and the player's, and the animals the bullet may meet (their model's place
// and clips); from the strike on, every part of the struck animal. It stops once the animal killed
// lies still (or at a cap) and keeps only the latest kill's recording. It only reads the scene.
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "shooting/shot_recording.h"

namespace rl {

class Animation;
class Camera;

class ShotRecorder : public Component {
public:
    // Bounds on what one recording holds: 12 s of steps at 50 a second, and per step at most this
    // many animals followed before the strike, clips per model and parts of the target.
    static constexpr size_t kMaxSteps = 600;
    static constexpr size_t kMaxCandidates = 32;
    static constexpr size_t kMaxClips = 4;
    static constexpr size_t kMaxParts = 96;
    static constexpr int kStillSteps = 15;         // unchanged this long after the kill: lying still
    static constexpr int kAfterStrikeSteps = 300;  // the kill and the fall get at most this long
    static constexpr int kNoStrikeSteps = 25;      // a bullet gone without a strike: the shot missed

    // The trigger: the rifle's bullet has left. A new recording starts; an unfinished kill's goes on
    // following its animal (the last views held) until it lies still, and is kept then.
    void BulletFired(GameObject& bullet);
    // The bullet struck a hit zone; the first one names the target.
    void Struck(GameObject& zone);

    // The latest kill's recording, complete; null before the first.
    const std::shared_ptr<const ShotRecording>& last() const { return last_; }
    bool recording() const { return current_ != nullptr; }

    void Awake() override;
    void FixedUpdate() override;

private:
    struct Candidate {
        Ref<GameObject> model;
        std::vector<std::vector<LocalPose>> chains;  // per step
        std::vector<std::vector<ClipPose>> clips;
    };
    void Record();
    void Finish();
    void RecordTail();
    void Keep(std::unique_ptr<ShotRecording> rec, int stillSteps);
    static bool Still(const ShotRecording& rec);

    std::unique_ptr<ShotRecording> current_;
    std::unique_ptr<ShotRecording> tail_;  // a kill whose animal still falls
    int tailStill_ = 0;
    std::shared_ptr<const ShotRecording> last_;
    std::vector<Candidate> candidates_;
    Ref<GameObject> bullet_;
    Ref<Camera> playerView_;
    bool struck_ = false, killed_ = false;
    size_t killsAtStrike_ = 0;
    int stepsAfterStrike_ = 0, stepsWithoutBullet_ = 0, stillSteps_ = 0;
};

// The local poses from the root of `model`'s tree down to `model`.
std::vector<Transform*> ChainOf(GameObject& model);
// Every transform of the tree `root` heads, root first, depth first, at most `limit`.
std::vector<Transform*> PartsOf(Transform& root, size_t limit);
LocalPose LocalPoseOf(const Transform& t);

}  // namespace rl
