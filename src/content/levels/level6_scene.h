#pragma once
// The snow map scene "Level6": every stag and wolf its levels can use, the two vantage points, the
// hunter, the HUD and the setup script that picks the level from the selection flags.
namespace rl {
class Runtime;
}  // namespace rl

namespace rl::content {

void BuildLevel6(Runtime& rt);

}  // namespace rl::content
