#include "app/checked_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rl {

bool ParseNumberIn(std::string_view text, double lo, double hi, double& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    // strtod, not from_chars: the browser build's standard library reads no floating point with the
    // latter. The characters allowed above leave strtod nothing locale-bound to read.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double v = copy.empty() ? 0 : std::strtod(copy.c_str(), &end);
    if (copy.empty() || copy.front() == '+' || errno == ERANGE || end != copy.c_str() + copy.size() ||
        !std::isfinite(v) || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

std::string QuoteForError(std::string_view text) {
    constexpr size_t kMaxShown = 80;  // characters between the quotes, escapes included
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "'";
    size_t used = 0;
    for (; used < text.size(); ++used) {
        const auto c = static_cast<unsigned char>(text[used]);
        const bool plain = c >= 0x20 && c < 0x7f;
        // The minus 1 discounts the opening quote. An escape takes 4 characters, so 20 unprintable
        // bytes fill the 80 and the next one ends the loop.
        if (out.size() - 1 + (plain ? 1 : 4) > kMaxShown) break;
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    out += "'";
    if (used < text.size()) out += " (cut short: " + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace rl
