#pragma once
// The models the menus put on display: an animal on the category screen's plinths and a rifle on
// the shop's stand, fetched by name. Each is a whole object, ready to be placed.
#include <string_view>

#include "platform/render/mesh.h"

namespace rl {
class GameObject;
class Runtime;
}  // namespace rl

namespace rl::content {

// "stag", "rabbit", "wolf", "boar", "eagle", "duck", standing on y = 0 and facing +Z.
GameObject& AnimalShowcaseModel(Runtime& rt, std::string_view name);
// Rifle 1 to 7, centred on its grip, barrel along +Z.
GameObject& RifleShowcaseModel(Runtime& rt, int number);

// The mesh of an animal's stand-in above.
MeshPtr AnimalShowcaseMesh(std::string_view name);

}  // namespace rl::content
