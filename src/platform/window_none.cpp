#include "platform/window.h"

namespace rl {

// Until the window backend lands, windowed runs say so plainly.
std::unique_ptr<Window> Window::Open(const WindowOptions&, std::string& error) {
    error = "this build has no window support";
    return nullptr;
}

}  // namespace rl
