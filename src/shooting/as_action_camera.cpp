/*
 * Takes over the view for a timed shot and bends game time around it. ActionBullet starts the shot
 * and its clock and hands the screen to this object's camera; FixedUpdate then moves and turns it.
 * Update eases the time scale, ends the shot through ClearTarget and lets slow motion lapse on a
 * separate timer, so either can outlast the other. Start has to store the fixed step before Update
 * scales it.
 */
#include "shooting/as_action_camera.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/render/terrain.h"
#include "shooting/action_presets.h"

namespace rl {

void AS_ActionCamera::Start() {
    // Later steps are computed from this stored value, not from the current step, so the scaling
    // does not compound.
    initialFixedTimeStep = Time::fixedDeltaTime();
}

void AS_ActionCamera::ActionBullet(float actionduration) {
    TimeDuration = actionduration;
    setTarget();
}

void AS_ActionCamera::setTarget() {
    timeTemp = Time::time();
    InAction = true;
    CameraActive();
}

void AS_ActionCamera::Slowmotion(float timescale, float slowduration) {
    timeScaleTarget = timescale;
    SlowTimeDuration = slowduration;
    slowtimeTemp = Time::time();
}

void AS_ActionCamera::ClearTarget() {
    HitTarget = InAction = Detected = false;
    ObjectFollowing = nullptr;
    ObjectTargetRoot = nullptr;
    ObjectTarget = nullptr;
    CameraRestore();
}

AS_ActionPreset* AS_ActionCamera::GetPresets() {
    if (ActionPresets.empty()) return nullptr;
    const int n = static_cast<int>(ActionPresets.size());
    int pick = Random::Range(0, n);
    // An index outside the list keeps the random pick: with 3 presets, -1 or 3 stays random and 1
    // forces the second.
    if (PresetIndex >= 0 && PresetIndex < n) pick = PresetIndex;
    return ActionPresets[static_cast<size_t>(pick)].get();
}

void AS_ActionCamera::CameraActive() {
    // Saved once per takeover: a second call during a shot would record the cameras as already off
    // and lose their real states.
    if (!cameraTemp) {
        cams.clear();
        cameraEnabledTemp.clear();
        audiolistenerEnabledTemp.clear();
        for (Camera* c : World().FindObjectsOfType<Camera>()) {
            cams.emplace_back(c);
            cameraEnabledTemp.push_back(c->enabled());
            AudioListener* ear = c->GetComponent<AudioListener>();
            // A camera without a listener still gets an entry, which keeps the indices in step.
            audiolistenerEnabledTemp.push_back(ear && ear->enabled());
            c->SetEnabled(false);
            if (ear) ear->SetEnabled(false);
        }
        cameraTemp = true;
    }
    if (auto* own = GetComponent<Camera>()) own->SetEnabled(true);
    if (auto* ear = GetComponent<AudioListener>()) ear->SetEnabled(true);
}

void AS_ActionCamera::CameraRestore() {
    // Cleared even if the states cannot be restored, so Update stops switching cameras off and the
    // next shot saves afresh.
    cameraTemp = false;
    const std::vector<Camera*> now = World().FindObjectsOfType<Camera>();
    // A changed set of cameras cannot be matched to the saved states: leave them all as they are.
    if (now.empty() || cameraEnabledTemp.empty() || now.size() != cameraEnabledTemp.size()) return;
    for (size_t i = 0; i < now.size(); ++i) {
        now[i]->SetEnabled(cameraEnabledTemp[i]);
        if (auto* ear = now[i]->GetComponent<AudioListener>()) ear->SetEnabled(audiolistenerEnabledTemp[i]);
    }
}

Vec3 AS_ActionCamera::TerrainFloor(Vec3 position) {
    Vec3 result = position + math::kUp * 100.f;
    if (Terrain::activeTerrain()) {
        RaycastHit hit;
        if (Physics::Raycast(result, -math::kUp, hit)) result = hit.point;
    } else {
        Log::Info("No Terrain");
    }
    if (result.y > position.y) return {position.x, result.y + 1, position.z};
    return position;
}

void AS_ActionCamera::Update() {
    const float ts = Time::timeScale();
    // Covers a share of the remaining gap: from 1 toward 0.1 with a 0.02 s frame and speed 10, d
    // is -0.18.
    const float d = (timeScaleTarget - ts) * Time::deltaTime() * TimeChangeSpeed;
    if (ts + d >= 0 && ts + d <= 100) Time::SetTimeScale(ts + d);
    // Slow motion keeps the same number of physics steps per real second, so motion stays smooth.
    Time::SetFixedDeltaTime(initialFixedTimeStep * Time::timeScale());
    const float now = Time::time();
    if (InAction && now >= timeTemp + TimeDuration) ClearTarget();
    // Also runs outside a shot, so a scale given to TimeSet lasts only until this timer is over.
    if (now >= slowtimeTemp + SlowTimeDuration) timeScaleTarget = 1;
    if (cameraTemp) {
        Camera* own = GetComponent<Camera>();
        for (auto& c : cams)
            if (c && c.get() != own) c->SetEnabled(false);
    }
}

void AS_ActionCamera::FixedUpdate() {
    if (!InAction) return;
    const float step = Time::deltaTime();
    // Without a target the last PositionLookAt stays in force.
    if (ObjectTarget) {
        const Transform& target = ObjectTarget->transform();
        PositionLookAt = target.position();
        // Riding beside what it follows, it looks ahead along its way: looking at the bullet itself
        // from just above it shows the ground under it, one flat colour on snow.
        if (ObjectTarget.get() == ObjectFollowing.get())
            PositionLookAt += target.forward() * kFollowLookAhead;
    }
    Transform& self = transform();
    if (ObjectFollowing) {
        // PositionOffset shrinks toward 0.1 above the followed object, so the camera closes in as
        // it rides along.
        const Vec3 goal = ObjectFollowing->transform().position() + PositionOffset + PositionFollowOffset;
        PositionOffset = math::Lerp(PositionOffset, Vec3(0, 0.1f, 0), step * FollowingReduceMult);
        self.SetPosition(math::Lerp(self.position(), goal, step * FollowingMult));
    }
    const Vec3 look = PositionLookAt - self.position();
    // A zero vector gives no direction to turn to.
    if (glm::length(look) > 1e-5f)
        self.SetRotation(math::Slerp(self.rotation(), math::LookRotation(look), step * 50));
}

}  // namespace rl
