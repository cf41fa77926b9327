#pragma once
// The state behind the immediate-mode GUI calls during one pass (the event, the matrix, the pressed
// controls per finger, the layers being painted), and the painting helpers the GUI service shares
// with the screen elements and the busy spinner.
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gui/gui.h"

namespace rl {

// Which button a finger pressed: its rectangle on screen, and which of the buttons with that very
// rectangle it was in call order. Buttons that come and go elsewhere on screen leave it alone.
struct GuiControlId {
    Rect screenRect;
    int occurrence = 0;
    friend bool operator==(const GuiControlId&, const GuiControlId&) = default;
};

struct GuiContext {
    GuiEvent event;
    Vec2 eventScreen{0};  // the event's pointer, screen pixels from the top-left
    bool hasPointer = false;
    Mat4 matrix{1}, inverse{1};
    Color tint;
    int depth = 0;
    long frame = 0;
    std::vector<Rect> buttonsThisPass;  // screen rectangles, in call order
    std::vector<Rect> buttonsDrawn;     // of a paint pass: where each button's picture lies on screen

    std::map<int, GuiControlId> hot;  // finger -> the button it pressed
    std::map<int, Vec2> fingers;      // fingers down now, screen pixels
    struct Claim {
        GuiControlId id;
        int depth;
    };
    std::optional<Claim> claim;           // the topmost button under this pass's press
    std::optional<GuiControlId> focused;  // the button under a gamepad's shown focus: drawn hovered

    // Painting: one list per depth, higher depth first (so lower depth ends up on top).
    std::map<int, GuiDrawList, std::greater<int>> layers;

    void BeginPass(GuiEventType type, int finger, Vec2 screen, bool pointer);
    Vec2 ToGui(Vec2 screen) const;
};

// The context the Gui calls talk to; null outside the GUI service's passes (calls then draw nothing).
void SetActiveGuiContext(GuiContext* c);

namespace GuiPaint {

Vec4 Tinted(Color c, Color tint);
// One textured (or solid, with a null texture) quad of a GUI rectangle through the matrix.
void Quad(GuiDrawList& list, const Mat4& m, Rect r, const Texture* texture, Vec2 uv0, Vec2 uv1, Vec4 color);
// A quad from four screen corners (top-left, top-right, bottom-right, bottom-left).
void Corners(GuiDrawList& list, const Vec2 (&p)[4], const Texture* texture, Vec2 uv0, Vec2 uv1, Vec4 color);
void NineSlice(GuiDrawList& list, const Mat4& m, Rect r, const Texture& picture, RectOffset border,
               Vec4 color);
// Text inside `content` (GUI units), aligned and wrapped; recorded in the list's texts.
struct TextStyle {
    float fontSize = 16;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
};
void Text(GuiDrawList& list, const Mat4& m, Rect content, std::string_view text, const TextStyle& style,
          Vec4 color, long frame);
// Appends `src` after what `dst` holds.
void Append(GuiDrawList& dst, const GuiDrawList& src);
Rect ScreenBounds(const Mat4& m, Rect r);
// Where, inside `r`, a picture drawn through `m` keeps the rectangle's own proportions: a matrix that
// scales across and down apart (the virtual canvas on a screen that is not 4:3) would stretch it, so
// the smaller of the two scales is used both ways and the result is centred in `r`. A rectangle that
// covers the whole screen (a backdrop) and any other matrix leave `r` as it is.
Rect Upright(const Mat4& m, Rect r, Vec2 screenSize);
// The same for a picture of `pictureSize` pixels placed in a rectangle of screen pixels.
Rect UprightOnScreen(Rect pixels, Vec2 pictureSize, Vec2 screenSize);

}  // namespace GuiPaint

}  // namespace rl
