#include "app/state_json.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/state_dump.h"

namespace rl {

std::string StateJson(Runtime& rt) {
    const GameTime& t = rt.time();
    std::string out = "{\n";
    out += "  \"scene\": " + JsonString(rt.activeSceneName()) + ",\n";
    out += "  \"buildIndex\": " + JsonNumber(rt.activeSceneIndex()) + ",\n";
    out += "  \"frame\": " + JsonNumber(static_cast<double>(t.frameCount)) + ",\n";
    out += "  \"time\": " + JsonNumber(t.time) + ",\n";
    out += "  \"unscaledTime\": " + JsonNumber(t.unscaledTime) + ",\n";
    out += "  \"timeScale\": " + JsonNumber(t.timeScale) + ",\n";
    out += "  \"prefs\": {";
    bool first = true;
    for (auto& [key, value] : Prefs::Current().All()) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        out += JsonString(key) + ": " + JsonNumber(value);
    }
    out += first ? "}" : "\n  }";
    const std::string sections = DumpSections(rt);
    if (!sections.empty()) out += ",\n" + sections;
    out += "\n}\n";
    return out;
}

bool WriteStateJson(Runtime& rt, const std::string& path, std::string& error) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) {
            error = "cannot write the state dump '" + path + "': " + std::strerror(errno);
            return false;
        }
        f << StateJson(rt);
        if (!f.flush()) {
            error = "cannot write the state dump '" + path + "'";
            return false;
        }
    }
    // Readers never see half a file.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot write the state dump '" + path + "': " + std::strerror(errno);
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace rl
