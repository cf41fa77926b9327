// The preference store on SQLite: one table of key -> integer rows, WAL journal with a full sync on
// every commit, and an in-memory mirror in front so reads and unchanged writes never reach the disk.
#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <system_error>
#include <unordered_map>

#include "platform/log.h"
#include "platform/prefs.h"

namespace rl {

namespace {

namespace fs = std::filesystem;

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using Mirror = std::unordered_map<std::string, int32_t, KeyHash, std::equal_to<>>;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Why a store could not be opened: the file holds something that is not a store (set it aside and
// start afresh), or the place cannot be used at all (run in memory). A store that another process
// holds locked is "unusable", never set aside.
enum class Fault { None, NotAStore, Unusable };

struct Outcome {
    Fault fault = Fault::None;
    std::string what;
};

Fault Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a database of some other shape: no such table or column
        case SQLITE_MISMATCH:
            return Fault::NotAStore;
        default:
            return Fault::Unusable;
    }
}

// Makes a new directory entry (a created folder or file) survive power loss.
void SyncDir(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool MakeParentFolders(const fs::path& file, std::string& why) {
    const fs::path dir = file.parent_path();
    if (dir.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    std::vector<fs::path> missing;
    for (fs::path d = dir; !d.empty() && !fs::exists(d, ec); d = d.parent_path()) {
        missing.push_back(d);
        if (d == d.parent_path()) break;
    }
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        why = ec ? ec.message() : "not a folder";
        return false;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) SyncDir(it->parent_path());
    return true;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Renames an unreadable store (and the journal files that belong to it, so they are never replayed
// into the fresh store) to `<path>.corrupt-YYYYMMDD-HHMMSS`. Returns the new name, or "" on failure.
std::string SetAside(const std::string& path, std::string& why) {
    const std::string stem = path + ".corrupt-" + Timestamp();
    std::string aside = stem;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec); ++n) aside = stem + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        why = ec.message();
        return {};
    }
    for (const char* side : {"-wal", "-journal"})
        if (fs::exists(path + side, ec)) fs::rename(path + side, aside + side, ec);
    fs::remove(path + "-shm", ec);
    SyncDir(fs::path(path).parent_path());
    return aside;
}

}  // namespace

struct Prefs::Impl {
    std::string path;
    Mirror values;
    Db db;
    Stmt upsert;
    Stmt erase;
    long diskWrites = 0;
    bool failing = false;  // the last write failed; warn again only after one succeeds

    void Close() {
        upsert.reset();
        erase.reset();
        db.reset();
    }

    Outcome Fail(int rc) {
        Outcome o{Classify(rc), db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc)};
        return o;
    }

    Outcome Prepare(const char* sql, Stmt& out) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        return rc == SQLITE_OK ? Outcome{} : Fail(rc);
    }

    // Runs a statement to its end; `row` sees each result row.
    Outcome Run(const char* sql, const std::function<void(sqlite3_stmt*)>& row = {}) {
        Stmt st;
        if (Outcome o = Prepare(sql, st); o.fault != Fault::None) return o;
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
            if (row) row(st.get());
        return rc == SQLITE_DONE ? Outcome{} : Fail(rc);
    }

    Outcome Load() {
        values.clear();
        return Run("SELECT key, value FROM prefs", [&](sqlite3_stmt* st) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            const auto len = static_cast<size_t>(sqlite3_column_bytes(st, 0));
            const sqlite3_int64 v =
                std::clamp<sqlite3_int64>(sqlite3_column_int64(st, 1), INT32_MIN, INT32_MAX);
            if (key) values[std::string(key, len)] = static_cast<int32_t>(v);
        });
    }

    // A store we may read but not write still holds the player's progress: use it for this session.
    void SalvageReadOnly() {
        Close();
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) return;
        // Read-only and immutable: where the journal's side files cannot be made, SQLite reads the
        // file only when told that nothing else writes it.
        std::string uri = "file:";
        for (char ch : path) {
            if (ch == '%' || ch == '?' || ch == '#')
                uri += Format("%{}", ch == '%' ? "25" : ch == '?' ? "3f" : "23");
            else
                uri += ch;
        }
        uri += "?immutable=1";
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        db.reset(raw);
        if (rc != SQLITE_OK || Load().fault != Fault::None) values.clear();
        Close();
    }

    Outcome Connect() {
        sqlite3* raw = nullptr;
        const int rc =
            sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db.reset(raw);
        if (rc != SQLITE_OK) return {Fault::Unusable, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), 2000);
        if (sqlite3_db_readonly(db.get(), "main") == 1) return {Fault::Unusable, "the file is read-only"};

        bool intact = true;
        std::string problem;
        Outcome o = Run("PRAGMA quick_check", [&](sqlite3_stmt* st) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (!text || std::string_view(text) != "ok") {
                intact = false;
                if (problem.empty() && text) problem = text;
            }
        });
        if (o.fault != Fault::None) return o;
        if (!intact) return {Fault::NotAStore, "damaged: " + problem};

        // Read what is there before anything is written, so a file that is not ours stays as it was.
        bool hasTable = false;
        o = Run("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'",
                [&](sqlite3_stmt*) { hasTable = true; });
        if (o.fault != Fault::None) return o;
        values.clear();
        if (hasTable)
            if (o = Load(); o.fault != Fault::None) return o;

        std::string mode;
        o = Run("PRAGMA journal_mode=WAL", [&](sqlite3_stmt* st) {
            if (const auto* t = sqlite3_column_text(st, 0)) mode = reinterpret_cast<const char*>(t);
        });
        if (o.fault != Fault::None) return o;
        if (mode != "wal") return {Fault::Unusable, "the write-ahead journal cannot be used here"};
        if (o = Run("PRAGMA synchronous=FULL"); o.fault != Fault::None) return o;
        o =
            Run("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
                "WITHOUT ROWID");
        if (o.fault != Fault::None) return o;

        if (o = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                        "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                        upsert);
            o.fault != Fault::None)
            return o;
        if (o = Prepare("DELETE FROM prefs WHERE key = ?1", erase); o.fault != Fault::None) return o;
        SyncDir(fs::path(path).parent_path());  // the new store file and its journal are named for good
        return {};
    }

    // Steps a bound write statement; one autocommit transaction, synced before it returns.
    void Commit(sqlite3_stmt* st) {
        const int rc = sqlite3_step(st);
        std::string message = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db.get());
        sqlite3_reset(st);
        if (rc == SQLITE_DONE) {
            ++diskWrites;
            failing = false;
            return;
        }
        if (!failing)
            Log::Warn(
                "the preference store '{}' could not save a change ({}); changes are kept for this session "
                "only until saving works again: check free disk space and the file's permissions",
                path, message);
        failing = true;
    }

    void BindKey(sqlite3_stmt* st, std::string_view key) {
        // The caller's text lives until the statement has run; SQLite need not copy it.
        sqlite3_bind_text64(st, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

Prefs::Prefs(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Prefs::~Prefs() = default;

std::unique_ptr<Prefs> Prefs::InMemory() {
    return std::unique_ptr<Prefs>(new Prefs(std::make_unique<Impl>()));
}

std::unique_ptr<Prefs> Prefs::Open(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    auto inMemory = [&](const std::string& why) {
        impl->Close();
        Log::Warn(
            "cannot save preferences at '{}' ({}); changes made this session are kept in memory and are "
            "lost when the game quits. Make the folder writable or point XDG_DATA_HOME at a writable one.",
            path, why);
        return std::unique_ptr<Prefs>(new Prefs(std::move(impl)));
    };

    std::string why;
    if (path.empty()) return inMemory("no path given");
    if (!MakeParentFolders(path, why)) return inMemory("its folder cannot be made: " + why);
    Outcome o = impl->Connect();
    if (o.fault == Fault::NotAStore) {
        impl->Close();
        const std::string aside = SetAside(path, why);
        if (aside.empty())
            return inMemory("the file is not a preference store and cannot be moved aside: " + why);
        Log::Warn(
            "the preference store '{}' could not be read ({}); it was kept as '{}' and a fresh store was "
            "started, so settings and progress begin anew",
            path, o.what, aside);
        o = impl->Connect();
    }
    if (o.fault != Fault::None) {
        impl->SalvageReadOnly();
        return inMemory(impl->values.empty() ? o.what : o.what + "; its saved values are used");
    }
    return std::unique_ptr<Prefs>(new Prefs(std::move(impl)));
}

std::string Prefs::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid by its own rules and is ignored.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/ridgeline/prefs.db";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw && pw->pw_dir ? pw->pw_dir : ".";
    }
    return std::string(home) + "/.local/share/ridgeline/prefs.db";
}

int32_t Prefs::GetInt(std::string_view key) const {
    const auto it = impl_->values.find(key);
    return it == impl_->values.end() ? 0 : it->second;
}

void Prefs::SetInt(std::string_view key, int32_t value) {
    Impl& m = *impl_;
    auto it = m.values.find(key);
    if (it != m.values.end() && it->second == value) return;
    if (m.db) {
        m.BindKey(m.upsert.get(), key);
        sqlite3_bind_int(m.upsert.get(), 2, value);
        m.Commit(m.upsert.get());
    }
    if (it != m.values.end())
        it->second = value;
    else
        m.values.emplace(std::string(key), value);
}

bool Prefs::HasKey(std::string_view key) const {
    return impl_->values.find(key) != impl_->values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    Impl& m = *impl_;
    const auto it = m.values.find(key);
    if (it == m.values.end()) return;
    if (m.db) {
        m.BindKey(m.erase.get(), key);
        m.Commit(m.erase.get());
    }
    m.values.erase(it);
}

std::vector<std::pair<std::string, int32_t>> Prefs::All() const {
    std::vector<std::pair<std::string, int32_t>> out(impl_->values.begin(), impl_->values.end());
    std::sort(out.begin(), out.end());
    return out;
}

bool Prefs::persistent() const {
    return impl_->db != nullptr;
}
const std::string& Prefs::path() const {
    return impl_->path;
}
long Prefs::diskWrites() const {
    return impl_->diskWrites;
}

static std::unique_ptr<Prefs>& Installed() {
    static std::unique_ptr<Prefs> current;
    return current;
}

Prefs& Prefs::Current() {
    auto& current = Installed();
    if (!current) current = InMemory();
    return *current;
}

void Prefs::SetCurrent(std::unique_ptr<Prefs> p) {
    Installed() = std::move(p);
}

}  // namespace rl
