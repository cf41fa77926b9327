#pragma once
// The device's own ways of opening a page and sharing, one file per backend (device_native.cpp,
// web/device_web.cpp) under the Device service, which checks and records every request first.
#include <string>
#include <vector>

namespace rl::device_backend {

// Opens a checked web address in the system's browser (a new tab in the browser build) without
// waiting on it.
void OpenPage(const std::string& url);
// Hands the text to the system's share sheet; false where there is none (the desktop, a browser
// without the Web Share API).
bool ShareSheet(const std::string& subject, const std::string& body);
// The languages the system's user reads, most wanted first, as the system names them ("de_DE.UTF-8" from
// the desktop's locale, "pt-BR" from the browser); empty when it says none.
std::vector<std::string> SystemLocales();

}  // namespace rl::device_backend
