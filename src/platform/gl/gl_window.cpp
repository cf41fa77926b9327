// The SDL2 window with its OpenGL 3.3 core context (a WebGL2 canvas in the browser build), its
// events and its screenshots.
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <vector>

#include <stb_image_write.h>

#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/files/png_file.h"
#include "platform/gl/gl_api.h"
#include "platform/gl/gl_renderer.h"
#include "platform/input/input.h"
#include "platform/render/frame_capture.h"
#include "platform/render/window.h"
#include "platform/services/device.h"

namespace rl {

namespace {

std::string KeyName(SDL_Keycode key) {
    if (key == SDLK_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The game's pad buttons and axes are numbered as SDL's game controller numbers its own.
static_assert(static_cast<int>(PadButton::A) == SDL_CONTROLLER_BUTTON_A &&
              static_cast<int>(PadButton::Start) == SDL_CONTROLLER_BUTTON_START &&
              static_cast<int>(PadButton::RightShoulder) == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER &&
              static_cast<int>(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::LeftX) == SDL_CONTROLLER_AXIS_LEFTX &&
              static_cast<int>(PadAxis::RightY) == SDL_CONTROLLER_AXIS_RIGHTY &&
              static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

std::optional<PadButton> PadButtonOf(Uint8 button) {
    if (button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) return std::nullopt;  // paddles, touchpad: unused
    return static_cast<PadButton>(button);
}

float AxisValue(Sint16 v) {
    return std::clamp(static_cast<float>(v) / 32767.f, -1.f, 1.f);
}

#ifdef __EMSCRIPTEN__
// The browser's clipboard, where the page may write it (a secure page; the write itself finishes later).
EM_JS(int, CopyToPageClipboard, (const char* text), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function(e) {
        console.warn("ridgeline: the clipboard refused the text: " + e);
    });
    return 1;
});
#endif

class SdlWindow final : public Window {
public:
    ~SdlWindow() override {
        for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
        renderer_.reset();  // its GL objects go while the context is still current
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        // The video system stays up for the rest of the process (see Create).
    }

    bool Create(const WindowOptions& o, std::string& error) {
        // The left button is finger 0 and a touch is a finger: no synthesised copies of either.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = Format(
                "no window: the video system cannot start ({}); a display is needed (set DISPLAY or run "
                "under Xvfb)",
                SDL_GetError());
            return false;
        }
        // The video system and the GL library stay loaded for the life of the process: unloading
        // the X and GL drivers turns their own allocations into nameless leaks in sanitizer builds,
        // and reopening them costs time.
        static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
        if (!glLoaded) {
            error = Format("no OpenGL library: SDL cannot load one ({})", SDL_GetError());
            return false;
        }
#ifdef __EMSCRIPTEN__
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);  // OpenGL ES 3.0 is WebGL2
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(1, o.width), std::max(1, o.height), flags);
        if (!window_) {
            error = Format("no window: SDL cannot open a {} x {} OpenGL window ({})", o.width, o.height,
                           SDL_GetError());
            return false;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (!context_) {
            error = Format("no OpenGL 3.3 core context: the graphics driver refused it ({})", SDL_GetError());
            return false;
        }
#ifndef __EMSCRIPTEN__
        if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
            error = Format("no OpenGL 3.3 core context: the driver offers only version {}.{}",
                           epoxy_gl_version() / 10, epoxy_gl_version() % 10);
            return false;
        }
#endif
        focusIsView_ = o.focusIsView;
        // Under a virtual display there is no vsync to have: that is not an error.
#ifdef __EMSCRIPTEN__
        vsync_ = true;  // the page's animation frames come at the display's refresh
#else
        vsync_ = o.vsync && SDL_GL_SetSwapInterval(1) == 0;
        if (!o.vsync) SDL_GL_SetSwapInterval(0);
#endif
        renderer_ = std::make_unique<gl::Renderer>();
        std::string why;
        if (!renderer_->Init(why)) {
            error = "no usable OpenGL 3.3: " + why;
            return false;
        }
        UpdateSize();
        // Gamepads are a bonus: without them the game plays by touch, mouse and keys as before.
        // Pads already plugged in arrive as "added" events on the first pump.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            Log::Warn("no gamepads: SDL cannot start its game controller support ({})", SDL_GetError());
        return true;
    }

    bool PumpEvents(Input& input) override {
        Present();
        if (const auto r = input.TakeRumble())
            for (auto& [id, pad] : pads_)
                SDL_GameControllerRumble(pad, static_cast<Uint16>(r->low * 0xFFFF),
                                         static_cast<Uint16>(r->high * 0xFFFF),
                                         static_cast<Uint32>(r->seconds * 1000));
        bool open = true;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    open = false;
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        e.window.event == SDL_WINDOWEVENT_RESIZED)
                        UpdateSize();
                    Visibility(e.window.event, input);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                        mouseDown_ = true;
                        input.FingerDown(0, Pixels(e.button.x, e.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID)
                        input.FingerMove(0, Pixels(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                        mouseDown_ = false;
                        input.FingerUp(0);
                    }
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP:
                    Finger(e.tfinger, input);
                    break;
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    if (e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
                    input.KeyDown(KeyName(e.key.keysym.sym));
                    break;
                case SDL_KEYUP:
                    input.KeyUp(KeyName(e.key.keysym.sym));
                    break;
                case SDL_CONTROLLERDEVICEADDED:
                    OpenPad(e.cdevice.which, input);
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                        SDL_GameControllerClose(it->second);
                        pads_.erase(it);
                        input.PadRemoved(e.cdevice.which);
                    }
                    break;
                case SDL_CONTROLLERBUTTONDOWN:
                case SDL_CONTROLLERBUTTONUP:
                    if (const auto b = PadButtonOf(e.cbutton.button); b && pads_.contains(e.cbutton.which)) {
                        if (e.type == SDL_CONTROLLERBUTTONDOWN)
                            input.PadButtonDown(e.cbutton.which, *b);
                        else
                            input.PadButtonUp(e.cbutton.which, *b);
                    }
                    break;
                case SDL_CONTROLLERAXISMOTION:
                    if (e.caxis.axis < SDL_CONTROLLER_AXIS_MAX && pads_.contains(e.caxis.which))
                        input.PadAxisMotion(e.caxis.which, static_cast<PadAxis>(e.caxis.axis),
                                            AxisValue(e.caxis.value));
                    break;
                default:
                    break;
            }
        }
        UpdateSize();
        input.SetScreenSize(width_, height_);
        input.SetPixelDensity(scaleX_);
        return open;
    }

    void Render(Runtime& rt) override {
        Present();
        UpdateSize();
        renderer_->Draw(rt, width_, height_, renderScale_);
        ServeCaptures(rt);
        // The swap waits for the next call, so a screenshot can still read this frame's back buffer.
        pending_ = true;
    }

    bool SaveScreenshot(const std::string& path, std::string& error) override {
        if (!pending_) {
            error = "no frame to save: call Render first";
            return false;
        }
        std::vector<uint8_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
        glFinish();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
        stbi_flip_vertically_on_write(1);
        if (!stbi_write_png(path.c_str(), width_, height_, 4, pixels.data(), width_ * 4)) {
            error = Format("cannot write the screenshot to {}: check that the folder exists and is writable",
                           path);
            return false;
        }
        return true;
    }

    int width() const override {
        return width_;
    }
    int height() const override {
        return height_;
    }
    bool vsync() const override {
        return vsync_;
    }
    int refreshRate() const override {
        SDL_DisplayMode mode{};
        if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
        return 60;
    }
    void SetRenderScale(float scale) override {
        renderScale_ = scale >= 1 ? 1 : scale > 0.1f ? scale : 0.1f;  // a NaN too
    }

private:
    void ServeCaptures(Runtime& rt) {
        FrameCapture& capture = rt.Get<FrameCapture>();
        capture.SetAvailable(true);
        for (const CaptureRequest& r : capture.TakeRequests()) {
            std::vector<uint8_t> rgba;
            CaptureResult result{r.path, false, ""};
            if (!renderer_->Capture(rt, r.width, r.height, rgba))
                result.error = "the picture could not be drawn";
            else
                result.ok = WritePngFile(r.path, r.width, r.height, rgba, result.error);
            capture.Report(std::move(result));
        }
    }

    void Present() {
        if (!pending_) return;
        pending_ = false;
        SDL_GL_SwapWindow(window_);
    }

    void UpdateSize() {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        width_ = std::max(1, w);
        height_ = std::max(1, h);
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        scaleX_ = ww > 0 ? static_cast<float>(width_) / static_cast<float>(ww) : 1.f;
        scaleY_ = wh > 0 ? static_cast<float>(height_) / static_cast<float>(wh) : 1.f;
    }

    // Mouse coordinates come in window points; the game works in drawable pixels.
    Vec2 Pixels(int x, int y) const {
        return {static_cast<float>(x) * scaleX_, static_cast<float>(y) * scaleY_};
    }

    void Finger(const SDL_TouchFingerEvent& f, Input& input) {
        if (f.touchId == SDL_MOUSE_TOUCHID) return;
        const Vec2 px{f.x * static_cast<float>(width_), f.y * static_cast<float>(height_)};
        auto it = fingers_.find(f.fingerId);
        if (f.type == SDL_FINGERDOWN) {
            // Real fingers take the lowest free id from 1; 0 is the mouse.
            int id = 1;
            while (std::any_of(fingers_.begin(), fingers_.end(), [id](auto& kv) { return kv.second == id; }))
                ++id;
            fingers_[f.fingerId] = id;
            input.FingerDown(id, px);
        } else if (it != fingers_.end()) {
            if (f.type == SDL_FINGERMOTION)
                input.FingerMove(it->second, px);
            else {
                input.FingerUp(it->second);
                fingers_.erase(it);
            }
        }
    }

    // `device` is SDL's device index; the pad is known by its instance id from then on.
    void OpenPad(int device, Input& input) {
        SDL_GameController* pad = SDL_GameControllerOpen(device);
        if (!pad) {
            Log::Warn("a gamepad was plugged in but cannot be opened ({})", SDL_GetError());
            return;
        }
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (pads_.contains(id)) {
            SDL_GameControllerClose(pad);  // announced twice (plugged in while the system started)
            return;
        }
        pads_[id] = pad;
        input.PadAdded(id);
        // Sticks and triggers that are not at rest already count from the first frame.
        for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
            input.PadAxisMotion(
                id, static_cast<PadAxis>(a),
                AxisValue(SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(a))));
    }

    // A window in the background or minimised is out of the player's view, as an app sent away is.
    void Visibility(Uint8 event, Input& input) {
        const bool wasInView = focused_ && !minimised_;
        switch (event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                focused_ = !focusIsView_;
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                focused_ = true;
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                minimised_ = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                minimised_ = false;
                break;
            default:
                return;
        }
        if (const bool inView = focused_ && !minimised_; inView != wasInView) input.SetInView(inView);
    }

    void ToggleFullscreen() {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        UpdateSize();
    }

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<gl::Renderer> renderer_;
    bool vsync_ = false, pending_ = false, mouseDown_ = false;
    bool focused_ = true, minimised_ = false;  // a window opens in front
    bool focusIsView_ = true;
    int width_ = 1, height_ = 1;
    float scaleX_ = 1, scaleY_ = 1;
    float renderScale_ = 1;
    std::map<SDL_FingerID, int> fingers_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace

}  // namespace rl

#if defined(__SANITIZE_ADDRESS__)
// The system's message bus library, which the video system starts, keeps a buffer it never frees;
// leak checks of sanitizer builds should report our leaks, not that one.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace rl {

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    auto w = std::make_unique<SdlWindow>();
    if (!w->Create(options, error)) return nullptr;
        // A desktop's share goes to the clipboard.
#ifdef __EMSCRIPTEN__
    Device::SetClipboardSink([](const std::string& text) { return CopyToPageClipboard(text.c_str()) != 0; });
#else
    Device::SetClipboardSink([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
#endif
    return w;
}

}  // namespace rl
