#pragma once
// Pieces the menu scenes share: the camera, the sun and sky, sound players, pine trees.
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/mesh.h"

namespace rl {
class Runtime;
class Camera;
}  // namespace rl

namespace rl::content {

// A camera tagged as the main one, with the ear of the scene.
Camera& MainCamera(Runtime& rt, std::string_view name, Vec3 position, Vec3 lookAt, float fieldOfView = 55);
// The sun shining along `direction`, and the light of the sky around it.
void Sun(Runtime& rt, Vec3 direction, Color color, float intensity, Color ambient);
// A flat sound player for `clip`, silent until asked.
AudioSource& SoundPlayer(Runtime& rt, std::string_view name, std::string_view clip, bool loop = false);
// The menus' music player ("BackgroundMusic"); every menu scene has one, and the first keeps playing
// through the others.
void MenuMusic(Runtime& rt);
// A pine tree: trunk and three stacked crowns, standing on y = 0, about `height` tall.
MeshPtr PineMesh(float height, Color crown);

}  // namespace rl::content
