// Any bytes as the store's file (alone, with a write-ahead journal or with a rollback journal beside
// it), or as damage to the journal pages of a real store of the game's. The store opens without
// fault, and:
//   - a file it calls another program's is left byte for byte as it lay, with its journals;
//   - a file whose header carries another program's mark is never set aside or written;
//   - a store it writes keeps what it wrote, keys and journal tallies, across a reopen;
//   - a real store damaged only in its journal keeps every key it held;
//   - while one copy holds the store a second reads it and writes nothing (the busy path).
// Byte 0 picks the case (mod 4): 0 the rest is the file; 1 and 2 a 4-byte length, the file, then
// its WAL (1) or its rollback journal (2); 3 the rest is patches (page, 2-byte offset, length,
// bytes) over the journal pages of a real store. Byte 1 at 1 (mod 64) opens a second copy.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace fs = std::filesystem;

namespace {

fs::path g_dir;
std::string g_seed;                                       // a real store: keys and a journal of kills
std::vector<std::pair<std::string, int32_t>> g_seedKeys;  // what it holds
std::vector<long long> g_journalPages;                    // its journal's and tallies' pages
constexpr size_t kPage = 4096;
constexpr uint32_t kOurMark = 0x52444c4e;

void WriteFile(const fs::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> Folder() {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(g_dir))
        out[e.path().filename().string()] = ReadFile(e.path());
    return out;
}

bool AnySetAside() {
    for (const auto& e : fs::directory_iterator(g_dir))
        if (e.path().filename().string().starts_with("prefs.db.corrupt-")) return true;
    return false;
}

uint32_t BigEndian32(std::string_view b, size_t at) {
    if (b.size() < at + 4) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The header of a database another program marked as its own.
bool MarkedByAnother(std::string_view file) {
    const uint32_t mark = BigEndian32(file, 68);
    return file.size() >= 100 && file.starts_with(std::string_view("SQLite format 3\0", 16)) && mark != 0 &&
           mark != kOurMark;
}

void MakeSeed() {
    const fs::path seedDir = g_dir / "seed";
    fs::create_directories(seedDir);
    const std::string path = (seedDir / "prefs.db").string();
    {
        auto store = rl::Prefs::Open(path);
        for (int i = 0; i < 40; ++i) store->SetInt("Progress" + std::to_string(i), 1000 + i);
        g_seedKeys = store->All();
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(
        db,
        "BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) INSERT "
        "INTO journal(animal, level, rifle, distance, head, date) SELECT CASE i % 3 WHEN 0 THEN 'Stag' "
        "WHEN 1 THEN 'Wolf' ELSE 'Bear' END, 'Level6', 3, i % 700, i % 2, 1766550000 FROM n; COMMIT",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name IN ('journal', 'journal_tally')", -1, &st,
                       nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) g_journalPages.push_back(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);  // folds the WAL into the file
    g_seed = ReadFile(path);
    fs::remove_all(seedDir);
    if (g_seed.empty() || g_journalPages.empty()) std::abort();
}

// A real store with the patches over its journal pages only.
std::string DamagedSeed(const uint8_t* data, size_t size) {
    std::string file = g_seed;
    for (size_t at = 0; at + 4 <= size;) {
        const long long page = g_journalPages[data[at] % g_journalPages.size()];
        const size_t offset = (data[at + 1] | size_t{data[at + 2]} << 8) % kPage;
        const size_t length = std::min<size_t>(data[at + 3] % 64 + 1, size - at - 4);
        const size_t start = static_cast<size_t>(page - 1) * kPage + offset;
        for (size_t i = 0; i < length && start + i < file.size() && offset + i < kPage; ++i)
            file[start + i] = static_cast<char>(data[at + 4 + i]);
        at += 4 + length;
    }
    return file;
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
    MakeSeed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto& e : fs::directory_iterator(g_dir)) fs::remove_all(e.path());
    if (size < 2) return 0;
    const fs::path path = g_dir / "prefs.db";
    const int kind = data[0] % 4;
    // Rarely: the second copy waits out the store's busy timeout before it gives up.
    const bool secondCopy = (data[1] & 0x3f) == 1;
    data += 2;
    size -= 2;
    const auto bytes = [&](size_t from, size_t n) {
        return std::string_view(reinterpret_cast<const char*>(data) + from, n);
    };
    if (kind == 1 || kind == 2) {
        if (size < 4) return 0;
        const size_t fileSize =
            std::min<size_t>(size - 4, data[0] | data[1] << 8 | data[2] << 16 | size_t{data[3]} << 24);
        WriteFile(path, bytes(4, fileSize));
        WriteFile(path.string() + (kind == 1 ? "-wal" : "-journal"),
                  bytes(4 + fileSize, size - 4 - fileSize));
    } else if (kind == 3) {
        WriteFile(path, DamagedSeed(data, size));
    } else {
        WriteFile(path, bytes(0, size));
    }
    const auto before = Folder();
    const bool anotherMark = MarkedByAnother(before.at("prefs.db"));

    auto store = rl::Prefs::Open(path.string());
    const bool persistent = store->persistent();
    const rl::StoreTrouble trouble = store->trouble();
    const auto held = store->All();
    if (kind == 3 && (!persistent || held.size() < g_seedKeys.size() ||
                      !std::includes(held.begin(), held.end(), g_seedKeys.begin(), g_seedKeys.end())))
        __builtin_trap();  // a damaged journal cost keys
    if (anotherMark && (persistent || trouble != rl::StoreTrouble::NotOurs)) __builtin_trap();
    if (anotherMark && AnySetAside()) __builtin_trap();

    constexpr std::string_view kAnimals[] = {"Stag", "Wolf", "Bear"};
    const auto tallies = store->JournalTallies(kAnimals);
    store->SetInt("Earnings", 77);
    store->AddJournalEntry({.animal = "Stag", .level = "Level1", .rifle = 1, .distance = 90, .head = true});
    if (store->GetInt("Earnings") != 77) __builtin_trap();
    if (store->JournalTallies(kAnimals)[0].kills != tallies[0].kills + 1) __builtin_trap();
    (void)store->Journal();

    if (secondCopy && persistent) {
        // Another copy while this one holds the store: it reads the saved values and writes nothing.
        const auto holding = Folder();
        auto second = rl::Prefs::Open(path.string());
        if (second->persistent() || second->trouble() != rl::StoreTrouble::OtherCopy) __builtin_trap();
        if (second->GetInt("Earnings") != 77) __builtin_trap();
        second->SetInt("Earnings", 5);
        second.reset();
        if (Folder() != holding) __builtin_trap();
    }
    store.reset();

    if (trouble == rl::StoreTrouble::NotOurs && Folder() != before) __builtin_trap();  // not left as it lay
    if (persistent) {
        auto again = rl::Prefs::Open(path.string());
        if (!again->persistent() || again->GetInt("Earnings") != 77) __builtin_trap();
        if (again->JournalTallies(kAnimals)[0].kills != tallies[0].kills + 1) __builtin_trap();
        for (const auto& [key, value] : held)
            if (key != "Earnings" && again->GetInt(key) != value) __builtin_trap();  // a value lost
    }
    return 0;
}
