/*
 * Plays keyframed clips on an object and its children and blends those that play together. Each
 * AnimationState holds one clip's time, weight and fade, while parts_ lists the animated
 * transforms that all states share. Bind links a state's tracks to entries in parts_ and has to
 * run whenever a state gets a clip. AnimationSystem then calls Advance to move times and fades,
 * followed by Sample to mix the poses and write them to the transforms. Poses with ApplyPoses, and
 * SaveStates with RestoreStates, carry playback out of the component and back in.
 */
#include "platform/core/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace rl {

// ---- clips ----

namespace {

// Gives the index of the first key later than t, which is also the number of keys at or before it.
// With keys at 0, 1 and 2, t = 1 gives 2, t = -1 gives 0 and t = 5 gives 3. The keys must be
// sorted by time.
template <class T>
size_t KeyAfter(const std::vector<Keyframe<T>>& keys, float t) {
    return static_cast<size_t>(std::upper_bound(keys.begin(), keys.end(), t,
                                                [](float v, const Keyframe<T>& k) { return v < k.time; }) -
                               keys.begin());
}

// Keeps keys sorted with no two at the same time: a key at an existing time replaces that value.
// The samplers rely on this, since they divide by the gap between neighbouring keys.
template <class T>
void InsertSorted(std::vector<Keyframe<T>>& keys, float time, const T& value) {
    const size_t at = KeyAfter(keys, time);
    if (at > 0 && keys[at - 1].time == time)
        keys[at - 1].value = value;
    else
        keys.insert(keys.begin() + static_cast<long>(at), Keyframe<T>{time, value});
}

}  // namespace

// Needs at least one key, which Sample checks before calling. Times outside the keys hold the
// first or last value. Between keys at 1 and 3, t = 1.5 blends a quarter of the way.
Quat AnimationTrack::SampleRotation(float t) const {
    const size_t i = KeyAfter(rotation, t);
    if (i == 0) return rotation.front().value;
    if (i == rotation.size()) return rotation.back().value;
    const auto& a = rotation[i - 1];
    const auto& b = rotation[i];
    return math::Slerp(a.value, b.value, (t - a.time) / (b.time - a.time));
}

Vec3 AnimationTrack::SamplePosition(float t) const {
    const size_t i = KeyAfter(position, t);
    if (i == 0) return position.front().value;
    if (i == position.size()) return position.back().value;
    const auto& a = position[i - 1];
    const auto& b = position[i];
    return math::Lerp(a.value, b.value, (t - a.time) / (b.time - a.time));
}

AnimationClip::AnimationClip(std::string n, float len, WrapMode wrap)
    : name(std::move(n)), length(std::max(0.f, len)), wrapMode(wrap) {}

// Creates the track on first mention, so keys can be added without declaring parts. Tracks should
// be complete before an Animation binds the clip, because Sample looks up one binding for every
// track.
AnimationTrack& AnimationClip::Track(std::string_view path) {
    for (auto& t : tracks)
        if (t.path == path) return t;
    tracks.push_back(AnimationTrack{std::string(path), {}, {}});
    return tracks.back();
}

AnimationClip& AnimationClip::AddRotationKey(std::string_view path, float time, const Quat& localRotation) {
    // Slerp expects unit quaternions, so keys are normalized once here and not at every sample.
    InsertSorted(Track(path).rotation, time, glm::normalize(localRotation));
    return *this;
}

AnimationClip& AnimationClip::AddPositionKey(std::string_view path, float time, Vec3 localPosition) {
    InsertSorted(Track(path).position, time, localPosition);
    return *this;
}

// ---- the component ----

Animation::Animation(const Animation& other)
    : Component(other), clip(other.clip), playAutomatically(other.playAutomatically) {
    // A copy shares the clips but starts with fresh playback: only speed and wrap mode carry over.
    // Binding again builds the copy's own parts_, so it finds transforms under its own object and
    // not the original's.
    for (auto& s : other.states_) {
        auto copy = std::make_unique<AnimationState>(s->clip_);
        copy->speed = s->speed;
        copy->wrapMode = s->wrapMode;
        Bind(*copy);
        states_.push_back(std::move(copy));
    }
}

AnimationState* Animation::Find(std::string_view name) const {
    for (auto& s : states_)
        if (s->name() == name) return s.get();
    return nullptr;
}

AnimationClipPtr Animation::GetClip(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s ? s->clip_ : nullptr;
}

void Animation::AddClip(AnimationClipPtr c) {
    if (!c) {
        Log::Warn("Animation on '{}': AddClip was given no clip", gameObject().name);
        return;
    }
    if (AnimationState* old = Find(c->name)) {
        // Same name: the new clip replaces the old one, keeping nothing of its playback.
        *old = AnimationState(c);
        // The assignment replaced the bindings along with everything else, so they have to be
        // built again.
        Bind(*old);
    } else {
        states_.push_back(std::make_unique<AnimationState>(c));
        Bind(*states_.back());
    }
    // The first clip added becomes the default. Moving c is fine only at this point, after the
    // state has taken its copy.
    if (!clip) clip = std::move(c);
}

void Animation::RemoveClip(std::string_view name) {
    // Later states move down one place, so a ClipPose taken before the removal may now name a
    // different state. parts_ is left alone, which keeps the other states' bindings valid.
    std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) { return s->name() == name; });
    if (clip && clip->name == name) clip.reset();
}

// Stores, for each track, the index of its part, adding parts for new paths. If parts_ holds only
// "arm", a clip with tracks "hip" and "arm" gets bindings 1 and 0. Two clips that move the same
// path thus meet in one part, where Sample can blend them.
void Animation::Bind(AnimationState& s) {
    s.bindings_.clear();
    for (const auto& track : s.clip_->tracks) {
        int index = -1;
        for (size_t i = 0; i < parts_.size(); ++i)
            if (parts_[i].path == track.path) index = static_cast<int>(i);
        if (index < 0) {
            index = static_cast<int>(parts_.size());
            parts_.push_back(Part{track.path, {}, false, math::Identity(), Vec3(0), 0, 0});
        }
        s.bindings_.push_back(index);
    }
}

Transform* Animation::Resolve(Part& part) {
    if (!part.resolved) {
        // Marked before the search, so a missing part is looked for and warned about once, not
        // every frame.
        part.resolved = true;
        Transform* t = part.path.empty() ? &transform() : transform().Find(part.path);
        if (!t) Log::Warn("Animation on '{}': no part '{}' to animate", gameObject().name, part.path);
        part.object.Reset(t ? &t->gameObject() : nullptr);
    }
    GameObject* obj = part.object.get();
    return obj ? &obj->transform() : nullptr;
}

bool Animation::Play(PlayMode mode) {
    if (!clip) {
        Log::Warn("Animation on '{}' has no default clip to play", gameObject().name);
        return false;
    }
    // The default clip can be assigned directly without AddClip, so it may not have a state yet.
    if (!Find(clip->name)) AddClip(clip);
    return Play(clip->name, mode);
}

bool Animation::Play(std::string_view name, PlayMode) {
    AnimationState* target = Find(name);
    if (!target) {
        Log::Warn("Animation on '{}' has no clip '{}' to play", gameObject().name, name);
        return false;
    }
    // Every other clip is cut at once, with no fade.
    for (auto& s : states_) {
        if (s.get() == target) continue;
        s->playing_ = false;
        s->time = 0;
        s->weight = 0;
        s->fadeRate_ = 0;
    }
    // A clip that is already playing goes on from its current time; only a stopped one starts at
    // the beginning. Full weight and a zero rate cancel any fade it was in.
    if (!target->playing_) target->time = 0;
    target->playing_ = true;
    target->weight = 1;
    target->fadeTarget_ = 1;
    target->fadeRate_ = 0;
    return true;
}

bool Animation::CrossFade(std::string_view name, float fadeSeconds, PlayMode mode) {
    AnimationState* target = Find(name);
    if (!target) {
        Log::Warn("Animation on '{}' has no clip '{}' to cross-fade to", gameObject().name, name);
        return false;
    }
    // With no time to fade in, or nothing to fade from, this is a plain Play.
    if (fadeSeconds <= 0 || !isPlaying()) return Play(name, mode);
    // The rate is weight per second: a fade of 0.5 s gives 2, so a step of 0.1 s moves each weight
    // by 0.2.
    const float rate = 1.f / fadeSeconds;
    for (auto& s : states_) {
        if (s.get() == target || !s->playing_) continue;
        s->fadeTarget_ = 0;
        s->fadeRate_ = rate;
    }
    // A target that still plays, perhaps while fading out, keeps its time and weight so the pose
    // does not jump. From 0.3 at a rate of 2 it reaches full weight after 0.35 s.
    if (!target->playing_) {
        target->time = 0;
        target->weight = 0;
        target->playing_ = true;
    }
    target->fadeTarget_ = 1;
    target->fadeRate_ = rate;
    return true;
}

// Only playback is reset. The transforms keep their present pose, because Sample skips states that
// do not play.
void Animation::Stop() {
    for (auto& s : states_) {
        s->playing_ = false;
        s->time = 0;
        s->fadeRate_ = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name)) {
        s->playing_ = false;
        s->time = 0;
        s->fadeRate_ = 0;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->playing_;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->playing_; });
}

AnimationState& Animation::State(std::string_view name) {
    if (AnimationState* s = Find(name)) return *s;
    Log::Warn("Animation on '{}' has no clip '{}'; its state is a detached stand-in", gameObject().name,
              name);
    // Nothing plays this state, so changes to it have no effect. The next unknown name replaces
    // it, so the returned reference should not be kept.
    scratch_ = std::make_unique<AnimationState>(std::make_shared<AnimationClip>(std::string(name), 0.f));
    return *scratch_;
}

void Animation::Advance(float dt) {
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.playing_) continue;
        // Time runs on unwrapped here; Sample folds or clamps it to the clip's length.
        s.time += dt * s.speed;
        if (s.fadeRate_ > 0) {
            s.weight = math::MoveTowards(s.weight, s.fadeTarget_, s.fadeRate_ * dt);
            // The exact comparison counts on MoveTowards returning the target itself once it is
            // within reach.
            if (s.weight == s.fadeTarget_) {
                s.fadeRate_ = 0;
                // A clip that has faded out fully stops and rewinds, so the next Play starts it
                // from its beginning.
                if (s.fadeTarget_ == 0) {
                    s.playing_ = false;
                    s.time = 0;
                }
            }
        }
    }
}

// Each pose names its state by index, so it fits only an Animation with the same clips in the same
// order. Fades are not part of it.
std::vector<ClipPose> Animation::Poses() const {
    std::vector<ClipPose> out;
    for (size_t i = 0; i < states_.size(); ++i)
        if (const AnimationState& s = *states_[i]; s.playing_)
            out.push_back({static_cast<int>(i), s.time, s.weight, s.speed});
    return out;
}

void Animation::ApplyPoses(std::span<const ClipPose> poses) {
    // States missing from the list must not play, so all are switched off first. Sample then shows
    // the given times without advancing them.
    for (auto& s : states_) s->playing_ = false;
    for (const ClipPose& p : poses) {
        if (p.state < 0 || static_cast<size_t>(p.state) >= states_.size()) continue;
        AnimationState& s = *states_[static_cast<size_t>(p.state)];
        s.playing_ = true;
        s.time = p.time;
        s.weight = p.weight;
        s.speed = p.speed;
    }
    Sample();
}

std::vector<AnimationState> Animation::SaveStates() const {
    std::vector<AnimationState> out;
    for (const auto& s : states_) out.push_back(*s);
    return out;
}

void Animation::RestoreStates(const std::vector<AnimationState>& saved) {
    // Everything is checked before anything is written, so a different set or order of clips
    // leaves the component unchanged. The saved states bring their bindings along, which are
    // indices into this component's parts_.
    if (saved.size() != states_.size()) return;
    for (size_t i = 0; i < saved.size(); ++i)
        if (saved[i].clip_ != states_[i]->clip_) return;
    for (size_t i = 0; i < saved.size(); ++i) *states_[i] = saved[i];
}

void Animation::Sample() {
    // Weights start from zero at each sample, because they mark which parts were touched this time
    // and how much has been mixed in.
    for (auto& p : parts_) {
        p.rotationWeight = 0;
        p.positionWeight = 0;
    }
    bool any = false;
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.playing_) continue;
        const float len = s.clip_->length;
        bool ended = false;
        float t = s.time;
        if (s.wrapMode == WrapMode::Loop) {
            // A time of 2.5 in a clip of length 1 is sampled at 0.5. An empty clip stays at 0.
            t = len > 0 ? math::Repeat(t, len) : 0.f;
        } else {
            // Which end counts depends on direction: a clip played backwards ends at 0.
            ended = s.speed >= 0 ? t >= len : t <= 0;
            t = math::Clamp(t, 0.f, len);
        }
        if (s.weight > 0) {
            any = true;
            const auto& tracks = s.clip_->tracks;
            for (size_t i = 0; i < tracks.size(); ++i) {
                Part& p = parts_[static_cast<size_t>(s.bindings_[i])];
                const AnimationTrack& track = tracks[i];
                // Running weighted averages: each clip pulls the pose towards its own by its share.
                if (!track.rotation.empty()) {
                    // The share is this weight over the sum so far. Three clips of equal weight
                    // take shares of 1, 1/2 and 1/3, which leaves a third of each in the result.
                    // Weights need not add up to 1, and a lone clip at weight 0.3 still sets its
                    // full pose.
                    p.rotationWeight += s.weight;
                    const Quat q = track.SampleRotation(t);
                    p.rotation = p.rotationWeight == s.weight
                                     ? q
                                     : math::Slerp(p.rotation, q, s.weight / p.rotationWeight);
                }
                if (!track.position.empty()) {
                    p.positionWeight += s.weight;
                    const Vec3 v = track.SamplePosition(t);
                    p.position = p.positionWeight == s.weight
                                     ? v
                                     : glm::mix(p.position, v, s.weight / p.positionWeight);
                }
            }
        }
        // Stopping comes after the blend, so the final pose is still applied. Modes other than
        // Loop and Once keep playing, held at the end.
        if (ended && s.wrapMode == WrapMode::Once) {
            s.playing_ = false;  // the pose of its last key stays on the parts
            s.time = len;
            s.fadeRate_ = 0;
        }
    }
    // With nothing sampled the transforms are left as they are, free for other code to move.
    if (!any) return;
    for (auto& p : parts_) {
        // Parts are resolved only when a playing clip drives them. Rotation and position are
        // written separately, so a track with only rotation keys leaves the position alone.
        if (p.rotationWeight <= 0 && p.positionWeight <= 0) continue;
        Transform* t = Resolve(p);
        if (!t) continue;
        if (p.rotationWeight > 0) t->localRotation = p.rotation;
        if (p.positionWeight > 0) t->localPosition = p.position;
    }
}

void Animation::OnEnable() {
    gameObject().runtime().Get<AnimationSystem>().Add(*this);
}

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
    if (auto* sys = gameObject().runtime().TryGet<AnimationSystem>()) sys->Remove(*this);
}

// ---- the service ----

void AnimationSystem::Add(Animation& a) {
    // A second entry would advance the same animation twice per frame.
    if (std::find(animations_.begin(), animations_.end(), &a) == animations_.end()) animations_.push_back(&a);
}

void AnimationSystem::Remove(Animation& a) {
    std::erase(animations_, &a);
}

void AnimationSystem::Animate(float dt) {
    // The list must not change during this loop, so Advance and Sample must not enable or disable
    // Animations.
    for (Animation* a : animations_) {
        if (!a->isPlaying()) continue;
        // Advancing first makes the sampled pose belong to the end of this step.
        a->Advance(dt);
        a->Sample();
    }
}

}  // namespace rl
