// Opening pages and sharing from the browser build: a new tab, and the Web Share API where the
// browser has one.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/services/device_backend.h"

namespace {

// noopener: the page opened cannot reach back into the game's page.
EM_JS(void, OpenTab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });

// The share sheet answers later; a player who closes it has shared nothing, which is no error.
EM_JS(int, ShareWithSheet, (const char* subject, const char* body), {
    if (!navigator.share) return 0;
    navigator.share({title : UTF8ToString(subject), text : UTF8ToString(body)}).catch(function(){});
    return 1;
});

// navigator.languages, most wanted first, one a line; the one navigator.language where the list is missing.
EM_JS(char*, BrowserLanguages, (), {
    var list =
        navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
    return stringToNewUTF8(list.join("\n"));
});

}  // namespace

namespace rl::device_backend {

void OpenPage(const std::string& url) {
    OpenTab(url.c_str());
}

bool ShareSheet(const std::string& subject, const std::string& body) {
    return ShareWithSheet(subject.c_str(), body.c_str()) != 0;
}

std::vector<std::string> SystemLocales() {
    const std::unique_ptr<char, decltype(&std::free)> joined(BrowserLanguages(), &std::free);
    std::vector<std::string> out;
    std::string_view rest = joined ? joined.get() : "";
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        if (const std::string_view one = rest.substr(0, end); !one.empty()) out.emplace_back(one);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    return out;
}

}  // namespace rl::device_backend
