#pragma once
// The menus' own pictures and styles, painted when first asked for and shared afterwards.
#include <string_view>

#include "menus/cash_pill.h"
#include "platform/gui/gui.h"
#include "platform/render/texture.h"

namespace rl::content {

enum class Tint { Green, Gold, Slate, Red, Blue };

// A rounded button of `w` x `h` pixels with its caption painted in: normal, hover and pressed.
GuiStyle ButtonStyle(Tint tint, int w, int h, std::string_view caption, float captionPx = 0);
// A round icon button: "settings", "rate", "more", "share", "close".
GuiStyle IconStyle(std::string_view icon, Tint tint, int size);
// The browsing arrows, pointing left or right.
GuiStyle ArrowStyle(bool right);
// A level button: the numbered badge of an open level, or the padlock of a locked one.
GuiStyle LevelStyle(int level);
GuiStyle LockedLevelStyle();
// A text style: bold or regular, centred or left, in GUI units.
GuiStyle TextStyle(float size, Color color, TextAnchor anchor = TextAnchor::MiddleCenter, bool bold = true);

TexturePtr LogoPicture();  // "RIDGELINE" over a ridge in a scope ring
// Dark, translucent, framed. A `framed` one stretches between its rounded corners to fill whatever
// rectangle it is drawn in, so controls laid out on the canvas stay inside it at every screen shape.
TexturePtr PanelPicture(int w, int h, bool framed = false);
TexturePtr StripPicture(int w, int h);  // a caption strip
TexturePtr CashPanelPicture();          // the strip behind the cash figure
TexturePtr CashIconPicture();           // coins and a note, left of the figure
// The coin pill of the menu screens, with its pictures and styles.
CashPill CashPillArt();
TexturePtr ShowcaseFrame();  // vignette and bars over the 3D showcase
TexturePtr LoadingPicture();
TexturePtr NoCashPicture();  // the insufficient-cash notice
TexturePtr ExitDialogPicture();
// The map of an animal's country (0 stag ... 5 duck), full-canvas.
TexturePtr MapPicture(int animal);
// The career's map as far as the player has come (1 to kCareerMapStages), full-canvas.
inline constexpr int kCareerMapStages = 4;
TexturePtr CareerMapPicture(int stage);
// A numbered map pin, 72 x 98: a career level's button; a locked one is grey with a padlock.
GuiStyle PinStyle(int level, bool locked = false);
// The main menu's picture buttons: "hunt", "weapons", "career", "settings", "rate", "more", "share";
// hover is brighter.
TexturePtr MenuButtonPicture(std::string_view which, bool hover);

}  // namespace rl::content
