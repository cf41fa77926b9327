/*
 * Builds a shot's recording step by step and publishes it only if it ends in a kill. BulletFired
 * opens current_, FixedUpdate appends to it, Struck picks the target out of the followed
 * candidates, and Finish either passes the recording to Keep or drops it. If another shot comes
 * while a killed animal is still falling, the old recording moves to tail_ and grows beside the
 * new one. Kills are noticed by watching the shared shot log grow after the strike.
 */
#include "shooting/shot_recorder.h"

#include <algorithm>

#include "platform/core/animation.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "platform/render/render.h"
#include "shooting/as_action_camera.h"
#include "state/hit_receiver.h"
#include "state/shot_log.h"

namespace rl {

namespace {

ViewPose ViewOf(const Camera& cam) {
    const Transform& t = cam.transform();
    return {t.position(), t.rotation(), cam.fieldOfView};
}

std::vector<ClipPose> ClipsOf(const GameObject& model) {
    std::vector<ClipPose> clips;
    if (const Animation* a = model.GetComponent<Animation>()) clips = a->Poses();
    if (clips.size() > ShotRecorder::kMaxClips) clips.resize(ShotRecorder::kMaxClips);
    return clips;
}

std::vector<LocalPose> PosesOf(const std::vector<Transform*>& transforms) {
    std::vector<LocalPose> out;
    out.reserve(transforms.size());
    for (const Transform* t : transforms) out.push_back(LocalPoseOf(*t));
    return out;
}

bool IsWithin(const Transform& t, const Transform& top) {
    for (const Transform* p = &t; p; p = p->parent())
        if (p == &top) return true;
    return false;
}

}  // namespace

LocalPose LocalPoseOf(const Transform& t) {
    return {t.localPosition, t.localRotation};
}

// Walks up through the parents and then reverses, so the root comes first and poses can be applied
// from the top down.
std::vector<Transform*> ChainOf(GameObject& model) {
    std::vector<Transform*> chain;
    for (Transform* t = &model.transform(); t; t = t->parent()) chain.push_back(t);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::vector<Transform*> PartsOf(Transform& root, size_t limit) {
    std::vector<Transform*> out, stack{&root};
    while (!stack.empty() && out.size() < limit) {
        Transform* t = stack.back();
        stack.pop_back();
        out.push_back(t);
        // Children go on the stack in reverse so that the first child is popped first. This keeps
        // the order stable from step to step, which lets parts be matched by index.
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) stack.push_back(*it);
    }
    return out;
}

const std::vector<LocalPose>& ShotRecording::BaseParts() const {
    // A reference is returned, so the empty result must outlive the call; hence the static.
    static const std::vector<LocalPose> none;
    for (const ReplayStep& s : steps)
        if (!s.parts.empty()) return s.parts;
    return none;
}

// Searches backwards from the given step for the last one seen through the action camera, so that
// view is held after the camera lets go. Before its first use the player's view is returned. The
// step must be a valid index.
const ViewPose& ShotRecording::ViewAt(size_t step) const {
    for (size_t i = step + 1; i-- > 0;)
        if (steps[i].actionView) return steps[i].actionCamera;
    return steps[step].playerView;
}

float ShotRecording::Seconds() const {
    float total = 0;
    for (const ReplayStep& s : steps) total += s.seconds;
    return total;
}

void ShotRecorder::Awake() {
    current_.reset();
    tail_.reset();
    last_.reset();
    candidates_.clear();
}

void ShotRecorder::BulletFired(GameObject& bullet) {
    if (current_ && killed_ && current_->model) {
        // Only one tail is followed at a time, so an older one is kept as it stands, even if its
        // animal has not come to rest.
        if (tail_) Keep(std::move(tail_), tailStill_);
        tail_ = std::move(current_);
        tailStill_ = stillSteps_;
    }
    // Only a recording without a kill, or whose model is gone, is still here, and Finish discards
    // it.
    if (current_) Finish();
    current_ = std::make_unique<ShotRecording>();
    bullet_ = &bullet;
    struck_ = killed_ = false;
    stepsAfterStrike_ = stepsWithoutBullet_ = stillSteps_ = 0;
    for (const MeshRenderer* r : bullet.GetComponentsInChildren<MeshRenderer>(true)) {
        const Mat4 rel = bullet.transform().worldToLocalMatrix() * r->transform().localToWorldMatrix();
        // The lengths of the matrix's first three columns are the mesh's scale relative to the
        // bullet. Dividing them out leaves a pure rotation, which the quaternion conversion needs.
        const Vec3 scale{glm::length(Vec3(rel[0])), glm::length(Vec3(rel[1])), glm::length(Vec3(rel[2]))};
        const glm::mat3 turn(Vec3(rel[0]) / scale.x, Vec3(rel[1]) / scale.y, Vec3(rel[2]) / scale.z);
        current_->bullet.push_back(
            {r->mesh, r->material, {Vec3(rel[3]), glm::normalize(glm::quat_cast(turn))}, scale});
    }
    playerView_ = nullptr;
    if (GameObject* main = World().FindWithTag("MainCamera")) playerView_ = main->GetComponent<Camera>();
    // Whatever animal the bullet meets, its moves from the trigger on are kept: every animated model
    // that carries a hit zone is followed until the strike says which one it was.
    candidates_.clear();
    for (Animation* a : World().FindObjectsOfType<Animation>()) {
        if (candidates_.size() == kMaxCandidates) break;
        if (a->transform().root().gameObject().GetComponentInChildren<HitReceiver>(true))
            candidates_.push_back({&a->gameObject(), {}, {}});
    }
    Record();  // the trigger's own moment: the bullet still at the muzzle, hidden as the game hides it
    current_->steps.back().bulletShown = false;
}

void ShotRecorder::Struck(GameObject& zone) {
    // Later strikes by the same bullet are ignored, so the target and the strike step stay those
    // of the first zone.
    if (!current_ || struck_) return;
    struck_ = true;
    killsAtStrike_ = ShotLogState::kills.size();
    ShotRecording& rec = *current_;
    // The index of the next step to be recorded, which is the first one that can hold the target's
    // parts.
    rec.strikeStep = rec.steps.size();
    const Transform& top = zone.transform().root();
    for (Candidate& c : candidates_) {
        GameObject* model = c.model.get();
        if (!model || !IsWithin(model->transform(), top)) continue;
        rec.model = model;
        // Record adds one chain and one clip list per step to the candidates, so index i means the
        // same moment in both. The steps from before the strike thus gain the animal's moves after
        // the fact.
        for (size_t i = 0; i < rec.steps.size() && i < c.chains.size(); ++i) {
            rec.steps[i].chain = std::move(c.chains[i]);
            rec.steps[i].clips = std::move(c.clips[i]);
        }
        break;
    }
    if (!rec.model) rec.model = &top.gameObject();  // a target with no clips of its own
    candidates_.clear();
}

void ShotRecorder::Record() {
    ShotRecording& rec = *current_;
    ReplayStep step;
    const float ts = Time::timeScale();
    // Turns a fixed step into real time: a step of 0.02 s at a time scale of 0.1 lasts 0.2 s. At a
    // scale of zero the plain step is used to avoid dividing by zero.
    step.seconds = ts > 0 ? Time::fixedDeltaTime() / ts : Time::fixedDeltaTime();
    if (GameObject* b = bullet_.get()) {
        const std::vector<MeshRenderer*> looks = b->GetComponentsInChildren<MeshRenderer>(true);
        step.bulletShown =
            std::any_of(looks.begin(), looks.end(), [](const MeshRenderer* r) { return r->visible(); });
        step.bullet = {b->transform().position(), b->transform().rotation()};
    }
    if (const Camera* own = GetComponent<Camera>()) {
        step.actionCamera = ViewOf(*own);
        const AS_ActionCamera* action = GetComponent<AS_ActionCamera>();
        step.actionView = own->enabled() && action && action->InAction;
    }
    if (const Camera* view = playerView_.get()) step.playerView = ViewOf(*view);
    if (GameObject* model = rec.model.get()) {
        step.chain = PosesOf(ChainOf(*model));
        step.clips = ClipsOf(*model);
        // Parts are taken from the root of the tree, not from the model, so pieces beside the
        // model are recorded too, up to the limit.
        step.parts = PosesOf(PartsOf(model->transform().root(), kMaxParts));
    } else {
        for (Candidate& c : candidates_) {
            GameObject* model = c.model.get();
            c.chains.push_back(model ? PosesOf(ChainOf(*model)) : std::vector<LocalPose>{});
            c.clips.push_back(model ? ClipsOf(*model) : std::vector<ClipPose>{});
        }
    }
    rec.steps.push_back(std::move(step));
}

bool ShotRecorder::Still(const ShotRecording& rec) {
    const auto& steps = rec.steps;
    if (steps.size() < 2) return false;
    const ReplayStep& a = steps[steps.size() - 2];
    const ReplayStep& b = steps.back();
    // Compares exactly, without a tolerance, so the slightest movement counts as not still.
    return a.chain == b.chain && a.parts == b.parts;
}

void ShotRecorder::RecordTail() {
    ShotRecording& rec = *tail_;
    GameObject* model = rec.model.get();
    if (model) {
        // Starts from a copy of the last step, which holds both camera views where they were.
        // There is always one to copy, because BulletFired records a step at once.
        ReplayStep step = rec.steps.back();
        const float ts = Time::timeScale();
        step.seconds = ts > 0 ? Time::fixedDeltaTime() / ts : Time::fixedDeltaTime();
        step.bulletShown = false;
        step.chain = PosesOf(ChainOf(*model));
        step.clips = ClipsOf(*model);
        step.parts = PosesOf(PartsOf(model->transform().root(), kMaxParts));
        rec.steps.push_back(std::move(step));
    }
    tailStill_ = Still(rec) ? tailStill_ + 1 : 0;
    if (!model || tailStill_ >= kStillSteps || rec.steps.size() >= kMaxSteps)
        Keep(std::move(tail_), tailStill_);
}

void ShotRecorder::FixedUpdate() {
    // The tail goes first and on its own, since it must go on growing even when no current
    // recording is open.
    if (tail_) RecordTail();
    if (!current_) return;
    Record();
    if (!bullet_) ++stepsWithoutBullet_;
    if (struck_) {
        ++stepsAfterStrike_;
        if (!killed_ && ShotLogState::kills.size() > killsAtStrike_) {
            killed_ = true;
            // Record has just run, so the last step is the one in which the kill was first seen.
            current_->killStep = current_->steps.size() - 1;
            current_->kill = ShotLogState::kills.size() - 1;
            current_->animal = AnimalKindOf(ShotLogState::kills.back().animal);
        }
    }
    // Stillness counts only after the kill, and a single moving step sets it back to zero, so an
    // animal that pauses while falling does not end the recording early.
    stillSteps_ = killed_ && Still(*current_) ? stillSteps_ + 1 : 0;
    const bool missed = !struck_ && stepsWithoutBullet_ >= kNoStrikeSteps;
    if (missed || stillSteps_ >= kStillSteps || stepsAfterStrike_ >= kAfterStrikeSteps ||
        current_->steps.size() >= kMaxSteps)
        Finish();
}

void ShotRecorder::Keep(std::unique_ptr<ShotRecording> rec, int stillSteps) {
    // A tail can finish after the recording of a newer shot, so the kill indices decide which one
    // stays.
    if (last_ && last_->kill > rec->kill) return;  // a later kill's is kept already
    // The still tail is not worth watching: keep a few steps of it.
    auto& steps = rec->steps;
    const size_t keep = static_cast<size_t>(std::max(0, stillSteps - 5));
    // With 15 still steps, 10 are cut and 5 remain. The inner limit leaves at least one step in
    // the recording.
    steps.resize(steps.size() - std::min(keep, steps.size() - 1));
    last_ = std::move(rec);
}

void ShotRecorder::Finish() {
    // Misses and wounds without a kill are dropped here, so last_ keeps the previous kill's
    // recording.
    if (killed_ && current_->model) Keep(std::move(current_), stillSteps_);
    current_.reset();
    candidates_.clear();
    bullet_ = nullptr;
}

}  // namespace rl
