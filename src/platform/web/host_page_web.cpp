// The page's hooks into the running game (see web/engine_hooks.js).
#include <emscripten.h>

#include <cstdlib>
#include <cstring>

#include "platform/host_page.h"

// The state dump as a C string the page frees; "" when no run is on.
extern "C" EMSCRIPTEN_KEEPALIVE char* ridgeline_state() {
    const std::string state = rl::HostPage::State();
    char* text = static_cast<char*>(std::malloc(state.size() + 1));
    if (text) std::memcpy(text, state.c_str(), state.size() + 1);
    return text;
}
