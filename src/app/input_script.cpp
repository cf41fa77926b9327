#include "app/input_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "app/checked_text.h"
#include "platform/input.h"

namespace rl {

namespace {

bool ToInt(const std::string& s, int& out) {
    double v = 0;
    if (s.find_first_of(".eE") != std::string::npos || !ParseNumberIn(s, 0, 1000, v)) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

bool ReadInputScript(const std::string& path, std::string& text, std::string& error) {
    const std::string name = QuoteForError(path);
    // Non-blocking, so a pipe with no writer cannot hold the game before it is found not to be a file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = "cannot read the input script " + name + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) error = "the input script " + name + " is not a regular file";
    if (ok && static_cast<unsigned long long>(st.st_size) > kMaxScriptBytes) {
        ok = false;
        error =
            "the input script " + name + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
    }
    text.clear();
    char buf[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot read the input script " + name + ": " + std::strerror(errno);
            ok = false;
        } else if (text.size() + static_cast<size_t>(n) > kMaxScriptBytes) {
            error = "the input script " + name + " is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                    " MB";
            ok = false;
        } else {
            text.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return ok;
}

bool ParseInputScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (raw.size() > kMaxScriptLineBytes) {
            error = "input script line " + std::to_string(lineNo) + ": longer than " +
                    std::to_string(kMaxScriptLineBytes) + " bytes";
            return false;
        }
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream line(raw);
        std::vector<std::string> w;
        for (std::string word; line >> word;) w.push_back(word);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            error = "input script line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        ScriptEvent e;
        e.line = lineNo;
        if (!ParseNumberIn(w[0], 0, kMaxScriptSeconds, e.at))
            return fail("it must start with the time in seconds, 0 to 1000000, not " + QuoteForError(w[0]));
        if (w.size() < 2)
            return fail("a verb must follow the time (down, move, up, tap, key, screenshot, dump, quit)");
        const std::string& verb = w[1];
        auto args = [&](size_t n, const char* form) {
            if (w.size() != n + 2) return fail(QuoteForError(verb) + " takes: " + form);
            return true;
        };
        auto point = [&](size_t i) {
            double x, y;
            if (!ParseNumberIn(w[i], -kMaxScriptPixels, kMaxScriptPixels, x) ||
                !ParseNumberIn(w[i + 1], -kMaxScriptPixels, kMaxScriptPixels, y))
                return fail("x and y must be numbers of window pixels, -100000 to 100000, not " +
                            QuoteForError(w[i] + " " + w[i + 1]));
            e.position = Vec2(static_cast<float>(x), static_cast<float>(y));
            return true;
        };
        auto finger = [&](size_t i) {
            if (!ToInt(w[i], e.finger))
                return fail("the finger id must be a whole number 0 to 1000, not " + QuoteForError(w[i]));
            return true;
        };
        if (verb == "down" || verb == "move") {
            e.verb = verb == "down" ? ScriptEvent::Verb::Down : ScriptEvent::Verb::Move;
            if (!args(3, "<id> <x> <y>") || !finger(2) || !point(3)) return false;
        } else if (verb == "up") {
            e.verb = ScriptEvent::Verb::Up;
            if (!args(1, "<id>") || !finger(2)) return false;
        } else if (verb == "tap") {
            e.verb = ScriptEvent::Verb::Tap;
            if (!args(2, "<x> <y>") || !point(2)) return false;
        } else if (verb == "key") {
            e.verb = ScriptEvent::Verb::Key;
            if (!args(1, "<name>, such as back, space or f")) return false;
            e.text = w[2];
            std::transform(e.text.begin(), e.text.end(), e.text.begin(),
                           [](unsigned char c) { return std::tolower(c); });
        } else if (verb == "screenshot" || verb == "dump") {
            e.verb = verb == "dump" ? ScriptEvent::Verb::Dump : ScriptEvent::Verb::Screenshot;
            if (!args(1, "<path>")) return false;
            e.text = w[2];
        } else if (verb == "quit") {
            e.verb = ScriptEvent::Verb::Quit;
            if (!args(0, "nothing more")) return false;
        } else {
            return fail("unknown verb " + QuoteForError(verb) +
                        " (down, move, up, tap, key, screenshot, dump, quit)");
        }
        out.push_back(std::move(e));
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.at < b.at; });
    return true;
}

// A tap uses its own finger id so it never ends a finger the script holds down.
static constexpr int kTapFinger = 1001;

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

std::vector<ScriptEvent> ScriptPlayer::Feed(double now, Input& input) {
    std::vector<ScriptEvent> actions;
    for (const ScriptEvent& r : releases_) {
        if (r.verb == ScriptEvent::Verb::Tap)
            input.FingerUp(kTapFinger);
        else
            input.KeyUp(r.text);
    }
    releases_.clear();
    while (next_ < events_.size() && events_[next_].at <= now + 1e-9) {
        const ScriptEvent& e = events_[next_++];
        switch (e.verb) {
            case ScriptEvent::Verb::Down:
                input.FingerDown(e.finger, e.position);
                break;
            case ScriptEvent::Verb::Move:
                input.FingerMove(e.finger, e.position);
                break;
            case ScriptEvent::Verb::Up:
                input.FingerUp(e.finger);
                break;
            case ScriptEvent::Verb::Tap:
                input.FingerDown(kTapFinger, e.position);
                releases_.push_back(e);
                break;
            case ScriptEvent::Verb::Key:
                input.KeyDown(e.text);
                releases_.push_back(e);
                break;
            default:
                actions.push_back(e);
                break;
        }
    }
    return actions;
}

}  // namespace rl
