/*
 * Stores finished pictures as files in a folder and reads them back, so that processes sharing the
 * folder can share the pixels. Both Find and Keep start from Open, turn the key into a path with
 * PathOf, and then use the same field order, so a change to one must be matched in the other.
 * Their shared state is the folder string, which is read from the environment at first use and can
 * be replaced through UseFolder. Anything that fails to match on reading counts as no picture.
 */
#include "platform/files/picture_shelf.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

namespace rl::PictureShelf {

namespace {

// A kept picture: magic, key, name, size, sampling and slice, then the pixels as they lie in memory.
constexpr std::array<char, 8> kMagic{'R', 'L', 'S', 'H', 'E', 'L', 'F', '1'};
constexpr uint32_t kMaxText = 4096;
constexpr int32_t kMaxSide = 16384;

// The environment is read once, on the first call. The reference lets UseFolder overwrite the
// value afterwards.
std::string& Folder() {
    static std::string folder = [] {
        const char* named = std::getenv("RIDGELINE_PICTURE_SHELF");
        return std::string(named ? named : "");
    }();
    return folder;
}

// One file per key, named by the key's hash; the key inside tells two keys of one hash apart.
std::string PathOf(std::string_view key) {
    // This is 64-bit FNV-1a. The cast to uint8_t keeps the hash the same whether char is signed or
    // not.
    uint64_t h = 14695981039346656037ull;
    for (const char c : key) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.pic", static_cast<unsigned long long>(h));
    return Folder() + "/" + name;
}

// The struct goes to disk as raw memory: 8 + 4 + 16 = 28 bytes in the machine's own byte order.
// Changing a field changes the file format, so kMagic has to change too.
struct Header {
    int32_t width, height;
    uint8_t filterLinear, repeat, mipmaps, unused;
    int32_t left, right, top, bottom;
};

template <class T>
bool Read(std::istream& in, T& v) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&v), sizeof v));
}

// The length is checked before the resize, so a damaged file cannot ask for more than kMaxText
// bytes.
bool ReadText(std::istream& in, std::string& s) {
    uint32_t n = 0;
    if (!Read(in, n) || n > kMaxText) return false;
    s.resize(n);
    return static_cast<bool>(in.read(s.data(), n));
}

template <class T>
void Write(std::ostream& out, const T& v) {
    out.write(reinterpret_cast<const char*>(&v), sizeof v);
}

void WriteText(std::ostream& out, std::string_view s) {
    Write(out, static_cast<uint32_t>(s.size()));
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
}

}  // namespace

bool Open() {
    return !Folder().empty();
}

void UseFolder(std::string folder) {
    Folder() = std::move(folder);
}

// Returns null at the first check that fails; the texture is handed over only once the whole file
// has matched.
TexturePtr Find(std::string_view key) {
    if (!Open() || key.size() > kMaxText) return nullptr;
    std::ifstream in(PathOf(key), std::ios::binary);
    if (!in) return nullptr;
    std::array<char, kMagic.size()> magic{};
    std::string keptKey, name;
    Header h{};
    if (!in.read(magic.data(), magic.size()) || magic != kMagic || !ReadText(in, keptKey) || keptKey != key ||
        !ReadText(in, name) || !Read(in, h))
        return nullptr;
    // Checked before the texture is allocated. A side of zero is accepted and then no pixels are
    // read.
    if (h.width < 0 || h.height < 0 || h.width > kMaxSide || h.height > kMaxSide) return nullptr;
    auto t = std::make_shared<Texture>(h.width, h.height);
    const auto bytes = static_cast<std::streamsize>(h.width) * h.height * 4;
    if (bytes > 0 && !in.read(reinterpret_cast<char*>(t->data()), bytes)) return nullptr;
    if (in.peek() != std::char_traits<char>::eof()) return nullptr;  // more than this shelf wrote
    t->name = std::move(name);
    t->filterLinear = h.filterLinear != 0;
    t->repeat = h.repeat != 0;
    t->mipmaps = h.mipmaps != 0;
    t->slice = {.left = h.left, .right = h.right, .top = h.top, .bottom = h.bottom};
    return t;
}

void Keep(std::string_view key, const Texture& picture) {
    if (!Open() || key.size() > kMaxText || picture.name.size() > kMaxText) return;
    // Written aside and renamed into place, so a reader finds the whole picture or none: processes
    // painting the same picture at once each put down the same bytes.
    static std::atomic<unsigned> written{0};
    const std::string path = PathOf(key);
    // The process id and the counter give each write its own name, even when two threads keep the
    // same key.
    const std::string aside =
        path + "." + std::to_string(getpid()) + "." + std::to_string(written++) + ".part";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(kMagic.data(), kMagic.size());
        WriteText(out, key);
        WriteText(out, picture.name);
        const Header h{picture.width(),
                       picture.height(),
                       static_cast<uint8_t>(picture.filterLinear),
                       static_cast<uint8_t>(picture.repeat),
                       static_cast<uint8_t>(picture.mipmaps),
                       0,
                       picture.slice.left,
                       picture.slice.right,
                       picture.slice.top,
                       picture.slice.bottom};
        Write(out, h);
        out.write(reinterpret_cast<const char*>(picture.data()),
                  static_cast<std::streamsize>(picture.width()) * picture.height() * 4);
        // Closing flushes the last bytes, so a full disk shows up in the test below.
        out.close();
        if (!out) {
            std::remove(aside.c_str());
            return;
        }
    }
    // On POSIX the rename replaces an earlier file of that name in one step.
    if (std::rename(aside.c_str(), path.c_str()) != 0) std::remove(aside.c_str());
}

}  // namespace rl::PictureShelf
