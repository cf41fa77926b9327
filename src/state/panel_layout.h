#pragma once
// A picture keeps the shape it was painted in on a screen that is not 4:3: it is drawn at the smaller
// of the canvas's two scales, centred in its rectangle. Controls and texts laid out over such a panel
// in its 4:3 proportions must draw in towards its centre with it, or they stick out of its sides.
#include "platform/gui/gui.h"

namespace rl {

// Where `child`, laid out on the canvas over `panel` as on a 4:3 screen, goes under the current GUI
// matrix so that it keeps its place on the panel as drawn; unchanged on a 4:3 screen.
Rect InPanel(Rect panel, Rect child);
// The same for a canvas drawn at `scale` screen pixels per unit across and down (for tests, which
// tap where the control is drawn).
Rect InPanel(Rect panel, Rect child, Vec2 scale);
// The same for a picture drawn with Gui::DrawTexture, which itself shrinks a picture to the smaller
// scale: only its centre moves.
Rect PictureInPanel(Rect panel, Rect picture);

}  // namespace rl
