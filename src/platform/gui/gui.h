#pragma once
// The immediate-mode GUI. Scripts call these from OnGUI(); the GUI service runs that pass once per
// pointer event (so a Button can report its click) and once to paint. Rectangles are (x, y, width,
// height) in GUI units from the top-left corner; the GUI matrix maps them to screen pixels.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace rl {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold };
enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

struct GuiStyleState {
    TexturePtr background;  // null: the style draws no background
    Color textColor{1, 1, 1, 1};
};

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

struct GuiStyle {
    GuiStyleState normal, hover, active;  // active = pressed
    float fontSize = 0;                   // GUI units; 0 = the default (16)
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    RectOffset padding;
    RectOffset border;                  // nine-slice margins of the background, in its pixels
    Color backgroundColor{0, 0, 0, 0};  // drawn under the background picture when alpha > 0
};

enum class GuiEventType { Layout, Repaint, MouseDown, MouseUp, MouseDrag };

struct GuiEvent {
    GuiEventType type = GuiEventType::Repaint;
    Vec2 mousePosition{0};  // GUI units (through the inverse of the GUI matrix)
    int finger = 0;
};

namespace Gui {

// Built-in styles, like a default skin: a grey button, a plain label, a dark box.
const GuiStyle& DefaultButton();
const GuiStyle& DefaultLabel();
const GuiStyle& DefaultBox();

bool Button(Rect r, std::string_view text, const GuiStyle& style = DefaultButton());
bool Button(Rect r, const Texture* picture, const GuiStyle& style = DefaultButton());
void Label(Rect r, std::string_view text, const GuiStyle& style = DefaultLabel());
void Label(Rect r, const Texture* picture, const GuiStyle& style = DefaultLabel());
void Box(Rect r, std::string_view text, const GuiStyle& style = DefaultBox());
void Box(Rect r, const Texture* picture, const GuiStyle& style = DefaultBox());
void DrawTexture(Rect r, const Texture* picture, ScaleMode mode = ScaleMode::StretchToFill);

const GuiEvent& current();
Mat4 matrix();
void SetMatrix(const Mat4& m);
// The GUI tint multiplied into everything drawn.
Color color();
void SetColor(Color c);
// Lower draws on top (like the classic GUI depth); scripts set it before drawing.
int depth();
void SetDepth(int d);

// Size of `text` in GUI units for a style (for layout and tests).
Vec2 CalcSize(std::string_view text, const GuiStyle& style = DefaultLabel());
// Height of `text` laid out in `width` GUI units (wrapping when the style wraps).
float CalcHeight(std::string_view text, float width, const GuiStyle& style = DefaultLabel());

}  // namespace Gui

namespace Screen {
int width();
int height();
// Where buttons and readouts stay: the screen less what a notch or rounded corners take, in pixels
// from the top-left corner (the whole screen on most). The GUI's canvas is laid over it.
Rect safeArea();
}  // namespace Screen

// What the GUI drew this frame, in screen pixels, for the renderer (and for tests to inspect).
struct GuiVertex {
    Vec2 position;  // pixels from the top-left corner
    Vec2 uv;
    Vec4 color;
};
struct GuiDrawCmd {
    const Texture* texture = nullptr;  // null: solid colour
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};
struct GuiDrawList {
    std::vector<GuiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<GuiDrawCmd> commands;
    // Every text drawn (for tests and the state dump): the screen rectangle its lines cover, the words,
    // and the rectangle it was given to stay in.
    struct Text {
        Rect screenRect;
        std::string text;
        Rect place{};
    };
    std::vector<Text> texts;
    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
        texts.clear();
    }
};

namespace Gui {
// The list the GUI filled during this frame's paint pass; the renderer draws it over the cameras.
GuiDrawList& FrameDrawList();
}  // namespace Gui

}  // namespace rl
