/*
 * Joins the output of named section writers into JSON members and supplies the helpers that format
 * text and numbers. RegisterDumpSection fills a map that DumpSections walks in name order,
 * whatever the order of registration; a writer's text goes in as it stands, so it must already be
 * valid JSON.
 */
#include "platform/state_dump.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace rl {

// A function-local static exists from its first use, so sections can be registered during static
// initialisation.
static std::map<std::string, std::function<std::string(Runtime&)>>& Sections() {
    static std::map<std::string, std::function<std::string(Runtime&)>> sections;
    return sections;
}

void RegisterDumpSection(std::string name, std::function<std::string(Runtime&)> writeJson) {
    // A second registration under the same name replaces the first.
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

std::string JsonString(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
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
    if (v == std::floor(v) && std::abs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

}  // namespace rl
