#include "app/state_json.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/checked_text.h"

#include "platform/core/runtime.h"
#include "platform/core/state_dump.h"
#include "platform/input/input.h"
#include "platform/render/render.h"
#include "platform/store/prefs.h"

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
    // What the player sees of the game: the screen and its pixels a point, the part of it controls
    // keep to, whether it is in view at all (a hidden page, a minimised window), and the pixels the
    // world was last drawn at (none headless).
    const Input& input = rt.Get<Input>();
    const Rect safe = input.safeArea();
    const RenderStats& drawn = rt.Get<RenderStats>();
    out += "  \"screen\": {\"width\": " + JsonNumber(input.screenWidth()) +
           ", \"height\": " + JsonNumber(input.screenHeight()) +
           ", \"pixelDensity\": " + JsonNumber(input.pixelDensity()) + ", \"safeArea\": [" +
           JsonNumber(safe.x) + ", " + JsonNumber(safe.y) + ", " + JsonNumber(safe.width) + ", " +
           JsonNumber(safe.height) + "], \"inView\": " + (input.inView() ? "true" : "false") +
           ", \"drawn\": [" + JsonNumber(drawn.sceneWidth) + ", " + JsonNumber(drawn.sceneHeight) + "]},\n";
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
    auto fail = [&](const std::string& why) {
        error = "cannot write the state dump " + QuoteForError(path) + ": " + why;
        return false;
    };
    // Only a file is ever replaced: never a device, a folder or whatever a link points at.
    struct stat st {};
    // lstat reports on a link itself, where stat would follow it. A path that doesn't exist yet
    // passes.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return fail("it exists and is not a regular file, so it is left as it is");
    const std::filesystem::path target(path);
    const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
    // A fresh name in the same folder, made exclusively, so no link planted there is followed.
    std::string hidden = target.filename().string();
    // For out/state.json the template is out/.state.json.XXXXXX; mkstemp overwrites the X's in
    // place, so tmp then holds the real name.
    hidden.insert(0, 1, '.');
    hidden += ".XXXXXX";
    std::string tmp = (dir / hidden).string();
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return fail(std::strerror(errno));
    const std::string text = StateJson(rt);
    // mkstemp creates the file readable by its owner alone; this lets other users read the dump.
    bool ok = ::fchmod(fd, 0644) == 0;
    for (size_t done = 0; ok && done < text.size();) {
        // A write may take only part of the text, so the loop resumes after the bytes already
        // done.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // Readers never see half a file, and the whole of it survives a power cut once renamed.
    ok = ok && ::fsync(fd) == 0;
    // Kept now because close can overwrite errno.
    const int writeErrno = errno;
    // The close stands first so that it also runs after a failed write.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), path.c_str()) != 0) {
        const int e = ok ? errno : writeErrno;
        ::unlink(tmp.c_str());
        return fail(std::strerror(e));
    }
    // Syncing the folder makes the rename itself durable. Failure here is ignored, since the dump
    // is already in place.
    if (const int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); d >= 0) {
        ::fsync(d);
        ::close(d);
    }
    return true;
}

}  // namespace rl
