#pragma once
// Pictures and texts placed straight on the screen (a crosshair, a score in a corner), outside any
// script's GUI code. Positions are in screen pixels from the bottom-left corner, like touches. They
// are drawn under the GUI, and a finger on a picture sends OnMouseDown / OnMouseEnter / OnMouseExit
// to the components of its object.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/service.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"

namespace rl {

class ScreenPicture : public Component {
public:
    TexturePtr texture;
    Rect pixelInset;      // screen pixels; x, y is the lower-left corner, from the bottom-left of the screen
    Color color;          // tint
    bool button = false;  // it acts when pressed, so a gamepad's focus may rest on it

    bool HitTest(Vec2 screenPointFromBottom) const { return pixelInset.Contains(screenPointFromBottom); }
    void OnEnable() override;
    void OnDisable() override;
};

class ScreenText : public Component {
public:
    std::string text;
    Vec2 position{
        0};  // screen pixels from the bottom-left; the anchor says which point of the text sits here
    float fontSize = 16;  // pixels
    Color color;
    TextAnchor anchor = TextAnchor::UpperLeft;
    FontStyle fontStyle = FontStyle::Normal;

    void OnEnable() override;
    void OnDisable() override;
};

// The screen elements shown now, in drawing order: higher transform z lies on top, then later enabled.
class ScreenLayer : public Service {
public:
    void Add(ScreenPicture& p);
    void Remove(ScreenPicture& p);
    void Add(ScreenText& t);
    void Remove(ScreenText& t);

    // The topmost shown picture under a point (screen pixels from the bottom-left), or null.
    ScreenPicture* PictureAt(Vec2 screenPointFromBottom);
    // The shown pictures that act as buttons now, bottom first.
    std::vector<ScreenPicture*> PictureButtons();
    // The picture a finger that is down now rests on, or null (aiming leaves such fingers alone).
    ScreenPicture* PictureUnder(int finger) const;
    // Sends enter / exit / press messages for one pointer event (top-left pixels).
    void Pointer(const PointerEvent& e, int screenHeight);
    void Paint(GuiDrawList& list, int screenHeight, long frame);

private:
    std::vector<ScreenPicture*> Pictures();  // shown ones, bottom first
    std::vector<Ref<ScreenPicture>> pictures_;
    std::vector<Ref<ScreenText>> texts_;
    std::vector<std::pair<int, Ref<ScreenPicture>>> under_;  // finger -> the picture it is on
};

}  // namespace rl
