// Any bytes as the store's file: the store opens without fault; a store it writes keeps what it
// wrote; a file it neither took nor set aside is left as it was. Input that starts with byte 1 and a
// 4-byte length is a store file of that length followed by its write-ahead journal.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/log.h"
#include "platform/prefs.h"

namespace fs = std::filesystem;

namespace {

fs::path g_dir;

void WriteFile(const fs::path& p, const uint8_t* data, size_t size) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool AnySetAside() {
    for (const auto& e : fs::directory_iterator(g_dir))
        if (e.path().filename().string().starts_with("prefs.db.corrupt-")) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A memory-backed folder where there is one: the store syncs every write.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string tmpl = (base / "ridgeline-fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    g_dir = tmpl;
    std::atexit([] { fs::remove_all(g_dir); });
    rl::Log::SetLevel(rl::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto& e : fs::directory_iterator(g_dir)) fs::remove_all(e.path());
    const fs::path path = g_dir / "prefs.db";
    const bool withJournal = size >= 5 && data[0] == 1;
    if (withJournal) {
        const size_t dbSize =
            std::min<size_t>(size - 5, data[1] | data[2] << 8 | data[3] << 16 | size_t{data[4]} << 24);
        WriteFile(path, data + 5, dbSize);
        WriteFile(g_dir / "prefs.db-wal", data + 5 + dbSize, size - 5 - dbSize);
    } else {
        WriteFile(path, data, size);
    }
    const std::string before = ReadFile(path);

    auto store = rl::Prefs::Open(path.string());
    const bool persistent = store->persistent();
    (void)store->All();
    store->SetInt("Earnings", 77);
    if (store->GetInt("Earnings") != 77) __builtin_trap();
    store.reset();
    if (persistent) {
        auto again = rl::Prefs::Open(path.string());
        if (!again->persistent() || again->GetInt("Earnings") != 77) __builtin_trap();
    } else if (!withJournal && !AnySetAside() && ReadFile(path) != before) {
        __builtin_trap();
    }
    return 0;
}
