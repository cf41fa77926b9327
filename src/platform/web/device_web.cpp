// Opening pages and sharing from the browser build: a new tab, and the Web Share API where the
// browser has one.
#include <emscripten.h>

#include "platform/device_backend.h"

namespace {

// noopener: the page opened cannot reach back into the game's page.
EM_JS(void, OpenTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

// The share sheet answers later; a player who closes it has shared nothing, which is no error.
EM_JS(int, ShareWithSheet, (const char* subject, const char* body), {
    if (!navigator.share) return 0;
    navigator.share({title : UTF8ToString(subject), text : UTF8ToString(body)}).catch(function(){});
    return 1;
});

}  // namespace

namespace rl::device_backend {

void OpenPage(const std::string& url) {
    OpenTab(url.c_str());
}

bool ShareSheet(const std::string& subject, const std::string& body) {
    return ShareWithSheet(subject.c_str(), body.c_str()) != 0;
}

}  // namespace rl::device_backend
