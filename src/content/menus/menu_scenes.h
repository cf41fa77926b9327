#pragma once
// The scenes of the menus: the main menu over the lake at dusk, the animal showcase, the level
// screens and the weapon shop.
namespace rl {
class Runtime;
}

namespace rl::content {

void BuildNewmenu(Runtime& rt);
void BuildAnimalSelection(Runtime& rt);
void BuildLevelSelection(Runtime& rt);
void BuildGunSelection(Runtime& rt);
// The career screen.
void BuildCareer(Runtime& rt);
// Paints step `step` (from 0) of the career screen's pictures ahead, so the screen opens at once;
// false once there are no more.
bool PaintCareerArtStep(int step);
// The hunting journal.
void BuildJournal(Runtime& rt);
// The plain level picker.
void BuildMenu(Runtime& rt);

}  // namespace rl::content
