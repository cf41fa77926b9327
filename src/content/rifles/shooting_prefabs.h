#pragma once
// What every map scene places for the shooting: the player's look rig (main camera, gun-view
// camera, character motor, rifle holder with the seven rifles, look controller and touch controls
// with the fire button) and the action camera with its four presets.
#include "content/rifles/projectiles.h"
#include "platform/core/math.h"

namespace rl {
class GameObject;
class Runtime;
}  // namespace rl

namespace rl::content {

struct PlayerOptions {
    float yaw = 0;                 // degrees about up: where the hunter faces at the start
    Ground ground = Ground::Dust;  // the bullets' impact effect on scenery
};

// The player object ("Player", tagged "Player"), standing with its feet at `position`. Its children
// are "Main Camera" (tagged "MainCamera", with the audio listener), "GunView" under it, and the
// rifles "Gun1" ... "Gun7"; the fire button is the object "FireButton".
GameObject& BuildPlayer(Runtime& rt, Vec3 position, const PlayerOptions& options = {});
// The action camera ("ActionCamera"), switched off until a preset starts an action, with the four
// presets as children in the order bullet follow, fast hit, hit-slow, slow-hit.
GameObject& BuildActionCamera(Runtime& rt);

}  // namespace rl::content
