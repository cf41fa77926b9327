/*
 * Holds one process-wide level, set from the environment during static initialisation, and prints
 * finished messages to stderr.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rl {

static LogLevel InitialLevel() {
    const char* env = std::getenv("RIDGELINE_LOG");
    if (!env) return LogLevel::Info;
    if (!std::strcmp(env, "debug")) return LogLevel::Debug;
    if (!std::strcmp(env, "warn")) return LogLevel::Warn;
    if (!std::strcmp(env, "error")) return LogLevel::Error;
    if (!std::strcmp(env, "off")) return LogLevel::Off;
    // Matching is exact and case-sensitive, so "warning" or "DEBUG" ends up here.
    return LogLevel::Info;
}

static LogLevel g_level = InitialLevel();

void Log::SetLevel(LogLevel level) {
    g_level = level;
}
LogLevel Log::level() {
    return g_level;
}

// Level must be Debug to Error, since it indexes names. The precision bounds the text, which need
// not be null-terminated.
void Log::Write(LogLevel level, std::string_view message) {
    static const char* names[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "ridgeline: %s: %.*s\n", names[static_cast<int>(level)],
                 static_cast<int>(message.size()), message.data());
}

}  // namespace rl
