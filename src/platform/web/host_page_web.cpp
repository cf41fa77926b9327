// The page's hooks into the running game (see web/engine_hooks.js and web/page.js).
#include <emscripten.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/runtime.h"
#include "platform/input/input.h"
#include "platform/services/host_page.h"

// The state dump as a C string the page frees; "" when no run is on.
extern "C" EMSCRIPTEN_KEEPALIVE char* ridgeline_state() {
    const std::string state = rl::HostPage::State();
    char* text = static_cast<char*>(std::malloc(state.size() + 1));
    if (text) std::memcpy(text, state.c_str(), state.size() + 1);
    return text;
}

namespace {

rl::Input* GameInput() {
    return rl::Runtime::HasCurrent() ? &rl::Runtime::Current().Get<rl::Input>() : nullptr;
}

}  // namespace

// The browser's back (the phone's back button or gesture) is the game's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void ridgeline_back() {
    if (rl::Input* input = GameInput()) {
        input->KeyDown("back");
        input->KeyUp("back");
    }
}

// The page is hidden (another app, a call, the lock screen) or turned to portrait, or shown again.
extern "C" EMSCRIPTEN_KEEPALIVE void ridgeline_in_view(int inView) {
    if (rl::Input* input = GameInput()) input->SetInView(inView != 0);
}

// What the phone's notch and rounded corners take of each edge, in the canvas's pixels.
extern "C" EMSCRIPTEN_KEEPALIVE void ridgeline_safe_insets(float left, float top, float right, float bottom) {
    if (rl::Input* input = GameInput()) input->SetSafeInsets(left, top, right, bottom);
}
