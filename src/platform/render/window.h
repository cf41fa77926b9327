#pragma once
// The game window: an SDL2 window with an OpenGL 3.3 core context. Only the runner opens one;
// headless runs never do.
#include <memory>
#include <string>

namespace rl {

class Runtime;
class Input;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    // Whether the window losing the focus counts as the game going out of view (minimising always
    // does). Test windows opened beside each other on one display take the focus from each other.
    bool focusIsView = true;
    std::string title = "Ridgeline";
};

class Window {
public:
    // Null, with `error` saying what is missing, when no window or no OpenGL 3.3 context can be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    virtual ~Window() = default;

    // Feeds the events since the last call into `input` (fingers, the left mouse button as a finger,
    // keys, Escape and the phone's back key as "back", gamepads as they come and go with their
    // buttons, sticks and triggers; the window losing the focus or being minimised as the game
    // going out of view), keeps the input's screen size and pixel density current and handles F11.
    // False once the player has closed the window.
    virtual bool PumpEvents(Input& input) = 0;
    // Draws the runtime's cameras in depth order and then the GUI, and presents the frame.
    virtual void Render(Runtime& rt) = 0;
    // Writes the frame drawn by the last Render as PNG; false with `error` set when it cannot.
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Whether frames wait for the display (virtual displays have no vsync to offer; the browser's
    // animation frames always come at the display's refresh).
    virtual bool vsync() const = 0;
    // How often the display refreshes a second (60 where it does not say).
    virtual int refreshRate() const = 0;
    // The share of the window's pixels, across and down, the world is drawn at before it is scaled up
    // to fill the window; the GUI keeps every pixel. Taken as 1 above 1, and never below 0.1.
    virtual void SetRenderScale(float scale) = 0;
};

}  // namespace rl
