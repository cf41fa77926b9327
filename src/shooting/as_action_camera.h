#pragma once
// The action camera: for a bullet about to hit (or hitting) an animal it takes over the screen,
// follows the bullet or looks at the target, and slows the game down for a moment. Which camera
// program runs is one of its presets, chosen per bullet.
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/object.h"
#include "platform/render/render.h"

namespace rl {

class AS_ActionPreset;

class AS_ActionCamera : public Component {
public:
    std::vector<Ref<AS_ActionPreset>> ActionPresets;
    Ref<GameObject> ObjectTarget;
    Ref<GameObject> ObjectFollowing;
    Ref<GameObject> ObjectTargetRoot;
    Vec3 Position{0};
    Vec3 PositionOffset{0};
    Vec3 PositionFollowOffset{0};
    Vec3 PositionLookAt{0};
    float Raduis = 5;
    // How far ahead of what it rides with the camera looks.
    static constexpr float kFollowLookAhead = 25;
    float TimeDuration = 2;
    float SlowTimeDuration = 2;
    float FollowingMult = 10;
    float FollowingReduceMult = 20;
    int PresetIndex = -1;
    bool InAction = false;
    bool Detected = false;
    bool HitTarget = false;
    float TimeChangeSpeed = 10;
    // The fixed physics step at time scale 1; taken when the camera starts.
    static inline float initialFixedTimeStep = 1;
    float timeTemp = 0;
    float slowtimeTemp = 0;
    std::vector<bool> cameraEnabledTemp, audiolistenerEnabledTemp;
    float timeScaleTarget = 1;
    bool cameraTemp = false;
    std::vector<Ref<Camera>> cams;

    void ActionBullet(float actionduration);
    void setTarget();
    void Slowmotion(float timescale, float slowduration);
    void TimeSet(float scale) { timeScaleTarget = scale; }
    void ClearTarget();
    AS_ActionPreset* GetPresets();
    void CameraActive();
    void CameraRestore();

    // A point kept above the ground: the position raised to 1 above the ground under it when the
    // ground there is higher.
    static Vec3 TerrainFloor(Vec3 position);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace rl
