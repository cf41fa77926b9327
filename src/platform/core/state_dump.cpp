/*
 * Collects JSON fragments from registered writers and supplies the text helpers they build them
 * with. Writers sit in one process-wide map, not in a runtime; a dump calls each with the given
 * runtime and pastes its result in verbatim, so a writer must return a complete JSON value.
 * Section names and object field names are quoted here, while field values must already be JSON.
 */
#include "platform/core/state_dump.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace rl {

// Built on first call, so a registration made during static initialisation finds the map ready.
static std::map<std::string, std::function<std::string(Runtime&)>>& Sections() {
    static std::map<std::string, std::function<std::string(Runtime&)>> sections;
    return sections;
}

void RegisterDumpSection(std::string name, std::function<std::string(Runtime&)> writeJson) {
    // A repeated name replaces the earlier writer; the map's sorting makes dump order
    // alphabetical, whatever the order of registration.
    Sections()[std::move(name)] = std::move(writeJson);
}

std::string DumpSections(Runtime& rt) {
    std::string out;
    for (auto& [name, fn] : Sections()) {
        if (!out.empty()) out += ",\n";
        out += "  " + JsonString(name) + ": " + fn(rt);
    }
    return out;
}

namespace {

// Length of the well-formed UTF-8 sequence at the start of `s`, or 0 when it is not one.
size_t Utf8Length(std::string_view s) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    size_t n = c < 0x80 ? 1 : (c & 0xe0) == 0xc0 ? 2 : (c & 0xf0) == 0xe0 ? 3 : (c & 0xf8) == 0xf0 ? 4 : 0;
    // Rejects a sequence cut off by the end of the text before its later bytes are read.
    if (n == 0 || n > s.size()) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((b(i) & 0xc0) != 0x80) return 0;
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF are not text.
    if (n == 2 && c < 0xc2) return 0;
    // E0 80 80 would be an overlong U+0000 and ED A0 80 the surrogate U+D800; the second byte
    // settles both.
    if (n == 3 && ((c == 0xe0 && b(1) < 0xa0) || (c == 0xed && b(1) >= 0xa0))) return 0;
    if (n == 4 && ((c == 0xf0 && b(1) < 0x90) || c > 0xf4 || (c == 0xf4 && b(1) >= 0x90))) return 0;
    return n;
}

}  // namespace

// Always valid JSON text in valid UTF-8: bytes that are not UTF-8 become U+FFFD.
std::string JsonString(std::string_view s) {
    std::string out = "\"";
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        const size_t n = Utf8Length(s.substr(i));
        if (n == 0) {
            out += "\\ufffd";
            // Skips one byte only, so C3 41 becomes U+FFFD followed by a kept "A".
            ++i;
            continue;
        }
        if (n > 1) {
            out += s.substr(i, n);
            i += n;
            continue;
        }
        ++i;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string JsonObject(std::initializer_list<std::pair<const char*, std::string>> fields) {
    std::string out = "{";
    for (const auto& [name, value] : fields) {
        if (out.size() > 1) out += ", ";
        out += JsonString(name) + ": " + value;
    }
    return out + "}";
}

std::string JsonNumber(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[32];
    // Whole values keep all their digits: 1234567 prints as such, where %.6g would give
    // 1.23457e+06.
    if (v == std::floor(v) && std::abs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

}  // namespace rl
