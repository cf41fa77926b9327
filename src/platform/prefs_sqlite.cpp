// The preference store on SQLite: one table of key -> integer rows, WAL journal with a full sync on
// every commit and a checkpoint every few pages, and an in-memory mirror in front so reads and unchanged
// writes never reach the disk. Changes the disk refuses wait in `pending` until a later write or the
// close lands them. The connection holds the file exclusively, so a second copy of the game sees the
// store busy and runs from memory instead of overwriting the first copy's progress.
#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/store_sync.h"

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

// Why a store could not be opened: the file holds a damaged store (set it aside and start afresh),
// another program's database (leave it be), a store another copy holds (read its values), or the place
// cannot be used at all (run in memory). Only a damaged store is ever moved.
enum class Fault { None, NotAStore, Foreign, Busy, Unusable };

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
        case SQLITE_CONSTRAINT:  // a table that refuses our rows
            return Fault::NotAStore;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Fault::Busy;
        default:
            return Fault::Unusable;
    }
}

// Our mark in the database header ("RDLN"), and the layout version of the table below.
constexpr int kApplicationId = 0x52444c4e;
constexpr int kLayoutVersion = 1;
// The table as SQLite records it; a store whose schema differs in any way is not one we wrote.
constexpr const char* kTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
// The hunting journal, one row a kill; stores from before it gain it when they open.
constexpr const char* kJournalSql =
    "CREATE TABLE journal(id INTEGER PRIMARY KEY, animal TEXT NOT NULL, level TEXT NOT NULL, "
    "rifle INTEGER NOT NULL, distance REAL NOT NULL, head INTEGER NOT NULL, date INTEGER NOT NULL)";

// SQLite reads a name starting "file:" as a URI (query options and all); "./" keeps it a file name.
std::string PlainFileName(const std::string& path) {
    return path.starts_with("file:") ? "./" + path : path;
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
    std::vector<JournalEntry> journal;
    size_t journalSaved = 0;  // entries of `journal` on disk; the rest wait like `pending`
    // Changes not yet on disk: the value to store, or nullopt for a removed key.
    std::map<std::string, std::optional<int32_t>, std::less<>> pending;
    Db db;
    Stmt upsert;
    Stmt erase;
    Stmt addEntry;
    long diskWrites = 0;
    bool hasJournal = false;  // the file holds the journal table
    bool failing = false;     // saving fails: warned once, and once more when it works again
    bool simulateFull = false;
    StoreTrouble openTrouble = StoreTrouble::None;  // why Open fell back to memory

    ~Impl() {
        if (!db || Flush()) return;
        Log::Warn("{} change(s) to the preference store '{}' could not be saved before the game closed",
                  Unsaved(), path);
    }

    void Close() {
        addEntry.reset();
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

    Outcome ReadInt(const char* sql, long long& out) {
        out = 0;
        return Run(sql, [&](sqlite3_stmt* st) { out = sqlite3_column_int64(st, 0); });
    }

    Outcome LoadJournal() {
        journal.clear();
        Outcome o = Run("SELECT animal, level, rifle, distance, head, date FROM journal ORDER BY id",
                        [&](sqlite3_stmt* st) {
                            auto text = [&](int col) {
                                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
                                return std::string(t ? t : "");
                            };
                            journal.push_back({.animal = text(0),
                                               .level = text(1),
                                               .rifle = sqlite3_column_int(st, 2),
                                               .distance = sqlite3_column_double(st, 3),
                                               .head = sqlite3_column_int(st, 4) != 0,
                                               .date = sqlite3_column_int64(st, 5)});
                        });
        journalSaved = journal.size();
        return o;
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
        if (LoadCopy()) return;
        // Read-only and immutable: SQLite reads the file alone (without the changes its journal
        // holds) when told that nothing else writes it.
        std::string uri = "file:";
        for (char ch : PlainFileName(path)) {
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
        if (rc == SQLITE_OK && LoadJournal().fault != Fault::None) journal.clear();
        journalSaved = journal.size();
        Close();
    }

    // Reads a private copy of the store and its journal, so the latest changes another copy of the
    // game made (still in the journal) count too. False when no copy can be made or read.
    bool LoadCopy() {
        std::string tmpl = (fs::temp_directory_path() / "ridgeline-prefs-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) return false;
        const fs::path dir = tmpl, copy = dir / "prefs.db";
        std::error_code ec;
        fs::copy_file(path, copy, ec);
        bool ok = !ec;
        if (ok && fs::exists(path + "-wal", ec))
            ok = fs::copy_file(path + "-wal", copy.string() + "-wal", ec);
        sqlite3* raw = nullptr;
        if (ok) ok = sqlite3_open_v2(copy.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        db.reset(raw);
        if (ok) ok = Load().fault == Fault::None;
        if (!ok) values.clear();
        if (ok && LoadJournal().fault != Fault::None) journal.clear();  // a store from before the journal
        journalSaved = journal.size();
        Close();
        fs::remove_all(dir, ec);
        return ok;
    }

    // What the file holds, read before anything is written so a database that is not ours stays as
    // it was: nothing yet (a fresh store), our store, a damaged one, or another program's database.
    Outcome Recognise(bool& fresh) {
        long long appId = 0, version = 0;
        if (Outcome o = ReadInt("PRAGMA application_id", appId); o.fault != Fault::None) return o;
        if (Outcome o = ReadInt("PRAGMA user_version", version); o.fault != Fault::None) return o;
        int objects = 0;
        bool ourTable = false, hasPrefs = false;
        hasJournal = false;
        Outcome o = Run("SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* st) {
            ++objects;
            auto text = [&](int col) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
                return std::string_view(t ? t : "");
            };
            if (text(1) == "prefs") {
                hasPrefs = true;
                ourTable = text(0) == "table" && text(2) == kTableSql;
            }
            if (text(1) == "journal") hasJournal = text(0) == "table" && text(2) == kJournalSql;
        });
        if (o.fault != Fault::None) return o;
        fresh = objects == 0 && (appId == 0 || appId == kApplicationId);
        if (fresh) return {};
        if (appId != 0 && appId != kApplicationId)
            return {Fault::Foreign, "it is another program's database"};
        // Stores written before the mark have our table alone; anything else there is not our doing.
        if (ourTable && objects == 1 + (hasJournal ? 1 : 0) && version <= kLayoutVersion) return {};
        if (hasPrefs || appId == kApplicationId)
            return {Fault::NotAStore, "its table is not the one the game writes"};
        return {Fault::Foreign, "it is another program's database"};
    }

    Outcome Connect() {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(PlainFileName(path).c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db.reset(raw);
        if (rc != SQLITE_OK) return {Fault::Unusable, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
        sqlite3_extended_result_codes(db.get(), 1);
        sqlite3_busy_timeout(db.get(), 2000);
        if (sqlite3_db_readonly(db.get(), "main") == 1) return {Fault::Unusable, "the file is read-only"};
        // Held for the whole session: a second copy waits, then finds the store busy.
        if (Outcome o = Run("PRAGMA locking_mode=EXCLUSIVE"); o.fault != Fault::None) return o;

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

        bool fresh = false;
        if (o = Recognise(fresh); o.fault != Fault::None) return o;
        values.clear();
        journal.clear();
        journalSaved = 0;
        if (!fresh)
            if (o = Load(); o.fault != Fault::None) return o;
        if (hasJournal)
            if (o = LoadJournal(); o.fault != Fault::None) return o;

        std::string mode;
        o = Run("PRAGMA journal_mode=WAL", [&](sqlite3_stmt* st) {
            if (const auto* t = sqlite3_column_text(st, 0)) mode = reinterpret_cast<const char*>(t);
        });
        if (o.fault != Fault::None) return o;
        if (mode != "wal") return {Fault::Unusable, "the write-ahead journal cannot be used here"};
        // Checkpoint every few pages and cut the journal back, so it never grows past ~40 KB (a small
        // or nearly full volume fills otherwise before anything reaches the store itself).
        for (const char* pragma :
             {"PRAGMA synchronous=FULL", "PRAGMA wal_autocheckpoint=8", "PRAGMA journal_size_limit=65536"})
            if (o = Run(pragma); o.fault != Fault::None) return o;
        if (fresh) {
            o = Exec(
                Format("BEGIN IMMEDIATE; {}; {}; PRAGMA application_id={}; PRAGMA user_version={}; COMMIT",
                       kTableSql, kJournalSql, kApplicationId, kLayoutVersion));
            if (o.fault != Fault::None) return o;
        } else if (o = Mark(); o.fault != Fault::None) {
            return o;
        } else if (!hasJournal) {
            if (o = Exec(kJournalSql); o.fault != Fault::None) return o;
        }
        hasJournal = true;

        if (o = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                        "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                        upsert);
            o.fault != Fault::None)
            return o;
        if (o = Prepare("DELETE FROM prefs WHERE key = ?1", erase); o.fault != Fault::None) return o;
        if (o = Prepare("INSERT INTO journal(animal, level, rifle, distance, head, date) "
                        "VALUES(?1, ?2, ?3, ?4, ?5, ?6)",
                        addEntry);
            o.fault != Fault::None)
            return o;
        SyncDir(fs::path(path).parent_path());  // the new store file and its journal are named for good
        return {};
    }

    // A store from before the mark gets it (only ever a store whose table is exactly ours).
    Outcome Mark() {
        long long appId = 0;
        if (Outcome o = ReadInt("PRAGMA application_id", appId); o.fault != Fault::None) return o;
        if (appId == kApplicationId) return {};
        return Exec(
            Format("PRAGMA application_id={}; PRAGMA user_version={}", kApplicationId, kLayoutVersion));
    }

    // Multi-statement text: sqlite3_exec runs each in turn.
    Outcome Exec(const std::string& sql) {
        const int rc = sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, nullptr);
        return rc == SQLITE_OK ? Outcome{} : Fail(rc);
    }

    // One pending change through its bound statement; SQLITE_DONE when it ran.
    int Apply(const std::string& key, const std::optional<int32_t>& value) {
        sqlite3_stmt* st = value ? upsert.get() : erase.get();
        // The key lives in `pending` until the statement has run; SQLite need not copy it.
        sqlite3_bind_text64(st, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (value) sqlite3_bind_int(st, 2, *value);
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc;
    }

    int ApplyEntry(const JournalEntry& e) {
        sqlite3_stmt* st = addEntry.get();
        sqlite3_bind_text64(st, 1, e.animal.data(), e.animal.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_text64(st, 2, e.level.data(), e.level.size(), SQLITE_STATIC, SQLITE_UTF8);
        sqlite3_bind_int(st, 3, e.rifle);
        sqlite3_bind_double(st, 4, e.distance);
        sqlite3_bind_int(st, 5, e.head ? 1 : 0);
        sqlite3_bind_int64(st, 6, e.date);
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return rc;
    }

    size_t Unsaved() const { return pending.size() + (journal.size() - journalSaved); }

    // Writes every pending change in one transaction, synced before it returns.
    bool Flush() {
        if (!db || Unsaved() == 0) return true;
        int rc = SQLITE_FULL;
        std::string message = "database or disk is full";
        if (!simulateFull) {
            const bool batch = Unsaved() > 1;
            rc = batch ? sqlite3_exec(db.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_OK;
            for (auto it = pending.begin(); rc == SQLITE_OK && it != pending.end(); ++it)
                if (const int step = Apply(it->first, it->second); step != SQLITE_DONE) rc = step;
            for (size_t i = journalSaved; rc == SQLITE_OK && i < journal.size(); ++i)
                if (const int step = ApplyEntry(journal[i]); step != SQLITE_DONE) rc = step;
            if (rc == SQLITE_OK && batch) rc = sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) message = sqlite3_errmsg(db.get());
            if (!sqlite3_get_autocommit(db.get()))
                sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        if (rc == SQLITE_OK) {
            ++diskWrites;
            StoreSync::Committed();
            pending.clear();
            journalSaved = journal.size();
            if (failing)
                Log::Warn("the preference store '{}' saves again: every change made meanwhile is stored",
                          path);
            failing = false;
            return true;
        }
        if (!failing)
            Log::Warn(
                "the preference store '{}' could not save a change ({}); changes are kept and saved as soon "
                "as the disk takes them again: check free disk space and the file's permissions",
                path, message);
        failing = true;
        return false;
    }

    void Change(std::string_view key, std::optional<int32_t> value) {
        if (!db) return;
        auto it = pending.find(key);
        if (it == pending.end())
            pending.emplace(std::string(key), value);
        else
            it->second = value;
        Flush();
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
        impl->openTrouble = StoreTrouble::Unwritable;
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
    if (o.fault == Fault::Foreign) {
        impl->Close();
        impl->values.clear();
        impl->openTrouble = StoreTrouble::NotOurs;
        Log::Warn(
            "'{}' is not a preference store of this game ({}), so it is left untouched; settings and "
            "progress are kept in memory and lost when the game quits. Point --prefs at another file.",
            path, o.what);
        return std::unique_ptr<Prefs>(new Prefs(std::move(impl)));
    }
    if (o.fault == Fault::Busy) {
        impl->SalvageReadOnly();
        impl->openTrouble = StoreTrouble::OtherCopy;
        Log::Warn(
            "the preference store '{}' is in use by another copy of the game; this copy starts from the "
            "saved progress but keeps its own changes in memory only, and they are lost when it quits",
            path);
        return std::unique_ptr<Prefs>(new Prefs(std::move(impl)));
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
    m.Change(key, value);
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
    m.Change(key, std::nullopt);
    m.values.erase(it);
}

bool Prefs::Flush() {
    return impl_->Flush();
}
size_t Prefs::pendingWrites() const {
    return impl_->Unsaved();
}

void Prefs::AddJournalEntry(const JournalEntry& entry) {
    impl_->journal.push_back(entry);
    if (!impl_->db) {
        impl_->journalSaved = impl_->journal.size();  // in memory there is nothing to save
        return;
    }
    impl_->Flush();
}

const std::vector<JournalEntry>& Prefs::Journal() const {
    return impl_->journal;
}
void Prefs::SimulateFullDisk(bool on) {
    impl_->simulateFull = on;
}

std::vector<std::pair<std::string, int32_t>> Prefs::All() const {
    std::vector<std::pair<std::string, int32_t>> out(impl_->values.begin(), impl_->values.end());
    std::sort(out.begin(), out.end());
    return out;
}

StoreTrouble Prefs::trouble() const {
    if (impl_->openTrouble != StoreTrouble::None) return impl_->openTrouble;
    // A commit the browser's storage has not taken yet is as unsaved as one a full disk refused.
    return impl_->db && (impl_->Unsaved() > 0 || StoreSync::failing()) ? StoreTrouble::DiskRefuses
                                                                       : StoreTrouble::None;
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
