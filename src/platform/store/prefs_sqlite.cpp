// The preference store on SQLite: one table of key -> integer rows, WAL journal with a full sync on
// every commit and a checkpoint every few pages, and an in-memory mirror in front so reads and unchanged
// writes never reach the disk. Changes the disk refuses wait in `pending` until a later write or the
// close lands them. The connection holds the file exclusively, so a second copy of the game sees the
// store busy and runs from memory instead of overwriting the first copy's progress.
//
// Nothing is written to a file before it is known to be ours: the header's mark says so, or, for a
// store from before the mark, a look at a read-only view (or a private copy, when a journal beside it
// would be replayed) finds exactly our tables. The keys are the player's progress and the journal is
// a log: a store whose journal alone is damaged is rebuilt around its keys.
#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "platform/core/log.h"
#include "platform/store/prefs.h"
#include "platform/store/store_sync.h"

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
// A store may also be newer than this build, or sound but for its journal.
enum class Fault { None, NotAStore, Foreign, Busy, Unusable, Newer, JournalDamaged };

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

// Our mark in the database header ("RDLN"), and the layout version of the tables below: 1 had the
// keys and the journal, 2 adds the journal's tallies.
constexpr int kApplicationId = 0x52444c4e;
constexpr int kLayoutVersion = 2;
// The table as SQLite records it; a store whose schema differs in any way is not one we wrote.
constexpr const char* kTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";
// The hunting journal, one row a kill; stores from before it gain it when they open.
constexpr const char* kJournalSql =
    "CREATE TABLE journal(id INTEGER PRIMARY KEY, animal TEXT NOT NULL, level TEXT NOT NULL, "
    "rifle INTEGER NOT NULL, distance REAL NOT NULL, head INTEGER NOT NULL, date INTEGER NOT NULL)";

// Each kill of the journal adds to its animal's tally in the same transaction, so the journal screen
// reads eight rows however long the journal grows. Names are kept to 64 bytes (a longer one is no
// animal of the game's), and a distance outside 0-10 km is no record.
constexpr const char* kTallySql =
    "CREATE TABLE journal_tally(animal TEXT PRIMARY KEY NOT NULL, kills INTEGER NOT NULL, heads INTEGER "
    "NOT NULL, longest REAL) WITHOUT ROWID";
constexpr const char* kTallyTriggerSql =
    "CREATE TRIGGER journal_tally_add AFTER INSERT ON journal BEGIN INSERT INTO journal_tally(animal, "
    "kills, heads, longest) VALUES(substr(new.animal, 1, 64), 1, new.head <> 0, CASE WHEN new.distance "
    "BETWEEN 0 AND 10000 THEN new.distance END) ON CONFLICT(animal) DO UPDATE SET kills = kills + 1, "
    "heads = heads + excluded.heads, longest = max(coalesce(longest, excluded.longest), "
    "coalesce(excluded.longest, longest)); END";
constexpr const char* kTallyFillSql =
    "INSERT INTO journal_tally SELECT substr(animal, 1, 64), count(*), sum(head <> 0), max(CASE WHEN "
    "distance BETWEEN 0 AND 10000 THEN distance END) FROM journal GROUP BY 1";
constexpr size_t kNameBytes = 64;
constexpr double kLongestRecord = 10000;

bool IsRecord(double distance) {
    return distance >= 0 && distance <= kLongestRecord;
}

// Folds one kill into a tally, as the trigger does on disk.
void Tally(JournalTally& t, const JournalEntry& e) {
    ++t.kills;
    t.heads += e.head ? 1 : 0;
    if (IsRecord(e.distance)) t.longest = std::max(t.longest, e.distance);
}

std::string CutName(std::string_view name) {
    return std::string(name.substr(0, kNameBytes));
}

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

// What the file at a store's path is, judged before SQLite opens it for writing.
enum class Verdict {
    Fresh,     // nothing there yet (or an empty database): a new store starts
    Ours,      // our store (marked, or from before the mark): opened for reading and writing
    Newer,     // our store in a layout a newer build wrote: read, never written
    Damaged,   // not a database at all: set aside, a fresh store starts
    Foreign,   // another program's database, with whatever journal lies beside it: never touched
    Unusable,  // not a file we can read (a folder, a pipe, no permission)
};

struct Judgement {
    Verdict verdict = Verdict::Fresh;
    std::string why;
};

uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// A journal beside the file that SQLite would replay into it when opened: a WAL, or a rollback
// journal with something in it.
bool HasSideJournal(const std::string& path) {
    std::error_code ec;
    for (const char* side : {"-wal", "-journal"})
        if (fs::is_regular_file(path + side, ec) && fs::file_size(path + side, ec) > 0) return true;
    return false;
}

// The first 100 bytes, the SQLite header; `size` is the file's. False when the path is no regular
// file that can be read. Read through SQLite's own file layer: a plain open and close of the file
// would drop the locks this process holds on it (POSIX locks go with any close), and a pipe is
// refused before anything opens it.
bool ReadHeader(const std::string& path, std::array<unsigned char, 100>& header, long long& size,
                std::string& why) {
    header.fill(0);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "it is not a regular file";
        return false;
    }
    size = static_cast<long long>(st.st_size);
    if (size == 0) return true;
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const char* name = sqlite3_create_filename(path.c_str(), "", "", 0, nullptr);
    std::vector<std::max_align_t> space(static_cast<size_t>(vfs->szOsFile) / sizeof(std::max_align_t) + 1);
    auto* file = reinterpret_cast<sqlite3_file*>(space.data());
    int flags = 0;
    int rc = vfs->xOpen(vfs, name, file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags);
    if (rc == SQLITE_OK) {
        rc = file->pMethods->xRead(file, header.data(), static_cast<int>(header.size()), 0);
        file->pMethods->xClose(file);
        if (rc == SQLITE_IOERR_SHORT_READ) rc = SQLITE_OK;  // a short file: the rest reads as zeros
    }
    sqlite3_free_filename(name);
    if (rc != SQLITE_OK) why = sqlite3_errstr(rc);
    return rc == SQLITE_OK;
}

}  // namespace

struct Prefs::Impl {
    std::string path;
    Mirror values;
    // Journal entries added this session: with a file, only those not yet on disk (from
    // `journalSaved` on); in memory, all of them.
    std::vector<JournalEntry> journal;
    size_t journalSaved = 0;
    // In memory: the tallies read from the store this session started from, before `journal`.
    std::map<std::string, JournalTally, std::less<>> baseTallies;
    // Changes not yet on disk: the value to store, or nullopt for a removed key.
    std::map<std::string, std::optional<int32_t>, std::less<>> pending;
    Db db;
    Stmt upsert;
    Stmt erase;
    Stmt addEntry;
    mutable Stmt readTally;
    long diskWrites = 0;
    int batches = 0;       // open Prefs::Batch scopes: changes wait for the last to close
    bool marked = false;   // the file carries our mark
    bool failing = false;  // saving fails: warned once, and once more when it works again
    bool simulateFull = false;
    StoreTrouble openTrouble = StoreTrouble::None;  // why Open fell back to memory

    ~Impl() {
        if (!db || Flush()) return;
        Log::Warn("{} change(s) to the preference store '{}' could not be saved before the game closed",
                  Unsaved(), path);
    }

    void Close() {
        readTally.reset();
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

    // The tallies of a store read for this session only, for the journal screen: kept ones when the
    // store has them, else added up from its journal (a store from before the tallies).
    void LoadTallies() {
        baseTallies.clear();
        auto row = [&](sqlite3_stmt* st) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            JournalTally tally{
                .animal = CutName(t ? t : ""),
                .kills = sqlite3_column_int64(st, 1),
                .heads = sqlite3_column_int64(st, 2),
                .longest = sqlite3_column_type(st, 3) == SQLITE_NULL ? -1 : sqlite3_column_double(st, 3)};
            if (!IsRecord(tally.longest)) tally.longest = -1;
            baseTallies[tally.animal] = tally;
        };
        if (Run("SELECT animal, kills, heads, longest FROM journal_tally", row).fault == Fault::None) return;
        baseTallies.clear();
        if (Run("SELECT substr(animal, 1, 64), count(*), sum(head <> 0), max(CASE WHEN distance BETWEEN 0 "
                "AND 10000 THEN distance END) FROM journal GROUP BY 1",
                row)
                .fault != Fault::None)
            baseTallies.clear();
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
        if (rc == SQLITE_OK) LoadTallies();
        Close();
    }

    // Reads a private copy of the store and its journal, so the latest changes another copy of the
    // game made (still in the journal) count too. False when no copy can be made or read.
    bool LoadCopy() {
        PrivateCopy copy(path);
        sqlite3* raw = nullptr;
        bool ok = copy.made() &&
                  sqlite3_open_v2(copy.file().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        db.reset(raw);
        if (ok) ok = Load().fault == Fault::None;
        if (!ok) values.clear();
        if (ok) LoadTallies();
        Close();
        return ok;
    }

    // A copy of the file and the journals beside it in a private folder, removed with it: SQLite may
    // replay or roll back the copy as it likes, and the original stays as it was.
    class PrivateCopy {
    public:
        explicit PrivateCopy(const std::string& original) {
            std::string tmpl = (fs::temp_directory_path() / "ridgeline-prefs-XXXXXX").string();
            if (!mkdtemp(tmpl.data())) return;
            dir_ = tmpl;
            std::error_code ec;
            made_ = fs::copy_file(original, file(), ec);
            for (const char* side : {"-wal", "-journal"})
                if (made_ && fs::exists(original + side, ec))
                    made_ = fs::copy_file(original + side, file() + side, ec);
        }
        ~PrivateCopy() {
            std::error_code ec;
            if (!dir_.empty()) fs::remove_all(dir_, ec);
        }
        PrivateCopy(const PrivateCopy&) = delete;
        PrivateCopy& operator=(const PrivateCopy&) = delete;
        bool made() const { return made_; }
        std::string file() const { return (dir_ / "prefs.db").string(); }

    private:
        fs::path dir_;
        bool made_ = false;
    };

    // Opens a file we do not yet know is ours for reading alone: immutable, so SQLite neither
    // locks it nor makes a -shm beside it, and reads the file as it lies.
    static Db OpenUntouched(const std::string& file) {
        std::string uri = "file:";
        for (char ch : PlainFileName(file)) {
            if (ch == '%' || ch == '?' || ch == '#')
                uri += Format("%{}", ch == '%' ? "25" : ch == '?' ? "3f" : "23");
            else
                uri += ch;
        }
        uri += "?mode=ro&immutable=1";
        sqlite3* raw = nullptr;
        sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        return Db(raw);
    }

    // Which of our layouts a schema is, by its objects exactly as SQLite records them; 0 for none.
    struct Layout {
        int objects = 0;
        bool prefs = false, journal = false, tally = false, trigger = false, other = false;
        bool prefsNamed = false;  // a table or index named "prefs", ours or not
        int version() const {
            if (other || !prefs) return 0;
            if (tally && trigger && journal) return 2;
            if (!tally && !trigger) return 1;
            return 0;
        }
        bool empty() const { return objects == 0; }
    };

    Outcome ReadLayout(Layout& layout) {
        layout = {};
        return Run("SELECT type, name, sql FROM sqlite_schema", [&](sqlite3_stmt* st) {
            ++layout.objects;
            auto text = [&](int col) {
                const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
                return std::string_view(t ? t : "");
            };
            const std::string_view type = text(0), name = text(1), sql = text(2);
            if (name == "prefs") layout.prefsNamed = true;
            if (type == "table" && name == "prefs" && sql == kTableSql)
                layout.prefs = true;
            else if (type == "table" && name == "journal" && sql == kJournalSql)
                layout.journal = true;
            else if (type == "table" && name == "journal_tally" && sql == kTallySql)
                layout.tally = true;
            else if (type == "trigger" && name == "journal_tally_add" && sql == kTallyTriggerSql)
                layout.trigger = true;
            else
                layout.other = true;
        });
    }

    // Looks inside a database whose header carries no mark of ours: through a read-only view of the
    // file, or a private copy when a journal beside it would change what it holds.
    Judgement Inspect() {
        std::optional<PrivateCopy> copy;
        std::string file = path;
        if (HasSideJournal(path)) {
            copy.emplace(path);
            if (!copy->made()) return {Verdict::Unusable, "it cannot be read: no private copy could be made"};
            file = copy->file();
        }
        Db view;
        if (copy) {
            sqlite3* raw = nullptr;
            sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
            view.reset(raw);
        } else {
            view = OpenUntouched(file);
        }
        if (!view) return {Verdict::Unusable, "it cannot be opened"};
        std::swap(db, view);  // the helpers below read `db`
        long long appId = 0, version = 0;
        Layout layout;
        Outcome o = ReadInt("PRAGMA application_id", appId);
        if (o.fault == Fault::None) o = ReadInt("PRAGMA user_version", version);
        if (o.fault == Fault::None) o = ReadLayout(layout);
        std::swap(db, view);
        view.reset();
        if (o.fault != Fault::None) return {Verdict::Foreign, "it is a database that cannot be read as ours"};
        if (appId == kApplicationId)
            return version > kLayoutVersion ? Judgement{Verdict::Newer, ""} : Judgement{Verdict::Ours, ""};
        if (appId != 0) return {Verdict::Foreign, "it is another program's database"};
        if (layout.empty() && version == 0) return {Verdict::Fresh, ""};
        // Stores from before the mark have our tables alone, at layout 1 or unnumbered.
        if (layout.version() == 1 && version <= 1) return {Verdict::Ours, ""};
        return {Verdict::Foreign, "it is another program's database"};
    }

    // What the file at `path` is, from its header bytes and, without a mark of ours there, a
    // read-only look inside. Nothing is written.
    Judgement Judge() {
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(path, ec)) && !fs::exists(path, ec)) {
            // A journal with no file to belong to is not ours to replay into a new store.
            if (HasSideJournal(path))
                return {Verdict::Foreign, "a journal of another database lies beside where it would be"};
            return {Verdict::Fresh, ""};
        }
        std::array<unsigned char, 100> header{};
        long long size = 0;
        std::string why;
        if (!ReadHeader(path, header, size, why)) return {Verdict::Unusable, why};
        if (size == 0) return HasSideJournal(path) ? Inspect() : Judgement{Verdict::Fresh, ""};
        static constexpr char kMagic[] = "SQLite format 3";
        if (size < 100 || !std::equal(kMagic, kMagic + sizeof kMagic, header.begin()))
            return {Verdict::Damaged, "it is not a database"};
        const uint32_t appId = BigEndian32(&header[68]), version = BigEndian32(&header[60]);
        if (appId == static_cast<uint32_t>(kApplicationId))
            return version > static_cast<uint32_t>(kLayoutVersion) ? Judgement{Verdict::Newer, ""}
                                                                   : Judgement{Verdict::Ours, ""};
        if (appId != 0) return {Verdict::Foreign, "it is another program's database"};
        return Inspect();
    }

    // The layout of a store judged ours (or a fresh one), read once the connection holds it: an
    // empty database is a fresh store; ours in a layout we wrote is kept; anything else under our mark
    // is a damaged store.
    Outcome Recognise(bool& fresh, Layout& layout) {
        long long appId = 0, version = 0;
        if (Outcome o = ReadInt("PRAGMA application_id", appId); o.fault != Fault::None) return o;
        if (Outcome o = ReadInt("PRAGMA user_version", version); o.fault != Fault::None) return o;
        if (Outcome o = ReadLayout(layout); o.fault != Fault::None) return o;
        marked = appId == kApplicationId;
        fresh = layout.empty() && (appId == 0 || marked) && version <= kLayoutVersion;
        if (fresh) return {};
        if (appId != 0 && !marked) return {Fault::Foreign, "it is another program's database"};
        if (version > kLayoutVersion) return {Fault::Newer, "a newer version of the game wrote it"};
        if (layout.version() != 0 && (marked || version <= 1)) return {};
        return {Fault::NotAStore, "its tables are not the ones the game writes"};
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
        if (o.fault == Fault::NotAStore) {
            intact = false;
            problem = o.what;
        } else if (o.fault != Fault::None) {
            return o;
        }
        if (!intact) {
            // The keys are the player's progress: when they read whole, only the log around them
            // is lost.
            if (KeysReadable()) return {Fault::JournalDamaged, problem};
            return {Fault::NotAStore, "damaged: " + problem};
        }

        bool fresh = false;
        Layout layout;
        if (o = Recognise(fresh, layout); o.fault != Fault::None) return o;
        values.clear();
        journal.clear();
        journalSaved = 0;
        if (!fresh)
            if (o = Load(); o.fault != Fault::None) return o;

        std::string mode;
        o = Run("PRAGMA journal_mode=WAL", [&](sqlite3_stmt* st) {
            if (const auto* t = sqlite3_column_text(st, 0)) mode = reinterpret_cast<const char*>(t);
        });
        if (o.fault != Fault::None) return o;
        if (mode != "wal") return {Fault::Unusable, "the write-ahead journal cannot be used here"};
        // Checkpoint every few pages and cut the journal back, so it never grows past ~60 KB (a small
        // or nearly full volume fills otherwise before anything reaches the store itself). Each
        // checkpoint costs two more disk syncs, so they come no more often than that bound needs: a
        // first hunt's dozen or so commits fold in once.
        for (const char* pragma :
             {"PRAGMA synchronous=FULL", "PRAGMA wal_autocheckpoint=14", "PRAGMA journal_size_limit=65536"})
            if (o = Run(pragma); o.fault != Fault::None) return o;
        if (fresh) {
            o = Exec(
                Format("BEGIN IMMEDIATE; {}; {}; {}; {}; PRAGMA application_id={}; PRAGMA user_version={}; "
                       "COMMIT",
                       kTableSql, kJournalSql, kTallySql, kTallyTriggerSql, kApplicationId, kLayoutVersion));
            if (o.fault != Fault::None) return o;
        } else if (layout.version() < kLayoutVersion || !marked) {
            // A store from before the mark, the journal or its tallies gains what it lacks, its keys
            // and journal as they were.
            o = Exec(
                Format("BEGIN IMMEDIATE; {}; {}; {}; {}; PRAGMA application_id={}; PRAGMA user_version={}; "
                       "COMMIT",
                       layout.journal ? "" : kJournalSql, layout.tally ? "" : kTallySql,
                       layout.trigger ? "" : kTallyTriggerSql, layout.tally ? "" : kTallyFillSql,
                       kApplicationId, kLayoutVersion));
            if (o.fault != Fault::None) {
                Exec("ROLLBACK");
                return o;
            }
        }
        if (fresh || layout.version() < kLayoutVersion || !marked) StoreSync::Committed();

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
        if (o = Prepare("SELECT kills, heads, longest FROM journal_tally WHERE animal = ?1", readTally);
            o.fault != Fault::None)
            return o;
        SyncDir(fs::path(path).parent_path());  // the new store file and its journal are named for good
        return {};
    }

    // Whether the key table reads whole (into `values`) though the file fails its check.
    bool KeysReadable() {
        bool intact = true;
        const Outcome o = Run("PRAGMA quick_check(prefs)", [&](sqlite3_stmt* st) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            if (!text || std::string_view(text) != "ok") intact = false;
        });
        long long appId = 0;
        return o.fault == Fault::None && intact &&
               ReadInt("PRAGMA application_id", appId).fault == Fault::None && appId == kApplicationId &&
               Load().fault == Fault::None;
    }

    // Builds a sound store beside a store whose journal is damaged: its keys (read into `values`)
    // and every journal row that still reads, in order. The damaged file is kept under `aside` and
    // the rebuilt one takes its name. Returns the rows kept, or -1 with `why` when no store could
    // be rebuilt (the damaged one is then left as it is).
    long long RebuildAroundKeys(std::string& aside, std::string& why) {
        const std::string rebuilt = path + ".rebuild";
        std::error_code ec;
        fs::remove(rebuilt, ec);
        fs::remove(rebuilt + "-journal", ec);
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(PlainFileName(rebuilt).c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        Db out(raw);
        auto exec = [&](const std::string& sql) {
            if (rc == SQLITE_OK) rc = sqlite3_exec(out.get(), sql.c_str(), nullptr, nullptr, nullptr);
        };
        exec(
            Format("PRAGMA synchronous=FULL; BEGIN; {}; {}; {}; {}; PRAGMA application_id={}; PRAGMA "
                   "user_version={}",
                   kTableSql, kJournalSql, kTallySql, kTallyTriggerSql, kApplicationId, kLayoutVersion));
        auto prepare = [&](const char* sql, sqlite3* on) {
            sqlite3_stmt* st = nullptr;
            if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(on, sql, -1, &st, nullptr);
            return Stmt(st);
        };
        Stmt key = prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2)", out.get());
        for (auto it = values.begin(); rc == SQLITE_OK && it != values.end(); ++it) {
            sqlite3_bind_text64(key.get(), 1, it->first.data(), it->first.size(), SQLITE_STATIC, SQLITE_UTF8);
            sqlite3_bind_int(key.get(), 2, it->second);
            if (const int step = sqlite3_step(key.get()); step != SQLITE_DONE) rc = step;
            sqlite3_reset(key.get());
        }
        const long long kept = rc == SQLITE_OK ? CopyReadableJournal(out.get()) : 0;
        exec("COMMIT");
        if (rc != SQLITE_OK) why = sqlite3_errmsg(out.get());
        key.reset();
        out.reset();
        if (rc != SQLITE_OK) {
            fs::remove(rebuilt, ec);
            return -1;
        }
        // The damaged file is kept by a second name, its journal folded in as it closes; then the
        // rebuilt store takes its place in one step, so a crash leaves one or the other.
        Close();
        aside = path + ".corrupt-" + Timestamp();
        for (int n = 2; fs::exists(aside, ec); ++n)
            aside = path + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
        if (fs::exists(path + "-wal", ec)) fs::rename(path + "-wal", aside + "-wal", ec);
        if (::link(path.c_str(), aside.c_str()) != 0) fs::copy_file(path, aside, ec);
        fs::rename(rebuilt, path, ec);
        if (ec) {
            why = ec.message();
            fs::remove(rebuilt, ec);
            return -1;
        }
        fs::remove(path + "-shm", ec);
        SyncDir(fs::path(path).parent_path());
        return kept;
    }

    // Copies the journal rows that read, oldest first, into `out`. A damaged page ends a scan; the
    // scan goes on past it from ever further ids until the last id is passed.
    long long CopyReadableJournal(sqlite3* out) {
        long long last = 0, maxId = 0, kept = 0;
        ReadInt("SELECT max(id) FROM journal", maxId);
        Stmt read, write;
        if (Prepare("SELECT id, animal, level, rifle, distance, head, date FROM journal WHERE id > ?1 ORDER "
                    "BY id",
                    read)
                .fault != Fault::None)
            return 0;
        sqlite3_stmt* raw = nullptr;
        sqlite3_prepare_v2(out,
                           "INSERT INTO journal(id, animal, level, rifle, distance, head, date) "
                           "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                           -1, &raw, nullptr);
        write.reset(raw);
        if (!write) return 0;
        long long from = 0, jump = 0;  // the next scan reads ids past from + jump
        for (int scans = 0; scans < 4096; ++scans) {
            sqlite3_bind_int64(read.get(), 1, from + jump);
            long long rows = 0;
            int rc;
            while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
                const long long id = sqlite3_column_int64(read.get(), 0);
                // Ids only rise in a sound tree: one that does not is a damaged page leading back.
                if (id <= std::max(from, last)) break;
                ++rows;
                last = id;
                for (int c = 0; c < 7; ++c)
                    sqlite3_bind_value(write.get(), c + 1, sqlite3_column_value(read.get(), c));
                if (sqlite3_step(write.get()) == SQLITE_DONE) ++kept;  // a row whose fields broke is left out
                sqlite3_reset(write.get());
            }
            sqlite3_reset(read.get());
            if (rows > 0) {
                from = last;
                jump = 0;
            }
            if (from >= maxId) break;  // the last id is passed
            // A damaged page ended the scan (or hid the rest): start again ever further on.
            jump = jump == 0 ? 1 : jump * 2;
            if (from + jump > maxId) break;
        }
        return kept;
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
            journal.clear();  // on disk now, and counted in its tallies there
            journalSaved = 0;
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
        if (batches == 0) Flush();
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
    auto foreign = [&](const std::string& why) {
        impl->Close();
        impl->values.clear();
        impl->openTrouble = StoreTrouble::NotOurs;
        Log::Warn(
            "'{}' is not a preference store of this game ({}), so it is left untouched; settings and "
            "progress are kept in memory and lost when the game quits. Point --prefs at another file.",
            path, why);
        return std::unique_ptr<Prefs>(new Prefs(std::move(impl)));
    };
    auto newer = [&] {
        impl->SalvageReadOnly();
        impl->openTrouble = StoreTrouble::Newer;
        Log::Warn(
            "the preference store '{}' was written by a newer version of the game, so this copy plays from "
            "its saved progress but writes nothing to it; changes made this session are lost when the game "
            "quits",
            path);
        return std::unique_ptr<Prefs>(new Prefs(std::move(impl)));
    };

    std::string why;
    if (path.empty()) return inMemory("no path given");
    if (!MakeParentFolders(path, why)) return inMemory("its folder cannot be made: " + why);
    const Judgement judged = impl->Judge();
    Outcome o;
    switch (judged.verdict) {
        case Verdict::Foreign:
            return foreign(judged.why);
        case Verdict::Unusable:
            return inMemory(judged.why);
        case Verdict::Newer:
            return newer();
        case Verdict::Damaged:
            o = {Fault::NotAStore, judged.why};
            break;
        case Verdict::Fresh:
        case Verdict::Ours:
            o = impl->Connect();
            break;
    }
    if (o.fault == Fault::JournalDamaged) {
        std::string aside;
        const long long kept = impl->RebuildAroundKeys(aside, why);
        if (kept < 0) {
            impl->SalvageReadOnly();
            return inMemory("its journal of kills is damaged and no sound store could be made beside it: " +
                            why + "; its saved values are used");
        }
        StoreSync::Committed();  // the rebuilt store took the damaged one's name
        Log::Warn(
            "the hunting journal in the preference store '{}' was damaged ({}); settings and progress are "
            "kept, "
            "{} kill(s) of the journal could be read back, and the damaged file was kept as '{}'",
            path, o.what, kept, aside);
        o = impl->Connect();
    }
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
    if (o.fault == Fault::Foreign) return foreign(o.what);
    if (o.fault == Fault::Newer) {
        impl->Close();
        return newer();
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

Prefs::Batch::Batch(Prefs& store) : store_(store) {
    ++store_.impl_->batches;
}

Prefs::Batch::~Batch() {
    if (--store_.impl_->batches == 0) store_.impl_->Flush();
}
size_t Prefs::pendingWrites() const {
    return impl_->Unsaved();
}

void Prefs::AddJournalEntry(const JournalEntry& entry) {
    JournalEntry e = entry;
    e.animal = CutName(e.animal);
    e.level = CutName(e.level);
    // SQLite stores NaN as NULL, which the journal refuses: such a row would wait for ever and hold
    // back every change after it. No distance is kept as -1, never a record.
    if (std::isnan(e.distance)) e.distance = -1;
    impl_->journal.push_back(std::move(e));
    if (!impl_->db) {
        impl_->journalSaved = impl_->journal.size();  // in memory there is nothing to save
        return;
    }
    if (impl_->batches == 0) impl_->Flush();
}

std::vector<JournalTally> Prefs::JournalTallies(std::span<const std::string_view> animals) const {
    Impl& m = *impl_;
    std::vector<JournalTally> out;
    out.reserve(animals.size());
    std::map<std::string_view, size_t, std::less<>> at;
    for (const std::string_view animal : animals) {
        JournalTally t{.animal = std::string(animal)};
        if (sqlite3_stmt* st = m.readTally.get()) {
            sqlite3_bind_text64(st, 1, animal.data(), animal.size(), SQLITE_STATIC, SQLITE_UTF8);
            if (sqlite3_step(st) == SQLITE_ROW) {
                t.kills = sqlite3_column_int64(st, 0);
                t.heads = sqlite3_column_int64(st, 1);
                t.longest = sqlite3_column_type(st, 2) == SQLITE_NULL ? -1 : sqlite3_column_double(st, 2);
            }
            sqlite3_reset(st);
        } else if (const auto it = m.baseTallies.find(animal); it != m.baseTallies.end()) {
            t = it->second;
        }
        if (!IsRecord(t.longest)) t.longest = -1;
        at.emplace(animal, out.size());
        out.push_back(std::move(t));
    }
    // What has not reached the disk (or never will, in memory) counts all the same.
    for (size_t i = m.db ? m.journalSaved : 0; i < m.journal.size(); ++i)
        if (const auto it = at.find(m.journal[i].animal); it != at.end())
            Tally(out[it->second], m.journal[i]);
    return out;
}

std::vector<JournalEntry> Prefs::Journal() const {
    Impl& m = *impl_;
    std::vector<JournalEntry> out;
    if (m.db)
        m.Run(
            "SELECT substr(animal, 1, 64), substr(level, 1, 64), rifle, distance, head, date FROM journal "
            "ORDER BY id",
            [&](sqlite3_stmt* st) {
                auto text = [&](int col) {
                    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
                    return std::string(t ? t : "");
                };
                out.push_back({.animal = text(0),
                               .level = text(1),
                               .rifle = sqlite3_column_int(st, 2),
                               .distance = sqlite3_column_double(st, 3),
                               .head = sqlite3_column_int(st, 4) != 0,
                               .date = sqlite3_column_int64(st, 5)});
            });
    out.insert(out.end(), m.journal.begin() + static_cast<std::ptrdiff_t>(m.db ? m.journalSaved : 0),
               m.journal.end());
    return out;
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
