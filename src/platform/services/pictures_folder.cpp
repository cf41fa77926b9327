#include "platform/services/pictures_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/core/log.h"
#include "platform/files/small_file.h"

namespace rl {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::filesystem::path WithoutTrailingSlash(std::filesystem::path p) {
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();
    return p;
}

// A user-dirs file is a few lines; anything larger is not one.
constexpr size_t kMaxUserDirsBytes = 64 * 1024;

void WarnOnce(const std::filesystem::path& file, SmallFileRead read, const std::string& why) {
    static bool warned = false;
    if (warned) return;
    warned = true;
    const char* what = read == SmallFileRead::NotRegular ? "it is not a regular file"
                       : read == SmallFileRead::TooLarge ? "it is too large to be one"
                                                         : why.c_str();
    Log::Warn("the pictures folder named in '{}' is ignored ({}); replays are saved in ~/Pictures",
              file.string(), what);
}

// The value of XDG_PICTURES_DIR in a user-dirs file: "$HOME/..." or an absolute path in double
// quotes. Empty when the file names none, names it in another form, or points it at the home
// folder itself (which is how that file turns a folder off).
std::filesystem::path ConfiguredFolder(const std::filesystem::path& file, const std::string& home) {
    // Read only as a small regular file: a pipe there would otherwise hold the game for ever when a
    // replay is saved.
    std::string text, why;
    const SmallFileRead read = ReadSmallFile(file.string(), kMaxUserDirsBytes, text, why);
    if (read != SmallFileRead::Ok) {
        if (read != SmallFileRead::Missing) WarnOnce(file, read, why);
        return {};
    }
    std::istringstream in(text);
    std::string line, value;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 17, "XDG_PICTURES_DIR=") != 0) continue;
        std::string v = line.substr(start + 17);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t' || v.back() == '\r')) v.pop_back();
        if (v.size() < 2 || v.front() != '"' || v.back() != '"') continue;
        value = v.substr(1, v.size() - 2);  // the last line naming it counts
    }
    if (value.find('\\') != std::string::npos) return {};  // escapes: not worth guessing at
    std::filesystem::path folder;
    if (value.starts_with("$HOME")) {
        const std::string rest = value.substr(5);
        if (home.empty() || (!rest.empty() && rest.front() != '/')) return {};
        folder = std::filesystem::path(home) / std::filesystem::path(rest).relative_path();
    } else if (value.starts_with('/')) {
        folder = value;
    } else {
        return {};
    }
    folder = WithoutTrailingSlash(folder.lexically_normal());
    if (!home.empty() && folder == WithoutTrailingSlash(std::filesystem::path(home).lexically_normal()))
        return {};
    return folder;
}

}  // namespace

std::filesystem::path PicturesFolder() {
    const std::string home = Env("HOME");
    std::filesystem::path config = Env("XDG_CONFIG_HOME");
    if (config.empty() || !config.is_absolute())
        config = home.empty() ? "" : std::filesystem::path(home) / ".config";
    if (!config.empty())
        if (std::filesystem::path named = ConfiguredFolder(config / "user-dirs.dirs", home); !named.empty())
            return named;
    if (home.empty()) return {};
    return std::filesystem::path(home) / "Pictures";
}

std::string SafeFileName(std::string_view name) {
    std::string out;
    for (const char c : name) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                          c == ' ' || c == '-' || c == '_';
        out += keep ? c : '_';
        if (out.size() == 80) break;
    }
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out.empty() ? "_" : out;
}

bool MakeFreshFolder(const std::filesystem::path& parent, std::string_view name, std::filesystem::path& made,
                     std::string& error) {
    if (parent.empty()) {
        error = "there is no pictures folder (HOME is not set)";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    if (ec || !std::filesystem::is_directory(parent)) {
        error = "cannot make the folder " + parent.string() + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    const std::string base = SafeFileName(name);
    for (int n = 1; n <= 999; ++n) {
        const std::filesystem::path candidate = parent / (n == 1 ? base : base + " " + std::to_string(n));
        // mkdir makes the folder only when nothing of that name is there, so two saves never share one.
        if (::mkdir(candidate.c_str(), 0755) == 0) {
            made = candidate;
            return true;
        }
        if (errno != EEXIST) {
            error = "cannot write in " + parent.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    error = "cannot write in " + parent.string() + ": too many saved replays of that name";
    return false;
}

void RemoveFailedSave(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    std::error_code ec;
    for (const std::string& file : files) std::filesystem::remove(file, ec);
    if (!folder.empty()) std::filesystem::remove(folder, ec);  // only an empty folder goes
}

}  // namespace rl
