/*
 * Builds log messages from a format and its arguments, and drops those under the current level.
 * Each level's method goes through Emit, which formats only what passes and hands the text to
 * Write.
 */
#pragma once
// Diagnostic log to stderr, with levels. Messages use "{}" placeholders, filled in order.
#include <sstream>
#include <string>
#include <string_view>

namespace rl {

// Order matters: the filter compares these values, and Off is above every level that prints.
enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

namespace detail {
// Ends the recursion when no arguments are left; any remaining "{}" is printed as it stands.
inline void FormatInto(std::ostringstream& out, std::string_view fmt) { out << fmt; }
template <class T, class... Rest>
void FormatInto(std::ostringstream& out, std::string_view fmt, const T& first, const Rest&... rest) {
    const auto at = fmt.find("{}");
    if (at == std::string_view::npos) {
        // Arguments beyond the last placeholder are dropped.
        out << fmt;
        return;
    }
    out << fmt.substr(0, at) << first;
    // Takes one argument per step: "a {} b {}" with 1 and 2 writes "a 1", then goes on with " b
    // {}" and 2.
    FormatInto(out, fmt.substr(at + 2), rest...);
}
}  // namespace detail

template <class... Args>
std::string Format(std::string_view fmt, const Args&... args) {
    std::ostringstream out;
    detail::FormatInto(out, fmt, args...);
    return out.str();
}

class Log {
public:
    static void SetLevel(LogLevel level);
    static LogLevel level();
    static void Write(LogLevel level, std::string_view message);
    template <class... A> static void Debug(std::string_view f, const A&... a) { Emit(LogLevel::Debug, f, a...); }
    template <class... A> static void Info(std::string_view f, const A&... a) { Emit(LogLevel::Info, f, a...); }
    template <class... A> static void Warn(std::string_view f, const A&... a) { Emit(LogLevel::Warn, f, a...); }
    template <class... A> static void Error(std::string_view f, const A&... a) { Emit(LogLevel::Error, f, a...); }

private:
    template <class... A>
    static void Emit(LogLevel l, std::string_view f, const A&... a) {
        if (l >= level()) Write(l, Format(f, a...));
    }
};

}  // namespace rl
